#include "diskusage/handoff/StartScanningInLaunchedAppManager.h"

#include "diskusage/handoff/SiblingRegistry.h"
#include "foundation/logging/Logger.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QDBusConnectionInterface>

#include <algorithm>

using namespace foundation;

namespace diskusage {

StartScanningInLaunchedAppManager::StartScanningInLaunchedAppManager(
    QDBusConnection bus, platform::dispatch::Queue& timers, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_timers(timers)
{
    if (m_bus.isConnected()) {
        m_connected = m_bus.connect(QString(), QLatin1String(kObjectPath), QLatin1String(kInterface),
            QLatin1String(kSignal), this, SLOT(onNotification(QString, QString, QDBusMessage)));
    }
}

StartScanningInLaunchedAppManager::~StartScanningInLaunchedAppManager()
{
    *m_alive = false;
    for (auto& r : m_registrations) {
        if (r->expiry)
            r->expiry->cancel();
    }
    if (m_connected) {
        m_bus.disconnect(QString(), QLatin1String(kObjectPath), QLatin1String(kInterface), QLatin1String(kSignal), this,
            SLOT(onNotification(QString, QString, QDBusMessage)));
    }
}

StartScanningInLaunchedAppManager& StartScanningInLaunchedAppManager::shared()
{
    static auto* manager
        = new StartScanningInLaunchedAppManager(QDBusConnection::sessionBus(), platform::dispatch::main());
    return *manager;
}

void StartScanningInLaunchedAppManager::listen(
    double seconds, const QString& name, const QString& object, const QString& expectedOwner)
{
    auto registration = std::make_shared<Registration>(Registration{name, object, expectedOwner, nullptr});
    m_registrations.push_back(registration);
    std::weak_ptr<bool> alive = m_alive;
    std::weak_ptr<Registration> weak = registration;
    // Each window's end removes only its own registration.
    registration->expiry = m_timers.after(seconds, [this, alive, weak] {
        const auto live = alive.lock();
        const auto r = weak.lock();
        if (live && *live && r)
            removeRegistration(r);
    });
}

void StartScanningInLaunchedAppManager::removeRegistration(const std::shared_ptr<Registration>& registration)
{
    if (registration->expiry)
        registration->expiry->cancel();
    m_registrations.erase(
        std::remove(m_registrations.begin(), m_registrations.end(), registration), m_registrations.end());
}

bool StartScanningInLaunchedAppManager::post(const QString& name, const QString& object, const QString& destination)
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage signal = destination.isEmpty()
        ? QDBusMessage::createSignal(QLatin1String(kObjectPath), QLatin1String(kInterface), QLatin1String(kSignal))
        : QDBusMessage::createTargetedSignal(
            destination, QLatin1String(kObjectPath), QLatin1String(kInterface), QLatin1String(kSignal));
    signal << name << object;
    return m_bus.send(signal);
}

void StartScanningInLaunchedAppManager::subscribeToLaunchedAppDidFinishLaunchingForDuration(
    double seconds, const QString& scanIdentifier, const QString& siblingBusName)
{
    if (scanIdentifier.isEmpty() || siblingBusName.isEmpty())
        return;
    listen(seconds, QLatin1String(kDidFinishLaunching), scanIdentifier, siblingBusName);
}

void StartScanningInLaunchedAppManager::appWithTypeDidFinishLaunching(int type, const QString& launcherBusName)
{
    m_launchedAppType = type;
    const QString identifier = SiblingRegistry::startScanningIdentifierWithType(type);
    if (identifier.isEmpty())
        return;
    subscribeToStartScanningForDuration(kWindowSeconds, launcherBusName);
    post(QLatin1String(kDidFinishLaunching), identifier);
}

void StartScanningInLaunchedAppManager::subscribeToStartScanningForDuration(
    double seconds, const QString& launcherBusName)
{
    const QString identifier = SiblingRegistry::startScanningIdentifierWithType(m_launchedAppType);
    if (identifier.isEmpty() || launcherBusName.isEmpty())
        return;
    listen(seconds, QLatin1String(kAskToStartScanning), identifier, launcherBusName);
}

void StartScanningInLaunchedAppManager::onNotification(
    const QString& name, const QString& object, const QDBusMessage& message)
{
    auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
        [&](const auto& r) { return r->name == name && r->object == object; });
    if (it == m_registrations.end())
        return;
    const std::shared_ptr<Registration> registration = *it;
    // The sender must be the one connection that owns the expected name right now.
    const QDBusReply<QString> owner = m_bus.interface()->serviceOwner(registration->expectedOwner);
    if (!owner.isValid() || owner.value().isEmpty() || owner.value() != message.service()) {
        ++m_refused;
        Logger::shared().warning(QStringLiteral("DiskUsage"),
            QStringLiteral("ignored %1 from %2: not the owner of %3")
                .arg(name, message.service(), registration->expectedOwner));
        return;
    }
    removeRegistration(registration);
    if (name == QLatin1String(kDidFinishLaunching)) {
        post(QLatin1String(kAskToStartScanning), object, message.service());
    } else if (m_startScaningBlock) {
        m_startScaningBlock();
    }
}

} // namespace diskusage
