/*
 * Turns the different ways a run can start into one stored launch record and one delayed
 * app_launch event. The entry calls lead to updateLaunchTimestamps, which shifts the stored times,
 * raises the count and passes on to notifyLaunch. There m_notifiedOnLaunch is set, and from then
 * on later entry calls change nothing, so the first reported source wins. Delayed work goes
 * through the queue, and the object must be owned by a shared_ptr because notifyLaunch calls
 * shared_from_this.
 */
#include "analytics/session/AnalyticsSessionsManager.h"

#include "analytics/ZTAnalyticsDataSource.h"
#include "analytics/ZTAnalyticsManager.h"
#include "platform/core/Clock.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/Queue.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <limits>

namespace analytics {

namespace {

// Stored times come from this module; anything else saturates instead of overflowing.
qint64 wholeDays(double seconds)
{
    // Truncation drops the part day: 90000 seconds is about 1.04 days and gives 1, while an hour
    // backwards gives 0. NaN and infinity also give 0, as casting them to an integer would be
    // undefined.
    const double days = std::trunc(seconds / 86400.0);
    if (!std::isfinite(days))
        return 0;
    if (days >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (days <= static_cast<double>(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint64>(days);
}

} // namespace

AnalyticsSessionsManager::AnalyticsSessionsManager(std::weak_ptr<ZTAnalyticsDataSource> dataSource,
    std::weak_ptr<ZTAnalyticsManager> manager, AnalyticsDefaults defaults, platform::dispatch::Queue& queue)
    : m_dataSource(std::move(dataSource)), m_manager(std::move(manager)), m_defaults(defaults), m_queue(&queue)
{
    // Must be read before updateLaunchTimestamps writes the count; the answer then holds for the
    // whole run.
    m_isFirstLaunch = !m_defaults.store().object(QString::fromLatin1(AnalyticsDefaults::kNumberOfLaunches)).isValid();
}

qint64 AnalyticsSessionsManager::numberOfLaunches() const
{
    return m_defaults.numberOfLaunches();
}

QString AnalyticsSessionsManager::dateText(double secondsSince1970)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(secondsSince1970 * 1000.0));
    // The day is the local one, while the C locale keeps the digits and layout independent of the
    // user's language.
    return QLocale::c().toString(when.toLocalTime().date(), QStringLiteral("yyyy-MM-dd"));
}

QString AnalyticsSessionsManager::firstLaunchDateText()
{
    return dateText(m_defaults.firstLaunchTimestamp());
}

QString AnalyticsSessionsManager::currentLaunchDateText() const
{
    // Until this run's launch is recorded, the stored time is still that of the run before; now
    // stands in only when nothing is stored.
    return dateText(m_defaults.currentLaunchTimestamp().value_or(m_defaults.clock().now()));
}

qint64 AnalyticsSessionsManager::daysSinceFirstLaunch()
{
    // The launch day counts as day 1, so 90000 seconds after the first launch gives 1 + 1 = 2. On
    // an empty store the read records now, and the result is 1.
    return wholeDays(m_defaults.clock().now() - m_defaults.firstLaunchTimestamp()) + 1;
}

qint64 AnalyticsSessionsManager::daysSincePreviousLaunch() const
{
    const auto previous = m_defaults.previousLaunchTimestamp();
    // A result of 0 means either no earlier launch or one less than a full day ago.
    if (!previous)
        return 0;
    return wholeDays(m_defaults.clock().now() - *previous);
}

void AnalyticsSessionsManager::onApplicationLaunched(bool fromUserNotification, AnalyticsServiceType service)
{
    if (m_notifiedOnLaunch)
        return;
    if (fromUserNotification) {
        updateLaunchTimestamps(LaunchOption::notify, service);
        return;
    }
    std::weak_ptr<AnalyticsSessionsManager> weak = weak_from_this();
    // The plain open waits one second so that a more specific source, such as the helper, can
    // report first; the guard in updateLaunchTimestamps then drops the open. The weak pointer
    // keeps the wait from prolonging the manager's life.
    m_queue->after(1.0, [weak, service] {
        if (auto self = weak.lock())
            self->updateLaunchTimestamps(LaunchOption::open, service);
    });
}

void AnalyticsSessionsManager::onLaunchedFromNotification(AnalyticsServiceType service)
{
    updateLaunchTimestamps(LaunchOption::notify, service);
}

void AnalyticsSessionsManager::onLaunchedFromHelper(AnalyticsServiceType service)
{
    updateLaunchTimestamps(LaunchOption::helper, service);
}

void AnalyticsSessionsManager::onLaunchedFromHelperUpdate(AnalyticsServiceType service)
{
    updateLaunchTimestamps(LaunchOption::helperUpdate, service);
}

void AnalyticsSessionsManager::onLaunchFromTK(AnalyticsServiceType service)
{
    updateLaunchTimestamps(LaunchOption::tk, service);
}

void AnalyticsSessionsManager::onLaunchedFromVL(AnalyticsServiceType service)
{
    updateLaunchTimestamps(LaunchOption::vl, service);
}

void AnalyticsSessionsManager::updateLaunchTimestamps(LaunchOption option, AnalyticsServiceType service)
{
    if (m_notifiedOnLaunch)
        return;
    // The old current time has to be copied before it is overwritten: with 1000 stored and a clock
    // at 5000, previous becomes 1000 and current 5000.
    if (const auto current = m_defaults.currentLaunchTimestamp())
        m_defaults.setPreviousLaunchTimestamp(*current);
    m_defaults.setCurrentLaunchTimestamp(m_defaults.clock().now());
    // Called for its side effect: it stores the first launch time if there is none yet.
    m_defaults.firstLaunchTimestamp();
    m_defaults.setNumberOfLaunches(m_defaults.numberOfLaunches() + 1);
    notifyLaunch(option, service);
}

void AnalyticsSessionsManager::notifyLaunch(LaunchOption option, AnalyticsServiceType service)
{
    if (m_notifiedOnLaunch)
        return;
    // The option is set before the event is queued, so the source already holds it when the event
    // goes out. A source that is gone skips this step but not the event.
    if (auto source = m_dataSource.lock())
        source->setLaunchOption(option);
    // Calling notifyLaunch directly also sets this, after which the run's times and count are no
    // longer updated.
    m_notifiedOnLaunch = true;
    // Held strongly until it runs; the manager may be gone by then.
    auto self = shared_from_this();
    m_queue->after(1.0, [self, option, service] {
        if (auto manager = self->m_manager.lock())
            manager->notifyOfEventWithEventData(
                ZTAnalyticsEventData(QStringLiteral("app_launch"), launchOptionRawText(option), QStringLiteral("NA")),
                service);
    });
}

} // namespace analytics
