#include <gtest/gtest.h>

#include "platform/core/net/NetworkHttpClient.h"
#include "platform/core/net/UrlPolicy.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using platform::net::HttpRequest;
using platform::net::HttpResponse;
using platform::net::NetworkHttpClient;
using platform::net::UrlPolicy;

namespace {

TEST(UrlPolicy, HttpsAnywherePlainHttpOnlyToThisMachine)
{
    const struct {
        const char* url;
        QStringList hosts;
        bool allowed;
    } cases[] = {
        {"https://feeds.example.org/a.xml", {}, true},
        {"http://feeds.example.org/a.xml", {}, false},
        {"http://127.0.0.1:8080/a", {}, true},
        {"http://127.9.9.9/a", {}, true},
        {"http://localhost/a", {}, true},
        {"http://[::1]/a", {}, true},
        {"http://10.0.0.1/a", {}, false},
        {"ftp://feeds.example.org/a", {}, false},
        {"file:///etc/passwd", {}, false},
        {"https://user:secret@feeds.example.org/", {}, false},
        {"https://feeds.example.org/a", {"feeds.example.org"}, true},
        {"https://FEEDS.example.org/a", {"feeds.example.org"}, true},
        {"https://evil.example.net/a", {"feeds.example.org"}, false},
        {"not a url", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlPolicy::isAllowed(QUrl(QString::fromLatin1(c.url)), c.hosts), c.allowed) << c.url;
}

TEST(UrlPolicy, RedirectsKeepTheHostAndNeverDropToPlainHttp)
{
    const QUrl from(QStringLiteral("https://feeds.example.org/a"));
    EXPECT_TRUE(UrlPolicy::isAllowedRedirect(from, QUrl(QStringLiteral("https://feeds.example.org/b")), {}));
    EXPECT_FALSE(UrlPolicy::isAllowedRedirect(from, QUrl(QStringLiteral("https://other.example.org/b")), {}));
    EXPECT_FALSE(UrlPolicy::isAllowedRedirect(
        QUrl(QStringLiteral("https://localhost/a")), QUrl(QStringLiteral("http://localhost/b")), {}));
    EXPECT_TRUE(UrlPolicy::isAllowedRedirect(
        QUrl(QStringLiteral("http://localhost/a")), QUrl(QStringLiteral("https://localhost/b")), {}));
}

// A loopback server answering each request with what the test's handler writes.
class LoopbackServer {
public:
    using Handler = std::function<void(QTcpSocket*, const QByteArray& request)>;
    explicit LoopbackServer(Handler handler) : m_handler(std::move(handler))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto* buffer = new QByteArray;
                QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    const int end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const QByteArray head = buffer->left(end);
                    const int lengthAt = head.toLower().indexOf("content-length:");
                    qsizetype length = 0;
                    if (lengthAt >= 0)
                        length = head.mid(lengthAt + 15, head.indexOf("\r\n", lengthAt) - lengthAt - 15)
                                     .trimmed()
                                     .toLongLong();
                    if (buffer->size() < end + 4 + length)
                        return;
                    ++requests;
                    m_handler(socket, *buffer);
                    buffer->clear();
                });
            }
        });
    }
    QString url(const char* path, const char* host = "127.0.0.1") const
    {
        return QStringLiteral("http://%1:%2%3")
            .arg(QLatin1String(host))
            .arg(m_server.serverPort())
            .arg(QLatin1String(path));
    }
    int requests = 0;

private:
    QTcpServer m_server;
    Handler m_handler;
};

