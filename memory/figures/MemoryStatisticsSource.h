#pragma once

#include "platform/kernel/TransparentHugePages.h"
#include "platform/kernel/VmStatistics.h"

#include <cstdint>
#include <optional>

namespace memory {

// Where the memory engine reads the machine's memory figures. The real source reads the kernel;
// tests hand in a scripted one. Implementations are called from background threads.
class MemoryStatisticsSource {
public:
    struct SwapSpace {
        uint64_t total = 0; // bytes
        uint64_t free = 0;
        uint64_t used() const { return total > free ? total - free : 0; }
    };

    virtual ~MemoryStatisticsSource();

    // One reading; none when it failed.
    virtual std::optional<platform::kernel::VmStatistics> vmStatistics() = 0;
    // Physical memory in bytes.
    virtual uint64_t physicalMemory() = 0;
    // Pages written to swap since boot (pswpout); none when unknown.
    virtual std::optional<uint64_t> swappedOutPages() = 0;
    // Evicted pages of the whole machine faulted in again since boot (workingset refaults, file
    // and anonymous); none when unknown.
    virtual std::optional<uint64_t> refaultedPages() { return std::nullopt; }
    // Share of the last 10 s in which some task stalled on memory (percent); none without PSI.
    virtual std::optional<double> memoryPressureSome10() = 0;
    // The control-group memory limit of this process and the room left below it; none without one.
    virtual std::optional<uint64_t> cgroupLimit() = 0;
    virtual std::optional<uint64_t> cgroupHeadroom() = 0;
    // Swap space (SwapTotal, SwapFree); none when unknown.
    virtual std::optional<SwapSpace> swapSpace() { return std::nullopt; }
    // Transparent huge pages and the free memory in whole huge pages; none when not offered.
    virtual std::optional<platform::kernel::TransparentHugePages> hugePages() { return std::nullopt; }

    // A free-up's readings come close together: between these two calls a source may keep what it
    // found at the start (the control groups that bound this process) and read only their figures.
    virtual void freeUpStarts() {}
    virtual void freeUpEnds() {}
};

} // namespace memory
