/*
 * Carries HTTP requests over Qt Network with its own handling of redirects, size caps and
 * timeouts. send() checks the URL and starts the timer, start() issues an attempt, the reply's
 * signals feed take(), and the finished handler either calls start() again for a redirect or
 * builds the response. An Exchange shared by these callbacks holds the state of one request. An
 * abort for time, size or a failed write stores its reason there first, and the finished handler
 * turns that into the answer. Answers go through finish(), which runs the completion once.
 */
#include "platform/core/net/module/QtNetworkHttpClient.h"

#include "platform/core/net/HttpModule.h"
#include "platform/core/net/UrlPolicy.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace platform::net {

// State of one request across its attempts. The timer's connection and the reply's connections
// hold shared pointers to it, so it outlives send().
struct QtNetworkHttpClient::Exchange {
    HttpRequest request;
    Completion completion;
    QStringList hosts; // the allowed ones, the first request's own host when none was given
    QTimer timer;
    QPointer<QNetworkReply> reply;
    QByteArray body;
    std::unique_ptr<QFile> file; // the body's file, when the request streams to one
    qint64 received = 0;
    QString failure; // why a Network abort was made
    int redirects = 0;
    bool done = false;
    // None means the reply ended by itself. Any other value must be stored before abort() is
    // called, as abort() emits finished at once and the handler reads it there.
    HttpResponse::Error abortReason = HttpResponse::Error::None;
};

namespace {

HttpResponse failure(HttpResponse::Error error, const QUrl& url, const QString& message)
{
    HttpResponse response;
    response.error = error;
    response.finalUrl = url;
    response.message = message;
    return response;
}

// Qt reports an HTTP error status as an error of the reply too; those answers are kept (the caller
// reads the status). Anything else went wrong on the way: the connection, TLS, the protocol, or
// the body's decoding.
bool isTransferFailure(QNetworkReply::NetworkError error, int status)
{
    if (error == QNetworkReply::NoError)
        return false;
    if (status < 400)
        return true;
    // A 404 with ContentNotFoundError is the server's answer and gives false; a 404 whose
    // connection broke reports RemoteHostClosedError, outside these ranges, and gives true.
    const bool fromStatus = (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError)
        || error == QNetworkReply::ProtocolInvalidOperationError;
    return !fromStatus;
}

// Reads at most this much from the socket at a time, so a large body never piles up in memory.
constexpr qint64 kReadBufferBytes = 64 * 1024;

} // namespace

QtNetworkHttpClient::QtNetworkHttpClient(QObject* parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    // Qt must not follow redirects by itself: the finished handler has to see each one to count it
    // and check its target.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager->setCache(nullptr);
}

QtNetworkHttpClient::~QtNetworkHttpClient()
{
    // Replies belong to the manager; abort them first so no completion runs into a dead client.
    const auto replies = m_manager->findChildren<QNetworkReply*>();
    // Disconnecting has to come before abort(), which emits finished at once. Requests still under
    // way therefore end without their completion being called.
    for (QNetworkReply* reply : replies) {
        reply->disconnect(this);
        reply->abort();
    }
}

void QtNetworkHttpClient::send(const HttpRequest& request, Completion completion)
{
    auto exchange = std::make_shared<Exchange>();
    exchange->request = request;
    exchange->completion = std::move(completion);
    exchange->hosts = request.allowedHosts.isEmpty() ? QStringList{request.url.host()} : request.allowedHosts;
    if (!UrlPolicy::isAllowed(request.url, exchange->hosts)) {
        finish(exchange,
            failure(HttpResponse::Error::RefusedUrl, request.url,
                QStringLiteral("refused %1: only HTTPS to an allowed host").arg(request.url.toDisplayString())));
        return;
    }
    exchange->timer.setSingleShot(true);
    QObject::connect(&exchange->timer, &QTimer::timeout, this, [this, exchange] {
        exchange->abortReason = HttpResponse::Error::TimedOut;
        // With a live reply, abort() reaches finish() through the finished handler; without one
        // nothing would emit finished, so the answer is given here.
        if (exchange->reply)
            exchange->reply->abort();
        else
            finish(
                exchange, failure(HttpResponse::Error::TimedOut, exchange->request.url, QStringLiteral("timed out")));
    });
    exchange->timer.start(request.timeoutMs);
    start(exchange, request.url);
}

