#include "platform/web/WebHostChannel.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QtEndian>

#include <unistd.h>

namespace ui {

namespace {

// A page's HTML is the largest message; anything bigger is not ours.
constexpr quint32 kMaxMessageBytes = 64u << 20;

} // namespace

WebHostChannel::WebHostChannel(int fd, QObject* parent) : QObject(parent), m_socket(new QLocalSocket(this))
{
    if (!m_socket->setSocketDescriptor(fd)) {
        ::close(fd);
        m_lost = true;
        return;
    }
    connect(m_socket, &QLocalSocket::readyRead, this, [this] { readAvailable(); });
    connect(m_socket, &QLocalSocket::disconnected, this, [this] { lost(); });
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this] { lost(); });
}

WebHostChannel::~WebHostChannel()
{
    m_lost = true;
    m_socket->disconnect(this);
    m_socket->abort();
}

bool WebHostChannel::isOpen() const
{
    return !m_lost && m_socket->state() == QLocalSocket::ConnectedState;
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
    m_socket->write(reinterpret_cast<const char*>(&size), sizeof size);
    m_socket->write(payload);
    m_socket->flush();
}

void WebHostChannel::readAvailable()
{
    m_buffer += m_socket->readAll();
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
        if (m_socket->waitForReadyRead(int(deadline.remainingTime())))
            readAvailable();
        else if (m_socket->state() != QLocalSocket::ConnectedState)
            lost();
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
    m_lost = true;
    m_socket->disconnectFromServer();
    m_socket->abort();
}

void WebHostChannel::lost()
{
    if (m_lost)
        return;
    m_lost = true;
    m_socket->abort();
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
