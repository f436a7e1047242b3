/*
 * Gates each event on the stored consent, the host's sendEvents setting and the presence of a
 * tracking identifier, then passes it on as a payload. send() returns false for a null event or a
 * missing data source or sessions object, so the setters may be given null.
 */
#pragma once

#include "analytics/send/AnalyticsTransport.h"

#include <memory>

namespace analytics {

class AnalyticsSessionsManager;
class ZTAnalyticsDataSource;
struct ZTAnalyticsEvent;

// Decides whether an event may leave the machine, and sends it.
class ZTGoogleAnalyticsSender {
public:
    ZTGoogleAnalyticsSender(std::shared_ptr<ZTAnalyticsDataSource> dataSource,
        std::shared_ptr<AnalyticsSessionsManager> sessionManager, AnalyticsTransport transport);

    const std::shared_ptr<ZTAnalyticsDataSource>& dataSource() const { return m_dataSource; }
    void setDataSource(std::shared_ptr<ZTAnalyticsDataSource> source) { m_dataSource = std::move(source); }
    const std::shared_ptr<AnalyticsSessionsManager>& sessionManager() const { return m_sessionManager; }
    void setSessionManager(std::shared_ptr<AnalyticsSessionsManager> manager) { m_sessionManager = std::move(manager); }

    // Returns whether a request went out.
    bool send(const ZTAnalyticsEvent* event);

private:
    // Strong references, unlike the manager's: both objects live at least as long as the sender
    // holds them.
    std::shared_ptr<ZTAnalyticsDataSource> m_dataSource;
    std::shared_ptr<AnalyticsSessionsManager> m_sessionManager;
    AnalyticsTransport m_transport;
};

} // namespace analytics