// One attempt, called by send() and again for each redirect followed. The body, its count and its
// file start afresh, while the redirect count and the timer carry on, so timeoutMs bounds the
// attempts together. If the file cannot be opened on the first attempt, the completion runs before
// send() returns.
void QtNetworkHttpClient::start(const std::shared_ptr<Exchange>& exchange, const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    for (const auto& [name, value] : exchange->request.headers)
        request.setRawHeader(name, value);
    if (exchange->request.method == HttpRequest::Method::Post
        && request.header(QNetworkRequest::ContentTypeHeader).isNull())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));

    // readyRead may have taken bytes of a redirect's own body; they must not count toward the next
    // one.
    exchange->body.clear();
    exchange->received = 0;
    if (!exchange->request.bodyFile.isEmpty()) {
        // Each attempt (a redirect starts one) writes the file from its start.
        exchange->file = std::make_unique<QFile>(exchange->request.bodyFile);
        if (!exchange->file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            // The text is copied before the file object goes. Without the reset, finish() would
            // remove a file this exchange never managed to open.
            const QString why = exchange->file->errorString();
            exchange->file.reset();
            finish(exchange,
                failure(HttpResponse::Error::Network, url,
                    QStringLiteral("cannot write %1: %2").arg(exchange->request.bodyFile, why)));
            return;
        }
    }
    QNetworkReply* reply = exchange->request.method == HttpRequest::Method::Post
        ? m_manager->post(request, exchange->request.body)
        : m_manager->get(request);
    exchange->reply = reply;
    reply->setReadBufferSize(kReadBufferBytes);
    const qint64 cap = exchange->request.maxBodyBytes;

    // A declared length over the cap ends the attempt without waiting for the body; a response
    // that declares none is caught by the count in take(). A length equal to the cap passes.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, this, [exchange, reply, cap] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) {
            exchange->abortReason = HttpResponse::Error::BodyTooLarge;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, this, [exchange, reply] { take(*exchange, *reply); });
    QObject::connect(reply, &QNetworkReply::finished, this, [this, exchange, reply] {
        // The reply is still emitting this signal, so its deletion is deferred. This stands before
        // the done check so that the reply is released on that path too.
        reply->deleteLater();
        if (exchange->done)
            return;
        const QUrl url = reply->url();
        if (exchange->abortReason != HttpResponse::Error::None) {
            QString why = exchange->failure;
            if (exchange->abortReason == HttpResponse::Error::BodyTooLarge)
                why = QStringLiteral("response larger than %1 bytes").arg(exchange->request.maxBodyBytes);
            else if (exchange->abortReason == HttpResponse::Error::TimedOut)
                why = QStringLiteral("timed out after %1 ms").arg(exchange->request.timeoutMs);
            finish(exchange, failure(exchange->abortReason, url, why));
            return;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400 && reply->hasRawHeader("Location")) {
            // Location may be relative: from the path /a/b, the value c gives /a/c.
            const QUrl target = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
            // The count rises before the comparison: with maxRedirects 2, two redirects pass and
            // the third, 3 > 2, is refused.
            if (++exchange->redirects > exchange->request.maxRedirects
                || !UrlPolicy::isAllowedRedirect(url, target, exchange->hosts)) {
                HttpResponse response = failure(HttpResponse::Error::RefusedRedirect, url,
                    QStringLiteral("refused redirect to %1").arg(target.toDisplayString()));
                response.status = status;
                finish(exchange, response);
                return;
            }
            // 307 and 308 repeat the request as it was; the others become a GET.
            if (status != 307 && status != 308) {
                // Stored in the exchange, so later attempts stay GET even after a 307.
                exchange->request.method = HttpRequest::Method::Get;
                exchange->request.body.clear();
            }
            start(exchange, target);
            return;
        }
        // The last bytes may still sit in the reply. It has already finished, so an abort() inside
        // take() does not emit finished again; the checks below look at the reason instead.
        take(*exchange, *reply);
        if (exchange->abortReason == HttpResponse::Error::BodyTooLarge) {
            finish(exchange, failure(HttpResponse::Error::BodyTooLarge, url, QStringLiteral("response too large")));
            return;
        }
        if (exchange->abortReason != HttpResponse::Error::None) {
            finish(exchange, failure(exchange->abortReason, url, exchange->failure));
            return;
        }
        HttpResponse response;
        response.status = status;
        response.finalUrl = url;
        // The body as sent: an encoded one was decoded, so its length no longer compares.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        const bool decoded = !encoding.isEmpty() && encoding != "identity";
        // A broken connection also leaves the count short, so it is tested first and reported with
        // Qt's message.
        if (isTransferFailure(reply->error(), status)) {
            response.error = HttpResponse::Error::Network;
            response.message = reply->errorString();
        } else if (length.isValid() && !decoded && exchange->received != length.toLongLong()) {
            response.error = HttpResponse::Error::Network;
            response.message
                = QStringLiteral("the body has %1 of its %2 bytes").arg(exchange->received).arg(length.toLongLong());
        } else if (exchange->file && !exchange->file->flush()) {
            // QFile buffers, so a write that take() saw succeed can still fail at this flush.
            response.error = HttpResponse::Error::Network;
            response.message
                = QStringLiteral("cannot write %1: %2").arg(exchange->request.bodyFile, exchange->file->errorString());
        } else {
            response.body = exchange->body;
        }
        finish(exchange, response);
    });
}

