/*
 * Runs the checks an event must pass, then has a payload built and sent. The checks come first, so
 * no request body is put together for a refused event.
 */
#include "analytics/send/ZTGoogleAnalyticsSender.h"

#include "analytics/ZTAnalyticsDataSource.h"
#include "analytics/events/ZTAnalyticsEvent.h"
#include "analytics/send/ZTGooglePayload.h"
#include "analytics/session/AnalyticsSessionsManager.h"

namespace analytics {

ZTGoogleAnalyticsSender::ZTGoogleAnalyticsSender(std::shared_ptr<ZTAnalyticsDataSource> dataSource,
    std::shared_ptr<AnalyticsSessionsManager> sessionManager, AnalyticsTransport transport)
    : m_dataSource(std::move(dataSource)), m_sessionManager(std::move(sessionManager)), m_transport(transport)
{
}

bool ZTGoogleAnalyticsSender::send(const ZTAnalyticsEvent* event)
{
    if (!event || !m_dataSource || !m_sessionManager)
        return false;
    const bool consent = m_sessionManager->defaults().sendAnonymousData();
    // forceSend replaces only the stored consent; with sendEvents() off, a forced event is still
    // refused.
    if (!((consent || event->forceSend) && m_dataSource->sendEvents()))
        return false;
    if (!m_dataSource->googleTrackingID())
        return false;
    return ZTGooglePayload(*event, *m_dataSource, *m_sessionManager).send(m_transport);
}

} // namespace analytics
