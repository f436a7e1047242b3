#pragma once

#include <QDBusConnection>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace platform {

enum class UserNotificationActivationType { None = 0, ContentsClicked = 1, ActionButtonClicked = 2 };

// One user notification. `identifier` is ours: delivering another with the same identifier
// replaces the one shown.
struct UserNotification {
    QString identifier;
    QString title;
    QString subtitle;
    QString informativeText;
    QVariantMap userInfo;
    QString actionButtonTitle; // a second button when set
    bool hasActionButton = false;
    // The kind of notice ("category" hint), e.g. "x-virelle.memory"; none when empty.
    QString category;

    // Set by the centre.
    bool presented = false;
    QDateTime deliveryDate;
    UserNotificationActivationType activationType = UserNotificationActivationType::None;
    uint serverId = 0;
};

class UserNotificationCenter;

class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    virtual bool shouldPresentNotification(UserNotificationCenter&, const UserNotification&) { return true; }
    virtual void didDeliverNotification(UserNotificationCenter&, const UserNotification&) {}
    virtual void didActivateNotification(UserNotificationCenter&, const UserNotification&) {}
};

// User notifications through the desktop's org.freedesktop.Notifications service. Delivery is
// asynchronous; a notice that cannot be shown is logged and reported to no one.
class UserNotificationCenter : public QObject {
    Q_OBJECT
public:
    explicit UserNotificationCenter(QDBusConnection bus = QDBusConnection::sessionBus(),
        QString service = QStringLiteral("org.freedesktop.Notifications"), QObject* parent = nullptr);
    ~UserNotificationCenter() override;

    // On the session bus, named after the main bundle: its display name, and its identifier as
    // the icon and the desktop entry.
    static UserNotificationCenter& defaultCenter();

    // Not owned; must outlive the centre or be reset.
    void setDelegate(UserNotificationCenterDelegate* delegate) { m_delegate = delegate; }
    UserNotificationCenterDelegate* delegate() const { return m_delegate; }

    // The application name and icon the service shows.
    void setApplicationName(const QString& name) { m_appName = name; }
    void setApplicationIcon(const QString& iconName) { m_appIcon = iconName; }
    // What a notification names as its icon: `iconName` where an icon theme under one of
    // `dataDirs` has it (installed), else the picture file `fallbackFile` where that exists (run
    // from the bundle), else the name.
    static QString resolvedIcon(const QString& iconName, const QString& fallbackFile, const QStringList& dataDirs);
    void setDesktopEntry(const QString& desktopId) { m_desktopEntry = desktopId; }

    // A notification service is on the bus (or can be started by it).
    bool isAvailable() const;

    void deliverNotification(UserNotification notification);
    QList<UserNotification> deliveredNotifications() const { return m_delivered; }
    void removeDeliveredNotification(const UserNotification& notification);
    void removeAllDeliveredNotifications();

Q_SIGNALS:
    void notificationDelivered(const QString& identifier);
    void deliveryFailed(const QString& identifier);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    int indexOfServerId(uint id) const;
    int indexOfIdentifier(const QString& identifier) const;

    QDBusConnection m_bus;
    QString m_service;
    QString m_appName;
    QString m_appIcon;
    QString m_desktopEntry;
    UserNotificationCenterDelegate* m_delegate = nullptr;
    QList<UserNotification> m_delivered;
    quint64 m_nextLocalId = 1;
};

} // namespace platform
