/*
 * Takes event descriptions, pairs them with the data source and the sessions object, and gets them
 * sent. Both are weak references, and an event is dropped without a report when either is gone.
 * The sessions object is set after construction, since it is itself built with this manager.
 */
#pragma once

#include "analytics/AnalyticsServiceType.h"
#include "analytics/events/LaunchOption.h"
#include "analytics/events/ZTAnalyticsEventData.h"
#include "analytics/send/AnalyticsTransport.h"

#include <memory>
#include <optional>

namespace analytics {

class AnalyticsSessionsManager;
class ZTAnalyticsDataSource;

// Turns event data into events and hands each to a new sender.
class ZTAnalyticsManager {
public:
    ZTAnalyticsManager(std::weak_ptr<ZTAnalyticsDataSource> dataSource, AnalyticsTransport transport);

    // Null once the data source is gone; the returned pointer keeps it alive while the caller uses
    // it.
    std::shared_ptr<ZTAnalyticsDataSource> dataSource() const { return m_dataSource.lock(); }
    void setDataSource(std::weak_ptr<ZTAnalyticsDataSource> source) { m_dataSource = std::move(source); }
    std::shared_ptr<AnalyticsSessionsManager> sessionManager() const { return m_sessionManager.lock(); }
    void setSessionManager(std::weak_ptr<AnalyticsSessionsManager> manager) { m_sessionManager = std::move(manager); }

    void sendLaunchEvent(LaunchOption option, std::optional<QString> label, AnalyticsServiceType service);
    void notifyOfEventWithEventData(const ZTAnalyticsEventData& data, AnalyticsServiceType service);
    void sendEvent(std::optional<QString> action, const QString& category, std::optional<QString> label,
        AnalyticsServiceType service);

private:
    std::weak_ptr<ZTAnalyticsDataSource> m_dataSource;
    std::weak_ptr<AnalyticsSessionsManager> m_sessionManager;
    AnalyticsTransport m_transport;
};

} // namespace analytics
