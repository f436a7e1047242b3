/*
 * Puts a WebHostChannel on one end of a Unix socket pair and checks the frames it accepts, refuses
 * and sends. The helpers first build frames by hand: a big-endian 32-bit length, then a
 * QVariantList in QDataStream's layout. In the first test Peer holds the raw end and writes bytes,
 * while the channel's signals fill its list of messages and its count of disconnects. The second
 * test puts a channel on both ends and compares what went in with what came out. Channel and test
 * share one thread, so the waits have to keep the event loop turning.
 */
#include <gtest/gtest.h>

#include "platform/web/WebHostChannel.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

using ui::WebHostChannel;

namespace {

QByteArray payloadOf(const QVariantList& message)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // The layout depends on the stream version, so it is pinned; the default would follow the Qt
    // that the test is built with.
    out.setVersion(QDataStream::Qt_6_4);
    out << message;
    return payload;
}

QByteArray framed(const QByteArray& payload)
{
    // The length counts the payload alone, not its own four bytes: "bad" becomes 00 00 00 03 and
    // three letters, seven bytes in all.
    const quint32 size = qToBigEndian(quint32(payload.size()));
    return QByteArray(reinterpret_cast<const char*>(&size), sizeof size) + payload;
}

// QDataStream is big-endian by default too, so these four bytes serve as a frame length, a list
// count or a type id.
QByteArray bigEndian32(quint32 v)
{
    const quint32 be = qToBigEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&be), sizeof be);
}

// A variant list of one element, nested `levels` lists deep in all (the message included), as
// QDataStream writes it, built without recursion.
QByteArray nestedPayload(int levels)
{
    // Nine bytes a level: the count 1, the element's type id, and the flag that says whether the
    // variant is null.
    const QByteArray level = bigEndian32(1) + bigEndian32(QMetaType::QVariantList) + '\0';
    // With levels = 3 this gives 9 + 9 + 4 = 22 bytes. At 100,000 levels it is about 900 kB, far
    // below 64 MiB, so the length is no reason to refuse it.
    return level.repeated(levels - 1) + bigEndian32(0); // the innermost list is empty
}

QVariantList nestedMessage(int levels)
{
    QVariantList message;
    // The empty list is level one, hence the start at 1. The explicit QVariant makes the old list
    // an element of the new one.
    for (int i = 1; i < levels; ++i)
        message = QVariantList{QVariant(message)};
    // The + joins two lists and adds no level: for 3 levels, [[[]]] becomes ["deep", [[]]], still
    // three deep.
    return QVariantList{QStringLiteral("deep")} + message;
}

// The channel under test on one end of a socket pair; the test plays the peer on the other.
class Peer {
public:
    Peer()
    {
        int fds[2];
        // A constructor cannot use ASSERT, so a failure leaves channel null and the test checks
        // for that.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
            return;
        m_fd = fds[1];
        channel = std::make_unique<WebHostChannel>(fds[0]);
        QObject::connect(
            channel.get(), &WebHostChannel::messageReceived, [this](const QVariantList& m) { received.push_back(m); });
        QObject::connect(channel.get(), &WebHostChannel::disconnected, [this] { ++disconnects; });
    }
    ~Peer()
    {
        // Members are destroyed in reverse order, so without this reset the channel would outlive
        // the vector its slot writes to.
        channel.reset();
        close();
    }

