/*
 * Sends notifications over D-Bus and keeps a list of the ones the server accepted. A delivery is
 * one asynchronous Notify call; its reply carries the server's id, and only then does the entry
 * join m_delivered, the delegate hear of it and the signal go out. The server's own signals come
 * back with that id, which is looked up in the list to report a click or drop a closed notice.
 * Name, icon and desktop entry are read at each delivery, so set them before the first one.
 */
#include "platform/desktop/UserNotificationCenter.h"

#include "platform/core/Bundle.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcUserNotifications, "virelle.notifications")

namespace platform {

namespace {
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The notification specification reserves this key for a click on the notification itself; the
// other key is our own choice.
const QString kDefaultAction = QStringLiteral("default");
const QString kActionButton = QStringLiteral("action");
} // namespace

UserNotificationCenter::UserNotificationCenter(QDBusConnection bus, QString service, QObject* parent)
    : QObject(parent),
      m_bus(std::move(bus)),
      m_service(std::move(service)),
      m_appName(QCoreApplication::applicationName())
{
    // The slots are connected by their signature strings, so their parameters must keep matching
    // the D-Bus arguments: a uint and a string, then two uints.
    if (m_bus.isConnected()) {
        m_bus.connect(
            m_service, kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        m_bus.connect(m_service, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
            SLOT(onNotificationClosed(uint, uint)));
    }
}

UserNotificationCenter::~UserNotificationCenter() = default;

UserNotificationCenter& UserNotificationCenter::defaultCenter()
{
    // Built once by the lambda and never deleted, so it takes no part in static destruction at
    // exit.
    static UserNotificationCenter* center = [] {
        auto* c = new UserNotificationCenter;
        const Bundle bundle = Bundle::main();
        const QString id = bundle.bundleIdentifier();
        const QString name = bundle.objectForInfoDictionaryKey(QStringLiteral("CFBundleName")).toString();
        if (!name.isEmpty())
            c->setApplicationName(name);
        if (!id.isEmpty()) {
            // Installed, the icon goes by the identifier, as does the desktop entry; run from the
            // bundle, by the bundle's own picture.
            c->setApplicationIcon(resolvedIcon(id, bundle.resourcePath() + QStringLiteral("/AppIcon.svg"),
                QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)));
            c->setDesktopEntry(id);
        }
        return c;
    }();
    return *center;
}

QString UserNotificationCenter::resolvedIcon(
    const QString& iconName, const QString& fallbackFile, const QStringList& dataDirs)
{
    // For the name "app" and the folder "/usr/share", a file
    // /usr/share/icons/hicolor/48x48/apps/app.png is enough to return the bare name. Only the
    // hicolor theme is searched, through each of its size folders.
    for (const QString& dir : dataDirs) {
        const QDir hicolor(dir + QStringLiteral("/icons/hicolor"));
        if (!hicolor.exists())
            continue;
        for (const QString& size : hicolor.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const char* ext : {".svg", ".png"})
                if (QFileInfo::exists(
                        hicolor.filePath(size + QStringLiteral("/apps/") + iconName + QLatin1String(ext))))
                    return iconName;
    }
    if (!fallbackFile.isEmpty() && QFileInfo(fallbackFile).isFile())
        return QFileInfo(fallbackFile).absoluteFilePath();
    return iconName;
}

bool UserNotificationCenter::isAvailable() const
{
    if (!m_bus.isConnected())
        return false;
    QDBusConnectionInterface* bus = m_bus.interface();
    // A server that is not running yet still counts when the bus is able to start it.
    if (bus->isServiceRegistered(m_service))
        return true;
    const auto names = bus->activatableServiceNames();
    return names.isValid() && names.value().contains(m_service);
}

int UserNotificationCenter::indexOfServerId(uint id) const
{
    for (int i = 0; i < m_delivered.size(); ++i)
        if (m_delivered[i].serverId == id)
            return i;
    return -1;
}

int UserNotificationCenter::indexOfIdentifier(const QString& identifier) const
{
    for (int i = 0; i < m_delivered.size(); ++i)
        if (m_delivered[i].identifier == identifier)
            return i;
    return -1;
}

void UserNotificationCenter::deliverNotification(UserNotification n)
{
    if (n.identifier.isEmpty())
        n.identifier = QStringLiteral("notification-%1").arg(m_nextLocalId++);
    if (!m_bus.isConnected()) {
        qCWarning(lcUserNotifications) << "no session bus; notification not shown:" << n.title;
        Q_EMIT deliveryFailed(n.identifier);
        return;
    }
    // Zero asks for a new notification; a known identifier sends the server id of its last
    // delivery, so that one is replaced.
    uint replaces = 0;
    if (const int i = indexOfIdentifier(n.identifier); i >= 0)
        replaces = m_delivered[i].serverId;

    // The subtitle has no field of its own in the call, so it becomes the first line of the body:
    // "Disk" and "90% full" give two lines, and either one alone gives just itself.
    QString body = n.informativeText;
    if (!n.subtitle.isEmpty())
        body = body.isEmpty() ? n.subtitle : n.subtitle + QLatin1Char('\n') + body;
    // The list alternates key and label, so entries must be added in pairs.
    QStringList actions{kDefaultAction, n.title};
    if (n.hasActionButton && !n.actionButtonTitle.isEmpty())
        actions << kActionButton << n.actionButtonTitle;
    QVariantMap hints;
    if (!m_desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), m_desktopEntry);
    if (!n.category.isEmpty())
        hints.insert(QStringLiteral("category"), n.category);

