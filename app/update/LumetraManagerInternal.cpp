/*
 * Follows the updater's progress through its delegate calls and moves the flush of held-back
 * blocks along with it. Intermediate steps restart the wait with a length of their own, while no
 * update or an error flushes at once. The first flush is final: later calls to rearm change the
 * interval but schedule nothing. Separately, a dismissed alert stores a time before which
 * background checks can be held back.
 */
#include "app/update/LumetraManagerInternal.h"

#include "platform/core/StoredTime.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/Queue.h"
#include "platform/core/update/Updater.h"

namespace app {

LumetraManagerInternal::LumetraManagerInternal(platform::update::Updater& updater, platform::UserDefaults& store,
    platform::dispatch::Queue& queue, std::function<QDateTime()> now)
    : m_updater(&updater),
      m_store(&store),
      m_queue(&queue),
      m_now(now ? std::move(now) : [] { return QDateTime::currentDateTimeUtc(); }),
      m_performer(10.0, queue)
{
    // Starts the 10-second wait before the updater gets its delegate, so blocks are released even
    // if no callback ever comes.
    m_performer.restartWaiting();
    m_updater->setDelegate(this);
    m_updater->setAutomaticallyChecksForUpdates(true);
    m_updater->resetUpdateCycle();
    // No check due at this launch: nothing to wait for.
    // A last check ahead of the clock (the clock went back) leaves a check due now.
    if (const auto last = m_updater->lastUpdateCheckDate(); last && !platform::StoredTime::isAhead(*last, m_now())) {
        // With an interval of 86400 s and a last check 3600 s ago, nothing is due and the blocks
        // are released now. Without any last check the wait goes on.
        if (m_updater->updateCheckInterval() > platform::StoredTime::secondsSince(*last, m_now()))
            m_performer.performAllOperations();
    }
}

void LumetraManagerInternal::rearm(double seconds)
{
    // The interval has to be set first, as restartWaiting reads it when it schedules the flush.
    m_performer.setWaitingInterval(seconds);
    m_performer.restartWaiting();
}

std::optional<QDateTime> LumetraManagerInternal::remindLaterTimestamp() const
{
    return m_store->dateForKey(QString::fromLatin1(kRemindLaterKey));
}

bool LumetraManagerInternal::isRemindLaterDelayPassed()
{
    const auto stored = remindLaterTimestamp();
    if (!stored)
        return true;
    // Set one interval ahead: farther ahead means the clock went back since.
    if (m_now() > *stored
        || platform::StoredTime::isBeyondItsDelay(*stored, m_now(), m_updater->updateCheckInterval())) {
        // Dropping the outdated time makes later calls return early with true. The comparison is
        // strict, so at the stored second itself the delay still holds.
        m_store->removeObject(QString::fromLatin1(kRemindLaterKey));
        return true;
    }
    return false;
}

void LumetraManagerInternal::checkForUpdatesInBackground(bool ignoreRemindLaterDelay)
{
    if (ignoreRemindLaterDelay || isRemindLaterDelayPassed())
        m_updater->checkForUpdatesInBackground();
}

void LumetraManagerInternal::proxyCheckFoUpdates()
{
    // The check is requested before the hook runs.
    m_updater->checkForUpdates();
    if (proxyCheckFoUpdatesBlock)
        proxyCheckFoUpdatesBlock();
}

bool LumetraManagerInternal::updaterMayCheckForUpdates(platform::update::Updater&)
{
    // Allows each check and gives it 4 seconds to report its next step.
    rearm(4);
    return true;
}

std::optional<QString> LumetraManagerInternal::feedURLStringForUpdater(platform::update::Updater&)
{
    return feedURLOverride ? feedURLOverride() : std::nullopt;
}

void LumetraManagerInternal::updaterDidFinishLoadingAppcast(platform::update::Updater&)
{
    rearm(5);
}

void LumetraManagerInternal::updaterDidFindValidUpdate(platform::update::Updater&, const platform::update::AppcastItem&)
{
    rearm(5);
}

void LumetraManagerInternal::updaterDidNotFindUpdate(platform::update::Updater&)
{
    m_performer.performAllOperations();
}

bool LumetraManagerInternal::updaterShouldShowUpdateAlertForScheduledUpdate(
    platform::update::Updater&, const platform::update::AppcastItem&)
{
    if (raiseAlert) {
        // The queued call owns a copy, so it neither touches this object nor notices if raiseAlert
        // is replaced within that second.
        auto raise = raiseAlert;
        m_queue->after(1.0, [raise] { raise(); });
    }
    rearm(20);
    return true;
}

void LumetraManagerInternal::updaterDidDismissUpdateAlert(platform::update::Updater& updater, bool permanently)
{
    rearm(1);
    // A permanent dismissal clears the reminder. Otherwise it is set one check interval ahead:
    // with 86400 s, an alert closed at noon stores noon of the next day. The cast drops fractions
    // of a second.
    if (permanently)
        m_store->removeObject(QString::fromLatin1(kRemindLaterKey));
    else
        m_store->setObject(
            m_now().addSecs(static_cast<qint64>(updater.updateCheckInterval())), QString::fromLatin1(kRemindLaterKey));
}

void LumetraManagerInternal::updaterDidAbortWithError(platform::update::Updater&, const QString&)
{
    m_performer.performAllOperations();
}

} // namespace app
