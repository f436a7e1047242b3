#include "platform/core/DistributedNotificationCenter.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QLoggingCategory>

#include <algorithm>

namespace platform {

struct DistributedNotificationCenter::Registration {
    QString name;
    QString object;
    Block block;
    bool alive = true;
};

DistributedNotificationCenter::DistributedNotificationCenter(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // Any sender on the user's own session bus is accepted: the bus is per user.
    m_connected = m_bus.connect(QString(), QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface),
        QString::fromLatin1(kSignal), this, SLOT(onSignal(QString, QString)));
    if (!m_connected)
        qWarning("DistributedNotificationCenter: cannot subscribe: %s", qPrintable(m_bus.lastError().message()));
}

DistributedNotificationCenter::~DistributedNotificationCenter()
{
    if (m_connected)
        m_bus.disconnect(QString(), QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface),
            QString::fromLatin1(kSignal), this, SLOT(onSignal(QString, QString)));
}

DistributedNotificationCenter& DistributedNotificationCenter::defaultCenter()
{
    static auto* center = new DistributedNotificationCenter(QDBusConnection::sessionBus());
    return *center;
}

bool DistributedNotificationCenter::isAvailable() const
{
    return m_bus.isConnected() && m_connected;
}

ObserverToken DistributedNotificationCenter::addObserver(const QString& name, const QString& object, Block block)
{
    auto r = std::make_shared<Registration>();
    r->name = name;
    r->object = object;
    r->block = std::move(block);
    m_registrations.push_back(r);
    return ObserverToken(r);
}

void DistributedNotificationCenter::removeObserver(const ObserverToken& token)
{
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
    return m_bus.send(signal);
}

void DistributedNotificationCenter::onSignal(const QString& name, const QString& object)
{
    // Copy first: an observer may add or remove observers.
    const auto registrations = m_registrations;
    for (const auto& r : registrations) {
        if (!r->alive)
            continue;
        if ((r->name.isEmpty() || r->name == name) && (r->object.isEmpty() || r->object == object))
            r->block(name, object);
    }
}

} // namespace platform