void reply(QTcpSocket* socket, const QByteArray& statusLine, const QByteArray& headers, const QByteArray& body)
{
    socket->write("HTTP/1.1 " + statusLine + "\r\n" + headers + "Content-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

HttpResponse run(NetworkHttpClient& client, HttpRequest request)
{
    std::optional<HttpResponse> result;
    client.send(request, [&](const HttpResponse& response) { result = response; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    return result.value_or(HttpResponse{});
}

class HttpClientTest : public ::testing::Test {
protected:
    LoopbackServer server{[this](QTcpSocket* socket, const QByteArray& request) {
        const QByteArray path = request.split(' ').value(1);
        if (path == "/feed")
            reply(socket, "200 OK", "Content-Type: text/xml\r\n", "<rss/>");
        else if (path == "/echo")
            reply(socket, "200 OK", {}, request.mid(request.indexOf("\r\n\r\n") + 4));
        else if (path == "/moved")
            reply(socket, "302 Found", "Location: /feed\r\n", {});
        else if (path == "/elsewhere")
            reply(socket, "302 Found", "Location: " + server.url("/feed", "localhost").toUtf8() + "\r\n", {});
        else if (path == "/loop")
            reply(socket, "302 Found", "Location: /loop\r\n", {});
        else if (path == "/big")
            reply(socket, "200 OK", {}, QByteArray(2048, 'x'));
        else if (path == "/endless") {
            socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket,
                [socket] { socket->write("400\r\n" + QByteArray(1024, 'y') + "\r\n"); });
            timer->start(1);
        } else if (path == "/silent") {
            // Never answers.
        } else
            reply(socket, "404 Not Found", {}, "no");
    }};
    NetworkHttpClient client;

    HttpRequest request(const char* path, qint64 cap = 1024, int timeoutMs = 5000)
    {
        HttpRequest r;
        r.url = QUrl(server.url(path));
        r.maxBodyBytes = cap;
        r.timeoutMs = timeoutMs;
        return r;
    }
};

TEST_F(HttpClientTest, FetchesAndFollowsSameHostRedirects)
{
    HttpResponse feed = run(client, request("/feed"));
    EXPECT_TRUE(feed.ok());
    EXPECT_EQ(feed.body, QByteArray("<rss/>"));

    HttpResponse moved = run(client, request("/moved"));
    EXPECT_TRUE(moved.ok());
    EXPECT_EQ(moved.body, QByteArray("<rss/>"));
    EXPECT_EQ(moved.finalUrl.path(), QStringLiteral("/feed"));

    HttpRequest post = request("/echo");
    post.method = HttpRequest::Method::Post;
    post.body = R"({"a":1})";
    EXPECT_EQ(run(client, post).body, post.body);

    HttpResponse missing = run(client, request("/nothing"));
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpClientTest, RefusesWhatLeavesTheLimits)
{
    const struct {
        const char* path;
        HttpResponse::Error error;
    } cases[] = {
        {"/elsewhere", HttpResponse::Error::RefusedRedirect},
        {"/loop", HttpResponse::Error::RefusedRedirect},
        {"/big", HttpResponse::Error::BodyTooLarge},
        {"/endless", HttpResponse::Error::BodyTooLarge},
        {"/silent", HttpResponse::Error::TimedOut},
    };
    for (const auto& c : cases) {
        const HttpResponse response = run(client, request(c.path, 1024, 600));
        EXPECT_EQ(response.error, c.error) << c.path << ": " << response.message.toStdString();
        EXPECT_TRUE(response.body.isEmpty()) << c.path;
        EXPECT_FALSE(response.ok());
    }
}

TEST_F(HttpClientTest, PlainHttpToAnotherMachineIsRefusedWithoutConnecting)
{
    HttpRequest r;
    r.url = QUrl(QStringLiteral("http://192.0.2.1/feed"));
    const HttpResponse response = run(client, r);
    EXPECT_EQ(response.error, HttpResponse::Error::RefusedUrl);

    HttpRequest other = request("/feed");
    other.allowedHosts = {QStringLiteral("feeds.example.org")};
    EXPECT_EQ(run(client, other).error, HttpResponse::Error::RefusedUrl);
    EXPECT_EQ(server.requests, 0);
}

} // namespace
