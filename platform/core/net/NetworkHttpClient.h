#pragma once

#include "platform/core/net/HttpClient.h"

#include <QObject>

#include <memory>

namespace platform::net {

// The HTTP client of the program: the network module's client over Qt Network, loaded from the
// bundle on the first request (HttpModule.h). Lives on the main thread; certificates are always
// verified. Without the module every request fails with Error::Network.
class NetworkHttpClient final : public QObject, public HttpClient {
    Q_OBJECT
public:
    explicit NetworkHttpClient(QObject* parent = nullptr);
    // One client for the process, made on first use on the main thread, never freed.
    static NetworkHttpClient& shared();
    ~NetworkHttpClient() override;

    void send(const HttpRequest& request, Completion completion) override;

    // Where the module is looked for: Contents/PlugIns of the main bundle.
    static QString modulePath();
    static constexpr char kModuleFileName[] = "libVirelleNetwork.so";

private:
    std::unique_ptr<HttpClient> m_client;
};

} // namespace platform::net