    QDBusMessage call = QDBusMessage::createMethodCall(m_service, kPath, kInterface, QStringLiteral("Notify"));
    // Order and types must match the Notify signature; the closing -1 leaves the display time to
    // the server.
    call << m_appName << replaces << m_appIcon << n.title << body << actions << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The lambda holds its own copy of n, because the parameter is gone when the reply arrives; it
    // is mutable so that the copy can take the server's results. The watcher is released with
    // deleteLater since its own signal is still being emitted.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, n, watcher]() mutable {
        watcher->deleteLater();
        QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcUserNotifications) << "notification not shown:" << reply.error().message();
            Q_EMIT deliveryFailed(n.identifier);
            return;
        }
        n.serverId = reply.value();
        n.presented = true;
        n.deliveryDate = QDateTime::currentDateTime();
        // Looked up afresh, as the list may have changed while the call was pending. The entry is
        // stored before the delegate and the signal run, so both already find it in
        // deliveredNotifications().
        if (const int i = indexOfIdentifier(n.identifier); i >= 0)
            m_delivered[i] = n;
        else
            m_delivered.append(n);
        if (m_delegate)
            m_delegate->didDeliverNotification(*this, n);
        Q_EMIT notificationDelivered(n.identifier);
    });
}

void UserNotificationCenter::removeDeliveredNotification(const UserNotification& notification)
{
    // A server id names one shown notice exactly; the identifier serves for a notification the
    // caller built without one.
    const int i
        = notification.serverId ? indexOfServerId(notification.serverId) : indexOfIdentifier(notification.identifier);
    if (i < 0)
        return;
    // Take the id before removing: the argument may be a reference into this very list, as it is
    // from removeAllDeliveredNotifications(), and must not be read after removeAt.
    const uint id = m_delivered[i].serverId;
    m_delivered.removeAt(i);
    if (m_bus.isConnected()) {
        QDBusMessage call
            = QDBusMessage::createMethodCall(m_service, kPath, kInterface, QStringLiteral("CloseNotification"));
        call << id;
        m_bus.asyncCall(call);
    }
}

void UserNotificationCenter::removeAllDeliveredNotifications()
{
    // Ends because every round finds and removes an entry, whether or not the bus is connected.
    while (!m_delivered.isEmpty())
        removeDeliveredNotification(m_delivered.first());
}

void UserNotificationCenter::onActionInvoked(uint id, const QString& actionKey)
{
    // Ids that are not in the list, such as those of another program's notices, are ignored.
    const int i = indexOfServerId(id);
    if (i < 0)
        return;
    // The activation type is set on a copy, so the stored entry keeps None. Any key other than the
    // button's counts as a click on the contents.
    UserNotification n = m_delivered[i];
    n.activationType = actionKey == kActionButton ? UserNotificationActivationType::ActionButtonClicked
                                                  : UserNotificationActivationType::ContentsClicked;
    if (m_delegate)
        m_delegate->didActivateNotification(*this, n);
}

void UserNotificationCenter::onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason);
    // After our own CloseNotification the entry is already gone, and the server's signal changes
    // nothing here.
    if (const int i = indexOfServerId(id); i >= 0)
        m_delivered.removeAt(i);
}

} // namespace platform
