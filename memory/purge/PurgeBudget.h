#pragma once

#include <cstdint>
#include <optional>

namespace memory {

// How much a purge may fill on Linux, where there is no purgeable memory and filling all of it
// starts the OOM killer. Keeps a reserve of max(10 % of total, 512 MiB) free and stays below
// the control-group limit (keeping 10 % of the limit free there too).
struct PurgeBudget {
    static constexpr uint64_t kMinimumReserve = 512ull * 1024 * 1024;
    static constexpr double kPressureLimit = 10.0; // "some avg10", percent

    // MemAvailable may not go below this.
    static uint64_t floor(uint64_t memTotal);
    // Bytes that may still be filled now; 0 when nothing may. Where there is swap the caller adds
    // SwapFree to `memAvailable` and to `cgroupHeadroom`: the kernel may push inactive pages out.
    static uint64_t bytes(uint64_t memTotal, uint64_t memAvailable, std::optional<uint64_t> cgroupLimit,
        std::optional<uint64_t> cgroupHeadroom);
};

} // namespace memory