    // Writes from a thread of its own, so that more than the socket holds goes while the channel
    // reads; then lets the channel take and deliver what came.
    void write(const QByteArray& bytes)
    {
        std::atomic<bool> done{false};
        std::thread writer([&] {
            for (qsizetype at = 0; at < bytes.size();) {
                // MSG_NOSIGNAL turns a write to a closed socket into an error; otherwise SIGPIPE
                // would end the test program.
                const ssize_t n = ::send(m_fd, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
                if (n <= 0)
                    break; // the channel gave up on us
                at += n;
            }
            // Set after a failed send as well, so the loop below ends either way.
            done = true;
        });
        // The loop has to turn before the join: a 16 MB page does not fit the socket's buffer, so
        // send blocks until the channel reads.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        writer.join();
        settle();
    }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // The table may close before the destructor does; -1 keeps the second call from closing a
        // descriptor number that has since been reused.
        m_fd = -1;
        settle();
    }
    // What the peer reads within `ms` (the channel's sends are written at once).
    QByteArray readSome(int ms)
    {
        QByteArray bytes;
        char chunk[65536];
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0)
                bytes.append(chunk, n);
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return bytes;
    }
    static void settle()
    {
        // Handling one event can post another, hence several rounds.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        }
    }

    std::unique_ptr<WebHostChannel> channel;
    std::vector<QVariantList> received;
    int disconnects = 0;

private:
    int m_fd = -1;
};

} // namespace

// What the peer may write, piece by piece (the channel reads between pieces), and what the
// channel then delivers; a frame that is not the peer's loses the channel, after what came before.
TEST(WebHostChannel, FramesFromThePeerTable)
{
    const QVariantList first{QStringLiteral("state"), 1, QUrl(QStringLiteral("https://virelle.invalid/")), QString()};
    const QVariantList second{QStringLiteral("finished"), 1, true};
    const QVariantList third{QStringLiteral("key"), 1, true, 0x01000000, 0, QStringLiteral("\x1b"), false};
    const QByteArray one = framed(payloadOf(first));
    const QByteArray two = framed(payloadOf(second));
    const QByteArray three = framed(payloadOf(third));

    // Each message carries its index, so a lost, repeated or swapped frame shows in the
    // comparison.
    std::vector<QVariantList> burst;
    QByteArray burstBytes;
    for (int i = 0; i < 10000; ++i) {
        burst.push_back({QStringLiteral("frame"), i, qulonglong(i)});
        burstBytes += framed(payloadOf(burst.back()));
    }
    // A page of 8 million characters (16 MB as UTF-16).
    const QVariantList page{QStringLiteral("html"), 1, QString(8 << 20, u'x'), QUrl(QStringLiteral("about:blank"))};

    // A user type is followed by its name; the length 6 counts the five letters of QSize and the
    // closing zero.
    QByteArray userType = bigEndian32(1) + bigEndian32(QMetaType::User) + '\0' + bigEndian32(6) + "QSize" + '\0';
    const QVariantList atLimit = nestedMessage(WebHostChannel::kMaxNesting);

    const struct {
        const char* name;
        // Each piece is a write of its own. In the split case the cuts fall after bytes 2, 4 and
        // 13: inside the length, right after it, and inside the payload. The case over 64 MiB
        // sends two payload bytes, so the length alone must lose the channel.
        std::vector<QByteArray> pieces;
        bool closeAfter;
        std::vector<QVariantList> delivered;
        bool lost;
    } cases[] = {
        {"one frame", {one}, false, {first}, false},
        {"split in the length and across the payload", {one.left(2), one.mid(2, 2), one.mid(4, 9), one.mid(13)}, false,
            {first}, false},
        {"two frames and the start of a third, then its rest", {one + two + three.left(5), three.mid(5)}, false,
            {first, second, third}, false},
        {"a burst of 10,000 frames in one write", {burstBytes}, false, burst, false},
        {"a large page", {framed(payloadOf(page))}, false, {page}, false},
        {"at the nesting limit", {framed(payloadOf(atLimit))}, false, {atLimit}, false},
        {"a length over 64 MiB", {bigEndian32((64u << 20) + 1) + "xx"}, false, {}, true},
        {"garbage", {framed("not a stream of anything")}, false, {}, true},
        {"a list that claims 4 billion items", {framed(bigEndian32(0xFFFFFFFFu))}, false, {}, true},
        {"a type the protocol does not carry", {framed(userType)}, false, {}, true},
        {"a date", {framed(payloadOf({QStringLiteral("x"), QDateTime::fromSecsSinceEpoch(0)}))}, false, {}, true},
        {"one level deeper than the limit", {framed(payloadOf(nestedMessage(WebHostChannel::kMaxNesting + 1)))}, false,
            {}, true},
        {"lists nested 100,000 deep", {framed(nestedPayload(100000))}, false, {}, true},
        {"bytes after the list", {framed(payloadOf(first) + "x")}, false, {}, true},
        {"an empty message", {framed(payloadOf({}))}, false, {}, true},
        {"good frames before a bad one", {one + two + framed("bad")}, false, {first, second}, true},
        {"the peer closes mid-frame", {one + two.left(7)}, true, {first}, true},
        {"the peer closes between frames", {one}, true, {first}, true},
    };
    for (const auto& c : cases) {
        // A new pair for each case, as a lost channel could not serve the next one.
        Peer peer;
        ASSERT_TRUE(peer.channel) << c.name;
        for (const QByteArray& piece : c.pieces)
            peer.write(piece);
        if (c.closeAfter)
            peer.close();
        EXPECT_EQ(peer.received.size(), c.delivered.size()) << c.name;
        // With both ends given, std::equal also compares the lengths and does not run past the
        // shorter list.
        EXPECT_TRUE(std::equal(peer.received.begin(), peer.received.end(), c.delivered.begin(), c.delivered.end()))
            << c.name;
        EXPECT_EQ(peer.channel->isOpen(), !c.lost) << c.name;
        EXPECT_EQ(peer.disconnects, c.lost ? 1 : 0) << c.name;
    }
}