void QtNetworkHttpClient::take(Exchange& exchange, QNetworkReply& reply)
{
    if (exchange.abortReason != HttpResponse::Error::None)
        return;
    const QByteArray chunk = reply.readAll();
    exchange.received += chunk.size();
    // Tested before the chunk is stored, so neither the memory nor the file holds more than
    // maxBodyBytes.
    if (exchange.received > exchange.request.maxBodyBytes) {
        exchange.body.clear();
        exchange.abortReason = HttpResponse::Error::BodyTooLarge;
        reply.abort();
        return;
    }
    if (!exchange.file) {
        exchange.body += chunk;
    } else if (exchange.file->write(chunk) != chunk.size()) {
        // The file's error text is read first: abort() can lead into finish(), which closes and
        // drops the file.
        exchange.failure
            = QStringLiteral("cannot write %1: %2").arg(exchange.request.bodyFile, exchange.file->errorString());
        exchange.abortReason = HttpResponse::Error::Network;
        reply.abort();
    }
}

void QtNetworkHttpClient::finish(const std::shared_ptr<Exchange>& exchange, HttpResponse response)
{
    if (exchange->done)
        return;
    // Set before the completion is called, so a second way in, such as a late finished signal,
    // changes nothing.
    exchange->done = true;
    exchange->timer.stop();
    if (exchange->file) {
        exchange->file->close();
        // Nothing of a failed transfer is left to be taken for a whole body.
        if (!response.ok())
            exchange->file->remove();
        exchange->file.reset();
    }
    // The timer's connection holds the exchange; dropping it ends that cycle.
    QObject::disconnect(&exchange->timer, nullptr, nullptr, nullptr);
    // Moved out so that what the completion captured is released when this call ends, even while a
    // reply's connections still hold the exchange.
    auto completion = std::move(exchange->completion);
    if (completion)
        completion(response);
}

} // namespace platform::net

// The module's entry point, with C linkage and default visibility so that it can be found by its
// plain name. The client has no parent, so it lives until the caller deletes it.
extern "C" __attribute__((visibility("default"))) platform::net::HttpClient* virelleCreateHttpClient()
{
    return new platform::net::QtNetworkHttpClient;
}
