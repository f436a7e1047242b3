/*
 * Carries named notices between processes as one D-Bus signal. The constructor subscribes
 * onSignal() to that signal from any sender and post() emits it, so filtering by name, object and
 * sender happens here, on receipt. Registrations sit in a vector without a lock, so adding,
 * removing and delivery belong on the thread that owns the object. Without a bus connection
 * observers can still be registered, but nothing reaches them.
 */
#include "platform/core/DistributedNotificationCenter.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

#include <algorithm>

namespace platform {

// Held by shared pointer in the list and in the copy that a delivery walks, so a block that
// removes its own observer is not destroyed while it runs.
struct DistributedNotificationCenter::Registration {
    QString name;
    QString object;
    QString senderBusName;
    Block block;
    // Cleared by removeObserver(), so that a delivery already under way skips the observer.
    bool alive = true;
};

DistributedNotificationCenter::DistributedNotificationCenter(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // Any sender on the user's own session bus is accepted: the bus is per user.
    m_connected = m_bus.connect(QString(), QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface),
        QString::fromLatin1(kSignal), this, SLOT(onSignal(QString, QString, QDBusMessage)));
    if (!m_connected)
        qWarning("DistributedNotificationCenter: cannot subscribe: %s", qPrintable(m_bus.lastError().message()));
}

DistributedNotificationCenter::~DistributedNotificationCenter()
{
    if (m_connected)
        m_bus.disconnect(QString(), QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface),
            QString::fromLatin1(kSignal), this, SLOT(onSignal(QString, QString, QDBusMessage)));
}

DistributedNotificationCenter& DistributedNotificationCenter::defaultCenter()
{
    // Created with new and not deleted, so its destructor does not run at exit.
    static auto* center = new DistributedNotificationCenter(QDBusConnection::sessionBus());
    return *center;
}

bool DistributedNotificationCenter::isAvailable() const
{
    return m_bus.isConnected() && m_connected;
}

ObserverToken DistributedNotificationCenter::addObserver(const QString& name, const QString& object, Block block)
{
    return addObserver(name, object, QString(), std::move(block));
}

ObserverToken DistributedNotificationCenter::addObserver(
    const QString& name, const QString& object, const QString& senderBusName, Block block)
{
    auto r = std::make_shared<Registration>();
    r->name = name;
    r->object = object;
    r->senderBusName = senderBusName;
    r->block = std::move(block);
    m_registrations.push_back(r);
    return ObserverToken(r);
}

void DistributedNotificationCenter::removeObserver(const ObserverToken& token)
{
    // Tokens match by identity, not by name and object; one that is not in the list is ignored.
    auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
        [&](const auto& r) { return r.get() == token.registration().get(); });
    if (it == m_registrations.end())
        return;
    (*it)->alive = false;
    m_registrations.erase(it);
}

bool DistributedNotificationCenter::post(const QString& name, const QString& object)
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface), QString::fromLatin1(kSignal));
    signal << name << object;
    // True does not mean that anyone listens or has received the notice.
    return m_bus.send(signal);
}

void DistributedNotificationCenter::onSignal(const QString& name, const QString& object, const QDBusMessage& message)
{
    // Copy first: an observer may add or remove observers.
    const auto registrations = m_registrations;
    // An observer added during this loop first hears the next signal.
    for (const auto& r : registrations) {
        if (!r->alive)
            continue;
        if ((!r->name.isEmpty() && r->name != name) || (!r->object.isEmpty() && r->object != object))
            continue;
        // Tested last, because it asks the bus daemon and waits for the reply.
        if (!r->senderBusName.isEmpty() && !sentByOwnerOf(r->senderBusName, message))
            continue;
        r->block(name, object);
    }
}

bool DistributedNotificationCenter::sentByOwnerOf(const QString& busName, const QDBusMessage& message) const
{
    // The sender is a unique name; compare it with whoever owns the well-known name now.
    QDBusConnectionInterface* bus = m_bus.interface();
    if (!bus || message.service().isEmpty())
        return false;
    const QDBusReply<QString> owner = bus->serviceOwner(busName);
    // If the name is owned by ":1.42", only a message from ":1.42" passes. A name without an owner
    // gives an invalid reply, hence false.
    return owner.isValid() && owner.value() == message.service();
}

} // namespace platform
