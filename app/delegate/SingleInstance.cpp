/*
 * Keeps one copy of the program per session by owning a D-Bus name equal to the bundle identifier.
 * A new copy tries to take the name; if another copy holds it, the new one posts a notice that
 * makes the owner run its callback, and reports HandedOff. The owner is recognised by asking the
 * object it exports for its identifier. Without a bus, or with the name held by something else,
 * the outcome says so and no claim is made.
 */
#include "app/delegate/SingleInstance.h"

#include "platform/core/DistributedNotificationCenter.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QLoggingCategory>

namespace app {

Q_LOGGING_CATEGORY(lcSingleInstance, "virelle.instance")

SingleInstance::SingleInstance(
    QDBusConnection bus, QString bundleIdentifier, std::function<void()> onAnotherCopyLaunched, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_bundleIdentifier(std::move(bundleIdentifier)),
      m_onAnotherCopyLaunched(std::move(onAnotherCopyLaunched))
{
    // Without a connected bus the centre stays null, which is why its later uses test for it.
    if (m_bus.isConnected())
        m_center = std::make_unique<platform::DistributedNotificationCenter>(m_bus);
}

SingleInstance::~SingleInstance()
{
    release();
}

SingleInstance::Outcome SingleInstance::claimOrHandOff()
{
    // A repeated call while the name is held changes nothing and reports the claim again.
    if (m_claimed)
        return Outcome::Claimed;
    if (!m_bus.isConnected() || !m_bus.interface() || m_bundleIdentifier.isEmpty()) {
        qCWarning(lcSingleInstance) << "no session bus: the single-copy check is skipped";
        return Outcome::NoBus;
    }
    // The owner may be quitting (a relaunch): a name freed meanwhile is taken on the next try.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (tryClaim()) {
            observe();
            return Outcome::Claimed;
        }
        // The name was taken at the attempt but is free now, so its owner has just left; the next
        // round tries at once. After three such rounds the loop ends unclaimed.
        if (!m_bus.interface()->isServiceRegistered(m_bundleIdentifier))
            continue;
        // Holding the name is not proof enough: a program that does not answer as a copy of this
        // one gets no notice, and this copy is not told to hand off.
        if (!ownerIsOurs()) {
            const QDBusReply<uint> pid = m_bus.interface()->servicePid(m_bundleIdentifier);
            qCWarning(lcSingleInstance).nospace()
                << "the bus name " << m_bundleIdentifier << " is held by another program (pid "
                << (pid.isValid() ? QString::number(pid.value()) : QStringLiteral("unknown"))
                << "); running without the single-copy claim";
            return Outcome::HeldByOtherProgram;
        }
        qCInfo(lcSingleInstance) << "another copy is running: showing its panel and quitting";
        // The identifier is posted as the notice's object, which the owner's handler compares with
        // its own.
        if (m_center)
            m_center->post(appCopyHaveJustTriedToLaunchNotificatioName(), m_bundleIdentifier);
        // The signal must leave before this copy quits.
        m_bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                       QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.Peer"),
                       QStringLiteral("Ping")),
            QDBus::Block, 2000);
        return Outcome::HandedOff;
    }
    qCWarning(lcSingleInstance) << "the bus name" << m_bundleIdentifier << "could not be taken; running unclaimed";
    return Outcome::HeldByOtherProgram;
}

bool SingleInstance::tryClaim()
{
    // The answering object goes up before the name, so whoever finds the name finds it too.
    if (!m_objectRegistered)
        m_objectRegistered = m_bus.registerObject(QString::fromLatin1(kObjectPath), QString::fromLatin1(kInterface),
            this, QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableInvokables);
    // DontQueueService makes a taken name fail at once instead of lining this copy up for it.
    // DontAllowReplacement keeps a later copy from taking the name away.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_bus.interface()->registerService(
        m_bundleIdentifier, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    m_claimed = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    return m_claimed;
}

// An error, a reply of another shape or no answer within three seconds all count as not ours.
bool SingleInstance::ownerIsOurs() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_bundleIdentifier, QString::fromLatin1(kObjectPath),
        QString::fromLatin1(kInterface), QStringLiteral("BundleIdentifier"));
    // Events run meanwhile, so an owner in this process (tests) can answer as well.
    const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, 3000);
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1
        && reply.arguments().first().toString() == m_bundleIdentifier;
}

void SingleInstance::observe()
{
    // Observing starts once per object: release() leaves the observer in place, so a second one
    // after a new claim would run the callback twice for each notice.
    if (m_observing || !m_center)
        return;
    m_observing = true;
    // Interface and member are the centre's; name and object must match exactly. The handler
    // only shows the panel, whoever on the user's bus sent the notice.
    m_center->addObserver(appCopyHaveJustTriedToLaunchNotificatioName(), m_bundleIdentifier,
        [this](const QString& name, const QString& object) {
            if (name != appCopyHaveJustTriedToLaunchNotificatioName() || object != m_bundleIdentifier)
                return;
            // After release() the observer still hears notices, but this copy no longer answers
            // for the name.
            if (m_claimed && m_onAnotherCopyLaunched)
                m_onAnotherCopyLaunched();
        });
}

// May be called more than once; the destructor calls it again after an explicit release. The
// exported object and the observer stay, ready for a later claim.
void SingleInstance::release()
{
    if (!m_claimed)
        return;
    m_claimed = false;
    if (m_bus.isConnected() && m_bus.interface())
        m_bus.interface()->unregisterService(m_bundleIdentifier);
}

} // namespace app
