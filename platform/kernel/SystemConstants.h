#pragma once

#include <cstdint>

namespace platform::kernel {

// sysconf values; never hard-coded (arm64 kernels may use 16 KiB or 64 KiB pages).
uint64_t pageSize();
// USER_HZ: the unit of the tick counts in /proc/stat and /proc/<pid>/stat.
uint64_t clockTicksPerSecond();
int onlineProcessorCount();

} // namespace platform::kernel