// Everything the protocol sends crosses as it was sent (the check reads Qt's own layout of it),
// and what the other end would refuse is not sent at all: the channel stays open.
TEST(WebHostChannel, SendsWhatThePeerTakesAndNothingElse)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    WebHostChannel sender(fds[0]);
    WebHostChannel receiver(fds[1]);
    std::vector<QVariantList> received;
    QObject::connect(
        &receiver, &WebHostChannel::messageReceived, [&](const QVariantList& m) { received.push_back(m); });

    // The byte array states its length because its leading zero would end a C string at once.
    const QVariantList everyKind{QStringLiteral("all"), 7, 7u, qlonglong(-7), qulonglong(7), 0.5, true,
        QUrl(QStringLiteral("https://virelle.invalid/a?b=c")), QByteArray("\0bytes", 6), QByteArray(), QString(),
        QVariant(), QVariant::fromValue(nullptr), QChar(u'z'), QStringList{QStringLiteral("a"), QString()},
        QVariantList{QVariantList{QStringLiteral("script"), 1, false}},
        QVariantMap{{QStringLiteral("command"), QStringLiteral("isAppInstalled")}, {QStringLiteral("n"), 2}},
        QVariantHash{{QStringLiteral("k"), QVariantList{}}}};
    const QVariantList tooDeep = nestedMessage(WebHostChannel::kMaxNesting + 1);
    const QVariantList otherKind{QStringLiteral("result"), 1, QDateTime::fromSecsSinceEpoch(0)};
    const QVariantList last{QStringLiteral("finished"), 1, true};
    // The two refused messages go between two good ones, so the arrival of last also shows that
    // the sender carried on after them.
    for (const QVariantList& message : {everyKind, tooDeep, otherKind, last})
        sender.send(message);
    const QDeadlineTimer deadline(30000);
    while (received.size() < 2 && receiver.isOpen() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Two messages end the wait above; these extra turns let a third one show up before the count
    // is checked.
    Peer::settle();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], everyKind);
    // Positions count from 0, so a value inserted earlier in everyKind shifts 14 and 17. The type
    // ids show whether the string list and the hash kept their own types.
    EXPECT_EQ(received[0].value(14).typeId(), QMetaType::QStringList);
    EXPECT_EQ(received[0].value(17).typeId(), QMetaType::QVariantHash);
    EXPECT_EQ(received[1], last);
    EXPECT_TRUE(sender.isOpen());
    EXPECT_TRUE(receiver.isOpen());
}
