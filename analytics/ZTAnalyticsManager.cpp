/*
 * Turns launch reports and plain action, category and label calls into event data, and passes them
 * through notifyOfEventWithEventData. That method needs both weak references alive and makes a new
 * sender for each event.
 */
#include "analytics/ZTAnalyticsManager.h"

#include "analytics/ZTAnalyticsDataSource.h"
#include "analytics/events/ZTAnalyticsEvent.h"
#include "analytics/send/ZTGoogleAnalyticsSender.h"
#include "analytics/session/AnalyticsSessionsManager.h"

namespace analytics {

ZTAnalyticsManager::ZTAnalyticsManager(std::weak_ptr<ZTAnalyticsDataSource> dataSource, AnalyticsTransport transport)
    : m_dataSource(std::move(dataSource)), m_transport(transport)
{
}

void ZTAnalyticsManager::sendLaunchEvent(
    LaunchOption option, std::optional<QString> label, AnalyticsServiceType service)
{
    notifyOfEventWithEventData(ZTAnalyticsEventData(QStringLiteral("app_launch"), launchOptionRawText(option),
                                   label.value_or(QStringLiteral("NA"))),
        service);
}

void ZTAnalyticsManager::notifyOfEventWithEventData(const ZTAnalyticsEventData& data, AnalyticsServiceType service)
{
    // The locked pointers keep both objects alive until send() returns.
    auto source = m_dataSource.lock();
    auto sessions = m_sessionManager.lock();
    if (!source || !sessions)
        return;
    if (service != AnalyticsServiceType::google)
        return;
    // forceSend keeps its default, false, so events from here need the stored consent.
    ZTAnalyticsEvent event(data);
    ZTGoogleAnalyticsSender(source, sessions, m_transport).send(&event);
}

void ZTAnalyticsManager::sendEvent(
    std::optional<QString> action, const QString& category, std::optional<QString> label, AnalyticsServiceType service)
{
    // The argument order changes here: sendEvent takes the action first, the event data the
    // category.
    notifyOfEventWithEventData(ZTAnalyticsEventData(category, std::move(action), std::move(label)), service);
}

} // namespace analytics
