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
    char chunk[65536];
    while (m_fd >= 0) {
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n > 0) {
            m_buffer.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        ended = true; // the other end closed, or the socket failed
        break;
    }
    const qsizetype before = qsizetype(m_inbox.size());
    while (m_buffer.size() >= qsizetype(sizeof(quint32))) {
        const quint32 size = qFromBigEndian<quint32>(m_buffer.constData());
        if (size > kMaxMessageBytes) {
            lost();
            return;
        }
        if (m_buffer.size() < qsizetype(sizeof(quint32) + size))
            break;
        QDataStream in(m_buffer.mid(sizeof(quint32), size));
        in.setVersion(QDataStream::Qt_6_4);
        QVariantList message;
        in >> message;
        m_buffer.remove(0, sizeof(quint32) + size);
        if (in.status() != QDataStream::Ok || message.isEmpty()) {
            lost();
            return;
        }
        m_inbox.push_back(std::move(message));
    }
    if (qsizetype(m_inbox.size()) > before)
        dispatchLater();
    if (ended)
        lost();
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
