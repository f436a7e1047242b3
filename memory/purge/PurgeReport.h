#pragma once

#include <cstdint>

namespace memory {

// What the last purge did, for logs and tests.
struct PurgeReport {
    enum class StopReason {
        None, // filled every planned block
        FloorReached, // available memory reached the reserve
        SwapGrowing, // the kernel began to swap out
        Pressure, // tasks stalled on memory
        MapFailed, // a block could not be mapped
        FillerGone, // the filler was killed or could not start
    };

    uint64_t blockSize = 0;
    uint64_t blocksPlanned = 0;
    uint64_t blocksFilled = 0;
    StopReason stopReason = StopReason::None;
};

} // namespace memory
