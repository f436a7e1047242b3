#pragma once

#include <QString>
#include <QUrl>

namespace platform::net {
class HttpClient;
}

namespace analytics {

// Where events go: the collection endpoint (a setting, empty by default: nothing is sent) and
// the client that carries them.
struct AnalyticsTransport {
    static constexpr const char* kEndpointInfoKey = "ZTAnalyticsCollectionEndpoint";

    platform::net::HttpClient* client = nullptr;
    QUrl endpoint;

    bool isConfigured() const { return client && endpoint.isValid() && !endpoint.host().isEmpty(); }
    // The bundle's configured endpoint over the shared client.
    static AnalyticsTransport fromBundle();
};

} // namespace analytics
