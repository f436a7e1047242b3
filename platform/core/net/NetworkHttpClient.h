#pragma once

#include "platform/core/net/HttpClient.h"

#include <QObject>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform::net {

// The HTTP client over Qt Network. Lives on the main thread; certificates are always verified.
class NetworkHttpClient final : public QObject, public HttpClient {
    Q_OBJECT
public:
    explicit NetworkHttpClient(QObject* parent = nullptr);
    // One client for the process, made on first use on the main thread, never freed.
    static NetworkHttpClient& shared();
    ~NetworkHttpClient() override;

    void send(const HttpRequest& request, Completion completion) override;

private:
    struct Exchange;
    void start(const std::shared_ptr<Exchange>& exchange, const QUrl& url);
    void finish(const std::shared_ptr<Exchange>& exchange, HttpResponse response);
    // Takes what arrived into the body or its file, within the cap.
    static void take(Exchange& exchange, QNetworkReply& reply);

    QNetworkAccessManager* m_manager;
};

} // namespace platform::net
