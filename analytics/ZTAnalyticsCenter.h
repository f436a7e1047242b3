#pragma once

#include "analytics/AnalyticsServiceType.h"
#include "analytics/send/AnalyticsTransport.h"
#include "analytics/session/AnalyticsDefaults.h"

#include <memory>

namespace platform::dispatch {
class Queue;
}

namespace analytics {

class AnalyticsSessionsManager;
class ZTAnalyticsDataSource;
class ZTAnalyticsManager;

// What a host application creates once; it owns the manager, the launch statistics and the data
// source, which refer to each other weakly.
class ZTAnalyticsCenter {
public:
    // The bundle's endpoint, the standard store and the main queue.
    explicit ZTAnalyticsCenter(std::shared_ptr<ZTAnalyticsDataSource> dataSource);
    ZTAnalyticsCenter(std::shared_ptr<ZTAnalyticsDataSource> dataSource, AnalyticsTransport transport,
        AnalyticsDefaults defaults, platform::dispatch::Queue& queue);

    void onApplicationLaunched(bool fromUserNotification, AnalyticsServiceType service);

    const std::shared_ptr<ZTAnalyticsManager>& ztAnalyticsManager() const { return m_manager; }
    const std::shared_ptr<ZTAnalyticsDataSource>& ztAnalyticsDataSource() const { return m_dataSource; }
    const std::shared_ptr<AnalyticsSessionsManager>& analyticsSessionsManager() const { return m_sessions; }
    void setAnalyticsSessionsManager(std::shared_ptr<AnalyticsSessionsManager> sessions)
    {
        m_sessions = std::move(sessions);
    }

private:
    std::shared_ptr<ZTAnalyticsManager> m_manager;
    std::shared_ptr<AnalyticsSessionsManager> m_sessions;
    std::shared_ptr<ZTAnalyticsDataSource> m_dataSource;
};

} // namespace analytics
