/*
 * Builds the transport from the shared client and the endpoint in the bundle's settings. A missing
 * or blank setting leaves the URL empty, so isConfigured() is false and nothing is sent.
 */
#include "analytics/send/AnalyticsTransport.h"

#include "foundation/system/BundleInfo.h"
#include "platform/core/net/NetworkHttpClient.h"

using namespace foundation;

namespace analytics {

AnalyticsTransport AnalyticsTransport::fromBundle()
{
    AnalyticsTransport transport;
    transport.client = &platform::net::NetworkHttpClient::shared();
    const auto endpoint = BundleInfo::infoValue<QString>(QString::fromLatin1(kEndpointInfoKey));
    if (endpoint && !endpoint->trimmed().isEmpty())
        transport.endpoint = QUrl(endpoint->trimmed());
    return transport;
}

} // namespace analytics
