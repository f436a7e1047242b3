#pragma once

#include <cstdint>

namespace memory {

// What the last purge did, for logs, tests and the amount the shell may count.
struct PurgeReport {
    enum class Method {
        Fill, // filled and released blocks of anonymous memory
        Reclaim, // asked the kernel to reclaim the user's own group
    };
    enum class StopReason {
        None, // did all that was planned
        FloorReached, // available memory (with free swap) reached the reserve
        Pressure, // tasks stalled on memory
        MapFailed, // a block could not be mapped
        FillerGone, // the filler was killed or could not start
        ReclaimedLess, // the kernel reclaimed less than asked: nothing cold is left
        ReclaimRefused, // a reclaim step failed after the first
        Refaults, // the kernel began to read back what it had just evicted: the working set is hit
    };

    Method method = Method::Fill;
    uint64_t blockSize = 0;
    uint64_t blocksPlanned = 0;
    uint64_t blocksFilled = 0;
    uint64_t blocksHuge = 0; // of those, blocks that asked for huge pages
    uint64_t bytesFilled = 0; // fill: the blocks together (the last may be shrunk to the floor)
    uint64_t refaultedPages = 0; // fill: the machine's refaults from the start to the last block
    uint64_t bytesPlanned = 0; // reclaim: bytes to ask for
    uint64_t bytesReclaimed = 0; // reclaim: the fall of the groups' usage, step by step at most what was asked
    // Swap in use after the purge less before it: the pages it pushed out of memory.
    uint64_t swapGrowth = 0;
    StopReason stopReason = StopReason::None;

    // The most the free figure may have grown by this purge's own doing: what it released
    // (filled or reclaimed) and, of that, only what left memory for swap. Memory handed back by a
    // program ending meanwhile is neither.
    uint64_t releasedBytes() const
    {
        const uint64_t released = method == Method::Fill ? bytesFilled : bytesReclaimed;
        return released < swapGrowth ? released : swapGrowth;
    }
};

} // namespace memory
