#include "platform/web/WebHostChannel.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QPointer>
#include <QSocketNotifier>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ui {

namespace {

// A page's HTML is the largest message; anything bigger is not ours.
constexpr quint32 kMaxMessageBytes = 64u << 20;

// Walks a frame's type tags and lengths as QDataStream (Qt 6.4 format) lays out a variant list,
// building nothing, so that Qt's reader, which recurses per level and reserves what a count
// claims, only sees frames that fit. Every count is paid for with bytes before it is believed.
class FrameCheck {
public:
    explicit FrameCheck(const QByteArray& frame)
        : m_at(reinterpret_cast<const uchar*>(frame.constData())), m_left(frame.size())
    {
    }

    bool isOneMessage() { return list(1) && m_left == 0; }

private:
    bool skip(qsizetype n)
    {
        if (m_left < n)
            return false;
        m_at += n;
        m_left -= n;
        return true;
    }
    bool count(quint32& n)
    {
        if (m_left < 4)
            return false;
        n = qFromBigEndian<quint32>(m_at);
        return skip(4);
    }
    // QString (UTF-16, so an even length) and QByteArray; all ones is the null one.
    bool bytes(bool utf16)
    {
        quint32 n = 0;
        if (!count(n))
            return false;
        if (n == 0xFFFFFFFFu)
            return true;
        return !(utf16 && (n & 1)) && skip(qsizetype(n));
    }
    bool list(int depth)
    {
        quint32 n = 0;
        if (depth > WebHostChannel::kMaxNesting || !count(n))
            return false;
        for (quint32 i = 0; i < n; ++i)
            if (!variant(depth))
                return false;
        return true;
    }
    bool map(int depth)
    {
        quint32 n = 0;
        if (depth > WebHostChannel::kMaxNesting || !count(n))
            return false;
        for (quint32 i = 0; i < n; ++i)
            if (!bytes(true) || !variant(depth))
                return false;
        return true;
    }
    // A variant: its type, its null flag, then its value.
    bool variant(int depth)
    {
        quint32 type = 0;
        if (!count(type) || !skip(1))
            return false;
        switch (type) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            return true;
        case QMetaType::Bool:
            return skip(1);
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return skip(8);
        case QMetaType::QString:
            return bytes(true);
        case QMetaType::QByteArray:
        case QMetaType::QUrl: // its encoded form
            return bytes(false);
        case QMetaType::QStringList: {
            quint32 n = 0;
            if (!count(n))
                return false;
            for (quint32 i = 0; i < n; ++i)
                if (!bytes(true))
                    return false;
            return true;
        }
        case QMetaType::QVariantList:
            return list(depth + 1);
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return map(depth + 1);
        default:
            return false;
        }
    }

    const uchar* m_at;
    qsizetype m_left;
};

} // namespace

WebHostChannel::WebHostChannel(int fd, QObject* parent) : QObject(parent), m_fd(fd)
{
    // A plain descriptor with notifiers: a socket class would bring Qt Network into the program.
    const int flags = ::fcntl(fd, F_GETFL);
    if (fd < 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        if (fd >= 0)
            ::close(fd);
        m_fd = -1;
        m_lost = true;
        return;
    }
    m_readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_readable, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    m_writable = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    m_writable->setEnabled(false);
    connect(m_writable, &QSocketNotifier::activated, this, [this] { flushOut(); });
}

WebHostChannel::~WebHostChannel()
{
    m_lost = true;
    shut();
}

bool WebHostChannel::isOpen() const
{
    return !m_lost && m_fd >= 0;
}

void WebHostChannel::send(const QVariantList& message)
{
    if (!isOpen())
        return;
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << message;
    }
    // The other end would take the channel for lost: a page's data too deep or of another kind.
    if (!FrameCheck(payload).isOneMessage() || payload.size() > qsizetype(kMaxMessageBytes)) {
        qWarning("WebHostChannel: a '%s' message is not sent: too large, too deeply nested, or of a type the "
                 "channel does not carry",
            qPrintable(message.value(0).toString()));
        return;
    }
    const quint32 size = qToBigEndian(quint32(payload.size()));
    m_out.append(reinterpret_cast<const char*>(&size), sizeof size);
    m_out.append(payload);
    flushOut();
}

