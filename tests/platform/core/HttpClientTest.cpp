#include <gtest/gtest.h>

#include "platform/core/Bundle.h"
#include "platform/core/net/NetworkHttpClient.h"
#include "platform/core/net/UrlPolicy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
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
    // Another port is another origin.
    const struct {
        const char* from;
        const char* to;
        bool allowed;
    } ports[] = {
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b", true},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8081/b", false},
        {"https://feeds.example.org/a", "https://feeds.example.org:443/b", true},
        {"https://feeds.example.org/a", "https://feeds.example.org:8443/b", false},
        {"http://localhost:8080/a", "https://localhost:8080/b", false},
        {"http://localhost:8080/a", "https://localhost/b", false},
    };
    for (const auto& c : ports)
        EXPECT_EQ(UrlPolicy::isAllowedRedirect(QUrl(QString::fromLatin1(c.from)), QUrl(QString::fromLatin1(c.to)), {}),
            c.allowed)
            << c.from << " -> " << c.to;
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, std::max(10000, request.timeoutMs + 5000)));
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
        } else if (path == "/short") {
            // Promises more than it sends, then closes.
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" + QByteArray(461, 'v'));
            socket->disconnectFromHost();
        } else if (path == "/chunks-cut") {
            // A chunked body that ends before its last chunk.
            socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                          "10\r\n0123456789abcdef\r\n100\r\nonly a part");
            socket->disconnectFromHost();
        } else if (path == "/bad-gzip")
            reply(socket, "200 OK", "Content-Encoding: gzip\r\n", "this is not gzip at all, only text");
        else if (path == "/other-port")
            reply(socket, "302 Found", "Location: " + other.url("/feed").toUtf8() + "\r\n", {});
        else if (path == "/stream") {
            // 80 MiB without a length, written as the client takes it.
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            auto* sent = new qint64(0);
            QObject::connect(socket, &QObject::destroyed, [sent] { delete sent; });
            auto more = [socket, sent] {
                constexpr qint64 kTotal = 80 << 20;
                constexpr qint64 kPiece = 256 << 10;
                while (*sent < kTotal && socket->bytesToWrite() < kPiece) {
                    socket->write(QByteArray(kPiece, 'p'));
                    *sent += kPiece;
                }
                if (*sent >= kTotal && socket->bytesToWrite() == 0)
                    socket->disconnectFromHost();
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
        } else
            reply(socket, "404 Not Found", {}, "no");
    }};
    LoopbackServer other{[](QTcpSocket* socket, const QByteArray&) { reply(socket, "200 OK", {}, "<rss/>"); }};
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

// A transfer that fails after the headers is no answer: the status alone says nothing of the body.
TEST_F(HttpClientTest, BodiesCutShortOrUndecodableAreErrors)
{
    const struct {
        const char* path;
        HttpResponse::Error error;
    } cases[] = {
        {"/short", HttpResponse::Error::Network},
        {"/chunks-cut", HttpResponse::Error::Network},
        {"/bad-gzip", HttpResponse::Error::Network},
        {"/other-port", HttpResponse::Error::RefusedRedirect},
    };
    for (const auto& c : cases) {
        const HttpResponse response = run(client, request(c.path, 1 << 20, 5000));
        EXPECT_EQ(response.error, c.error)
            << c.path << ": status " << response.status << " " << response.message.toStdString();
        EXPECT_FALSE(response.ok()) << c.path;
        EXPECT_TRUE(response.body.isEmpty()) << c.path;
    }
    EXPECT_EQ(other.requests, 0);
}

std::optional<qint64> statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return std::nullopt;
}

// A body sent to a file goes there as it arrives: whole when it is whole, removed when it fails,
// and never held in memory (the peak stays within a few buffers).
TEST_F(HttpClientTest, BodyFileTakesTheBodyAsItArrives)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("body"));
    auto toFile = [&](const char* path, qint64 cap) {
        HttpRequest r = request(path, cap, 60000);
        r.bodyFile = file;
        return run(client, r);
    };
    const HttpResponse feed = toFile("/feed", 1024);
    EXPECT_TRUE(feed.ok());
    EXPECT_TRUE(feed.body.isEmpty());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("<rss/>"));
    written.close();
    for (const char* failing : {"/short", "/big", "/nothing"}) {
        EXPECT_FALSE(toFile(failing, 1024).ok()) << failing;
        EXPECT_FALSE(QFile::exists(file)) << failing;
    }

    const auto before = statusKiB("VmRSS:");
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!before || !clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        GTEST_SKIP() << "the peak memory cannot be reset here";
    clear.close();
    const HttpResponse stream = toFile("/stream", 100 << 20);
    const auto peak = statusKiB("VmHWM:");
    ASSERT_TRUE(stream.ok()) << stream.message.toStdString();
    EXPECT_EQ(QFileInfo(file).size(), qint64(80) << 20);
    ASSERT_TRUE(peak);
    EXPECT_LT(*peak - *before, 24 * 1024) << "KiB above the resident size before an 80 MiB download";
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

// A bundle without the network module: every request fails as a network error, on a later turn
// of the main queue, and says why; nothing crashes for want of Qt Network.
TEST(NetworkHttpClientModule, WithoutTheModuleARequestFailsAndSaysWhy)
{
    QTemporaryDir bundle;
    ASSERT_TRUE(QDir(bundle.path()).mkpath(QStringLiteral("Contents/MacOS")));
    const QString previous = platform::Bundle::mainBundleOverride();
    platform::Bundle::setMainBundleOverride(bundle.path());
    NetworkHttpClient client;
    HttpRequest r;
    r.url = QUrl(QStringLiteral("https://feeds.example.org/a.xml"));
    bool inside = true;
    std::optional<HttpResponse> result;
    client.send(r, [&](const HttpResponse& response) { result = response; });
    inside = result.has_value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    platform::Bundle::setMainBundleOverride(previous);
    EXPECT_FALSE(inside) << "never inside send()";
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, HttpResponse::Error::Network);
    EXPECT_EQ(result->message, QStringLiteral("the network component is not installed"));
}

} // namespace
