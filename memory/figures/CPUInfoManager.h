#pragma once

#include "platform/kernel/CpuTicks.h"

#include <filesystem>
#include <mutex>
#include <optional>

namespace memory {

// How busy the processors were since the previous question, as one fraction for the machine.
// Any thread may ask; calls run one after the other under the lock.
class CPUInfoManager {
public:
    explicit CPUInfoManager(std::filesystem::path root = "/");
    static CPUInfoManager& sharedManager();

    // Busy / (busy + idle) since the previous call (since boot on the first); 0 when /proc/stat
    // cannot be read; not a number when no tick passed.
    float getCPUUsage();

private:
    std::filesystem::path m_root;
    std::mutex CPUUsageLock;
    std::optional<platform::kernel::CpuTicks> prevCpuInfo;
};

} // namespace memory
