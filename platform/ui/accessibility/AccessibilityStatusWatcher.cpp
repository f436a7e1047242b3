/*
 * Keeps a local copy of the desktop's screen-reader flag. The constructor subscribes to property
 * changes on the session bus and then reads the current value once; later signals overwrite the
 * copy. Without a session bus, or when the first read fails and no signal comes, the flag stays
 * false.
 */
#include "platform/ui/accessibility/AccessibilityStatusWatcher.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>

namespace ui {

namespace {
const char* service = "org.a11y.Bus";
const char* path = "/org/a11y/bus";
const char* statusInterface = "org.a11y.Status";
} // namespace

AccessibilityStatusWatcher& AccessibilityStatusWatcher::shared()
{
    static AccessibilityStatusWatcher* instance = new AccessibilityStatusWatcher();
    return *instance;
}

AccessibilityStatusWatcher::AccessibilityStatusWatcher()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribing comes before the read, so a change that lands between the two still arrives as a
    // signal.
    bus.connect(QString::fromLatin1(service), QString::fromLatin1(path),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    QDBusInterface props(QString::fromLatin1(service), QString::fromLatin1(path),
        QStringLiteral("org.freedesktop.DBus.Properties"), bus);
    // The Get below blocks its caller; this caps that wait at 500 ms.
    props.setTimeout(500);
    QDBusReply<QDBusVariant> reply = props.call(
        QStringLiteral("Get"), QString::fromLatin1(statusInterface), QStringLiteral("ScreenReaderEnabled"));
    if (reply.isValid())
        m_enabled = reply.value().variant().toBool();
}

void AccessibilityStatusWatcher::propertiesChanged(
    const QString& interface, const QVariantMap& changed, const QStringList&)
{
    // The subscription covers the whole object path, so changes to its other interfaces arrive
    // here too.
    if (interface != QLatin1String(statusInterface))
        return;
    auto it = changed.find(QStringLiteral("ScreenReaderEnabled"));
    if (it != changed.end())
        m_enabled = it->toBool();
}

} // namespace ui
