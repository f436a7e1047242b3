/*
 * Declares the per-run launch tracker: entry calls for each launch source feed a shared update
 * step and then a notify step, guarded by one flag. The object refers weakly to the data source
 * and manager, so it does not keep them alive while idle, and both can be set after construction.
 * Nothing here locks, so calls are expected on the thread that runs the queue.
 */
#pragma once

#include "analytics/AnalyticsServiceType.h"
#include "analytics/events/LaunchOption.h"
#include "analytics/session/AnalyticsDefaults.h"

#include <QString>

#include <memory>

namespace platform::dispatch {
class Queue;
}

namespace analytics {

class ZTAnalyticsDataSource;
class ZTAnalyticsManager;

// Counts launches, keeps the launch times and reports exactly one launch event per run.
class AnalyticsSessionsManager : public std::enable_shared_from_this<AnalyticsSessionsManager> {
public:
    // `queue` runs the delayed steps (the main queue in the application).
    AnalyticsSessionsManager(std::weak_ptr<ZTAnalyticsDataSource> dataSource, std::weak_ptr<ZTAnalyticsManager> manager,
        AnalyticsDefaults defaults, platform::dispatch::Queue& queue);

    // Settled in the constructor, so it stays true after the first launch has been counted.
    bool isFirstLaunch() const { return m_isFirstLaunch; }
    bool notifiedOnLaunch() const { return m_notifiedOnLaunch; }
    // Null once the source has been destroyed or when none was set.
    std::shared_ptr<ZTAnalyticsDataSource> analyticsDataSource() const { return m_dataSource.lock(); }
    void setAnalyticsDataSource(std::weak_ptr<ZTAnalyticsDataSource> source) { m_dataSource = std::move(source); }
    std::shared_ptr<ZTAnalyticsManager> analyticsManager() const { return m_manager.lock(); }
    void setAnalyticsManager(std::weak_ptr<ZTAnalyticsManager> manager) { m_manager = std::move(manager); }
    AnalyticsDefaults& defaults() { return m_defaults; }

    qint64 numberOfLaunches() const;
    // Not const because reading the first launch time may store it; daysSinceFirstLaunch shares
    // this.
    QString firstLaunchDateText();
    QString currentLaunchDateText() const;
    qint64 daysSinceFirstLaunch();
    qint64 daysSincePreviousLaunch() const;

    // `fromUserNotification`: launching ended with a user notification that started the run.
    void onApplicationLaunched(bool fromUserNotification, AnalyticsServiceType service);
    void onLaunchedFromNotification(AnalyticsServiceType service);
    void onLaunchedFromHelper(AnalyticsServiceType service);
    void onLaunchedFromHelperUpdate(AnalyticsServiceType service);
    void onLaunchFromTK(AnalyticsServiceType service);
    void onLaunchedFromVL(AnalyticsServiceType service);

    // Records the launch and then calls notifyLaunch; after the run's event has been claimed it
    // does nothing.
    void updateLaunchTimestamps(LaunchOption option, AnalyticsServiceType service);
    void notifyLaunch(LaunchOption option, AnalyticsServiceType service);

    static QString dateText(double secondsSince1970);

private:
    std::weak_ptr<ZTAnalyticsDataSource> m_dataSource;
    std::weak_ptr<ZTAnalyticsManager> m_manager;
    // A copy, but it points at the same store as the object passed in.
    AnalyticsDefaults m_defaults;
    // Not owned; it must outlive this object.
    platform::dispatch::Queue* m_queue;
    bool m_isFirstLaunch = false;
    bool m_notifiedOnLaunch = false;
};

} // namespace analytics
