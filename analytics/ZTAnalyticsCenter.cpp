/*
 * Builds the analytics objects and links them, then passes the host's launch report on to the
 * launch statistics. The manager comes first because the sessions object takes it as an argument.
 */
#include "analytics/ZTAnalyticsCenter.h"

#include "analytics/ZTAnalyticsManager.h"
#include "analytics/session/AnalyticsSessionsManager.h"
#include "platform/core/dispatch/Dispatch.h"

namespace analytics {

ZTAnalyticsCenter::ZTAnalyticsCenter(std::shared_ptr<ZTAnalyticsDataSource> dataSource)
    : ZTAnalyticsCenter(
        std::move(dataSource), AnalyticsTransport::fromBundle(), AnalyticsDefaults(), platform::dispatch::main())
{
}

ZTAnalyticsCenter::ZTAnalyticsCenter(std::shared_ptr<ZTAnalyticsDataSource> dataSource, AnalyticsTransport transport,
    AnalyticsDefaults defaults, platform::dispatch::Queue& queue)
    : m_dataSource(std::move(dataSource))
{
    m_manager = std::make_shared<ZTAnalyticsManager>(m_dataSource, transport);
    m_sessions = std::make_shared<AnalyticsSessionsManager>(m_dataSource, m_manager, defaults, queue);
    // The manager drops events while it has no sessions object, so this link must exist before a
    // launch is reported.
    m_manager->setSessionManager(m_sessions);
}

void ZTAnalyticsCenter::onApplicationLaunched(bool fromUserNotification, AnalyticsServiceType service)
{
    m_sessions->onApplicationLaunched(fromUserNotification, service);
}

} // namespace analytics
