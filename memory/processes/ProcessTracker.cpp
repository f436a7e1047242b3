/*
 * On each tick, checks whether applications kept from the last process list have terminated, then
 * asks for a new list to compare against next time. A large enough loss posts the purge
 * notification at once, and a smaller one starts a one-shot timer that posts it later. The list
 * may complete on another thread, so its result is moved to the main queue before the kept rows
 * change. Blocks sent there carry a weak token, which stops them from touching a tracker that has
 * been destroyed.
 */
#include "memory/processes/ProcessTracker.h"

#include "memory/processes/ProcessesManager.h"
#include "memory/purge/PurgeManager.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Timer.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QtGlobal>

namespace memory {

ProcessTracker::ProcessTracker() : ProcessTracker(Configuration()) {}

ProcessTracker::ProcessTracker(Configuration configuration) : m_config(std::move(configuration))
{
    if (!m_config.list)
        m_config.list = [](ListCompletion done) {
            ProcessesManager::sharedManager().getTopProcessSortedBy(ProcessesManager::BySize, std::move(done));
        };
    if (!m_config.isPurging)
        m_config.isPurging = [] { return PurgeManager::GetInstance().isPurging(); };
}

ProcessTracker::~ProcessTracker()
{
    *m_alive = false;
}

ProcessTracker& ProcessTracker::sharedManager()
{
    // Never deleted, so no destructor runs at exit while timers or queued blocks still point to
    // it.
    static ProcessTracker* instance = new ProcessTracker();
    return *instance;
}

platform::dispatch::Queue& ProcessTracker::mainQueue() const
{
    return m_config.mainQueue ? *m_config.mainQueue : platform::dispatch::main();
}

void ProcessTracker::startTrackingHugeProcesses()
{
    if (m_timerUpdateInfo)
        return;
    m_timerUpdateInfo = std::make_unique<platform::Timer>(5.0, true, [this](platform::Timer&) { updateInfo(); });
    m_timerUpdateInfo->start();
}

void ProcessTracker::stopTrackingHugeProcesses()
{
    if (m_timerUpdateInfo)
        m_timerUpdateInfo->invalidate();
    m_timerUpdateInfo.reset();
}

bool ProcessTracker::isTracking() const
{
    return m_timerUpdateInfo != nullptr;
}

void ProcessTracker::startPurgeWithDelay()
{
    // A running countdown is not restarted: if a second small application quits 30 s after the
    // first, both share the purge due at 60 s.
    if (m_timerPurge)
        return;
    m_timerPurge = std::make_unique<platform::Timer>(
        delayToPurgeAfterQuitingFromSmallApp(), false, [this](platform::Timer&) { performDelayedPurge(); });
    m_timerPurge->start();
}

void ProcessTracker::performDelayedPurge()
{
    // The block captures a plain `this`. Once the tracker is destroyed its m_alive is gone, lock()
    // gives null and the block does nothing.
    std::weak_ptr<bool> alive = m_alive;
    mainQueue().async([this, alive] {
        if (alive.lock())
            startPurgeImmediately();
    });
}

void ProcessTracker::stopDelayedPurge()
{
    if (!m_timerPurge)
        return;
    m_timerPurge->invalidate();
    // The timer may be the caller (its handler ran us): free it after the call returns.
    platform::Timer* timer = m_timerPurge.release();
    mainQueue().async([timer] { delete timer; });
}

bool ProcessTracker::hasDelayedPurge() const
{
    return m_timerPurge != nullptr;
}

void ProcessTracker::startPurgeImmediately()
{
    // Drops a countdown still running, so an immediate purge is not followed by a delayed one.
    // After the countdown has fired, this also clears the timer so that a new one can start.
    stopDelayedPurge();
    platform::NotificationCenter& center
        = m_config.center ? *m_config.center : platform::NotificationCenter::defaultCenter();
    center.post(HugeProcessTerminatedNotificationName());
}

void ProcessTracker::updateInfo()
{
    // The kept rows stay untouched during a purge, so an application that quits meanwhile is
    // noticed on a later tick.
    if (m_config.isPurging())
        return;
    // Must look at the old rows before they are replaced, because an application that has quit
    // would be missing from the new list.
    processTerminatedApps();
    std::weak_ptr<bool> alive = m_alive;
    const uint64_t threshold = sizeOfAnAppToTerminateAfterDelay();
    m_config.list([this, alive, threshold](std::vector<ProcessRow> rows) {
        std::vector<ProcessRow> large;
        // Strictly greater: a row of exactly 52428800 bytes is not kept, nor is one without a
        // size.
        for (auto& row : rows)
            if (row.size.value_or(0) > threshold)
                large.push_back(std::move(row));
        mainQueue().async([this, alive, large = std::move(large)]() mutable {
            if (alive.lock())
                m_lastFoundProcesses = std::move(large);
        });
    });
}

void ProcessTracker::processTerminatedApps()
{
    // Empty until the first list has arrived, so the first tick has nothing to compare.
    if (!m_lastFoundProcesses)
        return;
    uint64_t largest = 0;
    for (const auto& row : *m_lastFoundProcesses) {
        if (!row.app || !row.app->isTerminated())
            continue;
        if (row.size)
            largest = std::max(largest, *row.size);
        // Sizes are compared, not summed. Quits of 60 MiB and 100 MiB leave `largest` at 100 MiB
        // and start the countdown; one of 300 MiB ends the loop with an immediate purge.
        if (largest >= sizeOfAnAppToTerminateImmediatelly()) {
            qInfo("ProcessTracker on huge application terminated: %s, path = %s\npid %d, size %llu",
                qUtf8Printable(row.app->localizedName), qUtf8Printable(row.url), row.pid,
                static_cast<unsigned long long>(row.size.value_or(0)));
            startPurgeImmediately();
            return;
        }
    }
    if (largest >= sizeOfAnAppToTerminateAfterDelay())
        startPurgeWithDelay();
}

} // namespace memory
