/*
 * Plays a machine's memory statistics from functions that a test can replace, so that readings
 * change, fail or stay the same on a fixed schedule. Each scripted reading has a counter of its
 * own, starting at 0 and passed to its function before it goes up. A mutex guards the counters,
 * while the limits, the physical size and the functions themselves are plain members to be set
 * before other threads read.
 */
#pragma once

#include "memory/figures/MemoryStatisticsSource.h"

#include <atomic>
#include <functional>
#include <mutex>

// A statistics source whose answers are functions of how many readings came before.
class ScriptedMemorySource final : public memory::MemoryStatisticsSource {
public:
    static constexpr uint64_t kPage = 4096;
    static constexpr uint64_t GiB = 1024ull * 1024 * 1024;
    static constexpr uint64_t MiB = 1024ull * 1024;

    // A machine of `total` bytes with `available` bytes available (free = available).
    static platform::kernel::VmStatistics machine(uint64_t total, uint64_t available, uint64_t activeBytes = 0)
    {
        platform::kernel::VmStatistics s;
        s.page_size = kPage;
        s.total_count = total / kPage;
        s.available_count = available / kPage;
        s.free_count = available / kPage;
        s.active_count = activeBytes / kPage;
        return s;
    }

    // The scripts run with the mutex held, so one must not call statReads() or another scripted
    // reading of the same object: the mutex is not recursive.
    std::function<std::optional<platform::kernel::VmStatistics>(int reading)> stats
        = [](int) { return machine(16 * GiB, 12 * GiB); };
    std::function<std::optional<uint64_t>(int reading)> swapOut = [](int) { return uint64_t(0); };
    // An empty optional means the figure cannot be read, unlike the 0 that swapOut gives, which is
    // a known count.
    std::function<std::optional<uint64_t>(int reading)> refaults = [](int) { return std::optional<uint64_t>(); };
    std::function<std::optional<double>(int reading)> pressure = [](int) { return 0.0; };
    std::function<std::optional<SwapSpace>(int reading)> swap = [](int) { return std::optional<SwapSpace>(); };
    std::function<std::optional<platform::kernel::TransparentHugePages>(int reading)> hugePageReading
        = [](int) { return std::optional<platform::kernel::TransparentHugePages>(); };
    std::optional<uint64_t> limit;
    std::optional<uint64_t> headroom;
    // Set apart from stats: a script for a machine of another size does not change this value.
    uint64_t physical = 16 * GiB;

    std::optional<platform::kernel::VmStatistics> vmStatistics() override
    {
        std::lock_guard lock(m_mutex);
        return stats(m_statReads++);
    }
    uint64_t physicalMemory() override { return physical; }
    std::optional<uint64_t> swappedOutPages() override
    {
        std::lock_guard lock(m_mutex);
        return swapOut(m_swapReads++);
    }
    std::optional<uint64_t> refaultedPages() override
    {
        std::lock_guard lock(m_mutex);
        return refaults(m_refaultReads++);
    }
    std::optional<double> memoryPressureSome10() override
    {
        std::lock_guard lock(m_mutex);
        return pressure(m_pressureReads++);
    }
    std::optional<SwapSpace> swapSpace() override
    {
        std::lock_guard lock(m_mutex);
        return swap(m_swapSpaceReads++);
    }
    std::optional<platform::kernel::TransparentHugePages> hugePages() override
    {
        std::lock_guard lock(m_mutex);
        return hugePageReading(m_hugePageReads++);
    }
    std::optional<uint64_t> cgroupLimit() override { return limit; }
    std::optional<uint64_t> cgroupHeadroom() override { return headroom; }
    void freeUpStarts() override { ++freeUpsStarted; }
    void freeUpEnds() override { ++freeUpsEnded; }
    // Atomic because the two free-up calls count without taking the mutex.
    std::atomic<int> freeUpsStarted{0};
    std::atomic<int> freeUpsEnded{0};

    int statReads() const
    {
        std::lock_guard lock(m_mutex);
        return m_statReads;
    }

private:
    mutable std::mutex m_mutex;
    int m_statReads = 0;
    int m_swapReads = 0;
    int m_refaultReads = 0;
    int m_pressureReads = 0;
    int m_swapSpaceReads = 0;
    int m_hugePageReads = 0;
};
