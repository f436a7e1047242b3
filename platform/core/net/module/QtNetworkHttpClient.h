#pragma once

#include "platform/core/net/HttpClient.h"

#include <QObject>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform::net {

// The HTTP client over Qt Network, inside the network module. Lives on the main thread;
// certificates are always verified. The completion runs on the main thread, from the reply's own
// signals or, for a refused request, inside send(): the program's NetworkHttpClient posts it on.
class QtNetworkHttpClient final : public QObject, public HttpClient {
    Q_OBJECT
public:
    explicit QtNetworkHttpClient(QObject* parent = nullptr);
    ~QtNetworkHttpClient() override;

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
