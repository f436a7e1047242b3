#pragma once

#include "memory/figures/MemoryStatisticsSource.h"
#include "platform/kernel/CgroupMemoryLimits.h"
#include "platform/kernel/ZramDevices.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace memory {

// Memory figures of the running kernel, read below a root folder ("/" on a real system). The
// zram device list is kept for a minute, the groups that bound this process's memory during a
// free-up; the figures are read at every call.
class KernelMemoryStatisticsSource final : public MemoryStatisticsSource {
public:
    explicit KernelMemoryStatisticsSource(std::filesystem::path root = "/", const platform::Clock* clock = nullptr);

    static std::shared_ptr<KernelMemoryStatisticsSource> shared();

    std::optional<platform::kernel::VmStatistics> vmStatistics() override;
    uint64_t physicalMemory() override;
    std::optional<uint64_t> swappedOutPages() override;
    std::optional<uint64_t> refaultedPages() override;
    std::optional<double> memoryPressureSome10() override;
    std::optional<uint64_t> cgroupLimit() override;
    std::optional<uint64_t> cgroupHeadroom() override;
    std::optional<SwapSpace> swapSpace() override;
    std::optional<platform::kernel::TransparentHugePages> hugePages() override;
    // The groups with a memory limit are looked up once per free-up, not at every step.
    void freeUpStarts() override;
    void freeUpEnds() override;

private:
    platform::kernel::CgroupMemory cgroupMemory();

    std::filesystem::path m_root;
    platform::kernel::ZramDevices m_zram;
    std::mutex m_mutex; // guards m_limits
    std::optional<platform::kernel::CgroupMemoryLimits> m_limits;
};

} // namespace memory