void WebHostChannel::flushOut()
{
    while (!m_out.isEmpty() && m_fd >= 0) {
        const ssize_t n = ::send(m_fd, m_out.constData(), size_t(m_out.size()), MSG_NOSIGNAL);
        if (n > 0) {
            m_out.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            m_writable->setEnabled(true);
            return;
        }
        lost();
        return;
    }
    if (m_writable)
        m_writable->setEnabled(false);
}

void WebHostChannel::shut()
{
    if (m_readable)
        m_readable->setEnabled(false);
    if (m_writable)
        m_writable->setEnabled(false);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void WebHostChannel::readAvailable()
{
    bool ended = false;
    const size_t before = m_inbox.size();
    char chunk[65536];
    while (m_fd >= 0) {
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n > 0) {
            m_buffer.append(chunk, n);
            // Frame by frame as they come: what is kept stays within one frame and a chunk.
            if (!takeFrames()) {
                lost();
                return;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        ended = true; // the other end closed, or the socket failed
        break;
    }
    if (m_inbox.size() > before)
        dispatchLater();
    if (ended)
        lost();
}

bool WebHostChannel::takeFrames()
{
    // Whole frames leave the buffer's front at once at the end, not one by one: a burst of small
    // frames costs no copy of the rest per frame.
    qsizetype at = 0;
    bool ours = true;
    while (m_buffer.size() - at >= qsizetype(sizeof(quint32))) {
        const quint32 size = qFromBigEndian<quint32>(m_buffer.constData() + at);
        if (size > kMaxMessageBytes) {
            ours = false;
            break;
        }
        if (m_buffer.size() - at - qsizetype(sizeof(quint32)) < qsizetype(size))
            break;
        const QByteArray frame = QByteArray::fromRawData(m_buffer.constData() + at + sizeof(quint32), size);
        at += qsizetype(sizeof(quint32) + size);
        QVariantList message;
        if (FrameCheck(frame).isOneMessage()) {
            QDataStream in(frame);
            in.setVersion(QDataStream::Qt_6_4);
            in >> message;
            ours = in.status() == QDataStream::Ok && !message.isEmpty();
        } else {
            ours = false;
        }
        if (!ours)
            break;
        m_inbox.push_back(std::move(message));
    }
    m_buffer.remove(0, at);
    return ours;
}

std::optional<QVariantList> WebHostChannel::waitFor(
    const std::function<bool(const QVariantList&)>& wanted, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (auto it = m_inbox.begin(); it != m_inbox.end(); ++it) {
            if (wanted(*it)) {
                QVariantList found = std::move(*it);
                m_inbox.erase(it);
                return found;
            }
        }
        if (!isOpen() || deadline.hasExpired())
            return std::nullopt;
        pollfd p{m_fd, short(POLLIN | (m_out.isEmpty() ? 0 : POLLOUT)), 0};
        const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno != EINTR) {
            lost();
        } else if (ready > 0) {
            if (p.revents & POLLOUT)
                flushOut();
            if (p.revents & (POLLIN | POLLHUP | POLLERR))
                readAvailable();
        }
    }
}

void WebHostChannel::dispatchLater()
{
    if (m_dispatchQueued)
        return;
    m_dispatchQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { dispatch(); }, Qt::QueuedConnection);
}

void WebHostChannel::dispatch()
{
    m_dispatchQueued = false;
    // A receiver that waits inside its handler takes its answer itself; the rest come after.
    if (m_dispatching)
        return;
    m_dispatching = true;
    QPointer<WebHostChannel> self(this);
    while (self && !m_inbox.empty()) {
        const QVariantList message = std::move(m_inbox.front());
        m_inbox.pop_front();
        Q_EMIT messageReceived(message);
    }
    if (self)
        m_dispatching = false;
}

void WebHostChannel::close()
{
    // What is still queued goes out if the socket takes it now; the other end reads it before the end.
    flushOut();
    m_lost = true;
    shut();
}

void WebHostChannel::lost()
{
    if (m_lost)
        return;
    m_lost = true;
    shut();
    QPointer<WebHostChannel> self(this);
    // What came before the end still arrives first.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->dispatch();
            if (self)
                Q_EMIT self->disconnected();
        },
        Qt::QueuedConnection);
}

} // namespace ui
