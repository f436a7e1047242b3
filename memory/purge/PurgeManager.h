#pragma once

#include "memory/figures/MemoryStatisticsSource.h"
#include "memory/purge/PurgeFiller.h"
#include "memory/purge/PurgeManagerDelegate.h"
#include "memory/purge/PurgeReport.h"
#include "memory/purge/UserMemoryReclaim.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace platform::dispatch {
class Queue;
}

namespace memory {

// Frees RAM without terminating anything. Where the kernel offers it, asks it to reclaim the
// coldest memory of the user's own control group in steps (UserMemoryReclaim); elsewhere fills
// blocks of anonymous memory in a forked filler, holds them a moment, then releases them one by
// one, so the kernel drops caches and pushes out inactive pages; also where most of the user's
// memory lies in groups the user may not write (a login session's scope). Both stay inside a
// budget (see PurgeBudget) and stop early when the machine shows strain. The work is one task on
// a background queue; progress goes to the delegate on the main queue.
class PurgeManager {
public:
    struct Configuration {
        std::shared_ptr<MemoryStatisticsSource> statistics; // default: the running kernel
        std::optional<uint64_t> memorySize; // fill at most this; default: physical memory
        uint64_t blockSize = 10485760; // 10 MiB; the smallest block and reclaim step
        uint64_t maxBlockSize = 268435456; // blocks grow up to this on large fills
        platform::dispatch::Queue* mainQueue = nullptr; // default: dispatch::main()
        platform::dispatch::Queue* workQueue = nullptr; // default: dispatch::global(UserInitiated)
        std::function<void(double)> sleep; // default: the thread sleeps
        PurgeFiller::MapBlock mapBlock = nullptr; // default: mmap
        // Default: the user's own group of the running kernel when `statistics` is the default
        // too; none (fill only) when figures are handed in without it.
        std::shared_ptr<UserMemoryReclaim> reclaim;
    };

    PurgeManager();
    explicit PurgeManager(Configuration configuration);
    ~PurgeManager(); // waits for a purge in flight to finish its background work
    PurgeManager(const PurgeManager&) = delete;
    PurgeManager& operator=(const PurgeManager&) = delete;

    // The shared engine, created on first use and never freed.
    static PurgeManager& GetInstance();

    // Kept strongly; may be null.
    void setDelegate(std::shared_ptr<PurgeManagerDelegate> delegate);
    // Starts a purge and returns at once. While one runs, a further request is dropped and its
    // completion is never called. The completion runs on the main queue.
    void purgeWithCompletion(std::function<void()> completion);
    bool isPurging() const { return m_isPurging.load(); }

    PurgeReport lastReport() const;

    // Free-memory estimate of the last reading: physical - (active + inactive + wired), never
    // below 0.
    uint64_t getFreeMemory() const;
    // Blocks of `size` that fit the memory size (integer division).
    int getCountOfNeededAllocatedMemoryWithBlockSize(uint64_t size) const;

private:
    void updateSystemInfo();
    void freeMemory();
    void finishTask();
    void allocatePurgeableData();
    void allocatePurgeableDataBlocksCount(int count, uint64_t size);
    bool reclaimUserMemory();
    uint64_t budgetNow(std::optional<platform::kernel::VmStatistics> s);
    uint64_t fillRoom(const platform::kernel::VmStatistics& s);
    PurgeReport::StopReason checkStopRules(uint64_t size);
    PurgeReport::StopReason checkFillRules(uint64_t size, uint64_t lastBlock, uint64_t& block);
    void notifyDelegate(std::function<void(PurgeManagerDelegate&)> call);
    void notifyAboutProgressStart();
    void notifyAboutProgress(float progress, bool forced);
    void notifyAboutProgressFinish();
    void sleep(double seconds);
    platform::dispatch::Queue& mainQueue() const;
    platform::dispatch::Queue& workQueue() const;

    Configuration m_config;
    std::shared_ptr<MemoryStatisticsSource> m_source;
    std::shared_ptr<UserMemoryReclaim> m_reclaim;
    PurgeReport m_running; // the filling thread's own
    std::optional<uint64_t> m_refaultsSeen; // the filling thread's: the machine's refaults at the last check
    uint64_t m_fillFloor = 0; // the filling thread's: available memory the fill leaves, in bytes

    mutable std::mutex m_mutex; // guards the fields below it
    std::shared_ptr<PurgeManagerDelegate> m_pDelegate;
    platform::kernel::VmStatistics m_dStatistics;
    std::function<void()> m_pPurgeCompletion;
    bool m_hasPendingCompletion = false;
    PurgeReport m_report;

    std::atomic<bool> m_bAllocationInProgress{false};
    std::atomic<bool> m_isPurging{false};
    bool m_taskRunning = false; // under m_mutex: the background task has not ended yet
    std::condition_variable m_taskEnded;
    uint64_t m_nMemoryPageSize = 4096;
    const uint64_t m_nAllocationBlockSize;
};

} // namespace memory
