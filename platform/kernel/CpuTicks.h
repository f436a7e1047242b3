#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::kernel {

// The aggregate "cpu" line of /proc/stat: ticks summed over all online processors since boot.
// guest and guest_nice are already inside user and nice, so they are not kept.
struct CpuTicks {
    uint64_t user = 0;
    uint64_t nice = 0;
    uint64_t system = 0;
    uint64_t idle = 0;
    uint64_t iowait = 0;
    uint64_t irq = 0;
    uint64_t softirq = 0;
    uint64_t steal = 0;

    // Time spent working; steal (time taken by the hypervisor) counts as neither busy nor idle.
    uint64_t busy() const { return user + nice + system + irq + softirq; }
    uint64_t idleAll() const { return idle + iowait; }

    static std::optional<CpuTicks> parse(std::string_view statText);
};

std::optional<CpuTicks> cpuTicks(const std::filesystem::path& root = "/");

} // namespace platform::kernel
