/*
 * Runs UserNotificationCenter against a stub that takes a service name on the session bus over a
 * second connection of the same process. A notice goes out as a Notify call; the stub records the
 * arguments and answers with an id, which ties later signals and close calls to that notice. Calls
 * and signals need the event loop, so the tests wait for a count to change before they read the
 * records. The icon test needs no bus and resolves names against a temporary directory tree.
 */
#include <gtest/gtest.h>

#include "platform/desktop/UserNotificationCenter.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the desktop's notification service, on a connection of its own.
class NotificationsStub : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Notify fills this by position, and the order here is not that of the D-Bus arguments: a
    // field moved here must move in Notify too.
    struct Call {
        QString appName, summary, body;
        uint replaces = 0;
        QStringList actions;
        QString icon;
        QVariantMap hints;
    };

    explicit NotificationsStub(const QString& service)
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("notifications-stub")))
    {
        // The checks stop at the first failure. The object is exported before the name is claimed,
        // so whoever sees the name finds Notify behind it. If the name already has another owner,
        // registered stays false and the tests end at their assertion on it.
        registered = bus.isConnected()
            && bus.registerObject(
                QStringLiteral("/org/freedesktop/Notifications"), this, QDBusConnection::ExportAllSlots)
            && bus.registerService(service);
    }
    // Qt keeps the connection under its name until it is dropped here; it closes, and frees the
    // service name, once the bus member is gone too. The next test's stub can then claim the name
    // again.
    ~NotificationsStub() override { QDBusConnection::disconnectFromBus(QStringLiteral("notifications-stub")); }

    // Sends the signal a desktop sends when the user picks an action. The id goes out unchecked,
    // so a test can also name a notice that was never shown.
    void invoke(uint id, const QString& key)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << key;
        bus.send(signal);
    }

    QDBusConnection bus;
    bool registered = false;
    QList<Call> calls;
    QList<uint> closed;
    uint nextId = 41;

public Q_SLOTS:
    // Name and argument types make up the D-Bus method that callers reach, so both must stay as
    // the notification standard has them. The last argument, the timeout, is not recorded.
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int)
    {
        calls.append({appName, summary, body, replacesId, actions, icon, hints});
        // A replacement keeps the id it names. Otherwise the counter is raised first, so from a
        // start of 41 the first new notice gets 42; 0 means that nothing is replaced.
        return replacesId ? replacesId : ++nextId;
    }
    void CloseNotification(uint id) { closed << id; }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

struct Delegate : platform::UserNotificationCenterDelegate {
    QList<platform::UserNotification> activated;
    void didActivateNotification(platform::UserNotificationCenter&, const platform::UserNotification& n) override
    {
        // Stores a copy, so the tests can read it after the call has returned.
        activated << n;
    }
};

TEST(UserNotificationCenter, DeliveredToTheServiceAndActivationReturnsToTheDelegate)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    NotificationsStub stub(QStringLiteral("org.freedesktop.Notifications"));
    ASSERT_TRUE(stub.registered);
    platform::UserNotificationCenter center;
    center.setApplicationName("Virelle");
    Delegate delegate;
    center.setDelegate(&delegate);
    EXPECT_TRUE(center.isAvailable());

    platform::UserNotification n;
    n.identifier = "purge";
    n.title = "Virelle";
    n.informativeText = "1.2 GB of RAM have been cleaned just now.";
    n.userInfo = {{"need_open_link", "https://example.org/news"}};
    center.deliverNotification(n);
    ASSERT_TRUE(QTest::qWaitFor([&] { return center.deliveredNotifications().size() == 1; }, 5000));
    ASSERT_EQ(stub.calls.size(), 1);
    EXPECT_EQ(stub.calls[0].appName, "Virelle");
    EXPECT_EQ(stub.calls[0].summary, "Virelle");
    EXPECT_EQ(stub.calls[0].body, n.informativeText);
    EXPECT_TRUE(stub.calls[0].actions.contains("default"));
    // The id the stub answered with; the signal, the replacement and the close call below all have
    // to carry it.
    const uint id = center.deliveredNotifications().first().serverId;
    EXPECT_EQ(id, 42u);
    EXPECT_TRUE(stub.calls[0].icon.isEmpty());
    EXPECT_TRUE(stub.calls[0].hints.isEmpty()) << "no entry and no kind given, none said";

    stub.invoke(id, "default");
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.activated.size() == 1; }, 5000));
    EXPECT_EQ(delegate.activated[0].identifier, "purge");
    EXPECT_EQ(delegate.activated[0].userInfo.value("need_open_link").toString(), "https://example.org/news");
    EXPECT_EQ(delegate.activated[0].activationType, platform::UserNotificationActivationType::ContentsClicked);

    stub.invoke(999, "default"); // not ours: ignored
    // No count can show that nothing happened, so the loop runs for 50 ms to give the signal time
    // to arrive.
    QTest::qWait(50);
    EXPECT_EQ(delegate.activated.size(), 1);

    // The same identifier replaces the notice shown.
    center.deliverNotification(n);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.calls.size() == 2; }, 5000));
    // The second Notify carries the first one's id, 42, and the stub answers with 42 again, which
    // is why a single close call for that id is expected below.
    EXPECT_EQ(stub.calls[1].replaces, id);

    center.removeAllDeliveredNotifications();
    // The list is empty as soon as the call returns, while the close call may reach the stub only
    // later and is waited for.
    EXPECT_TRUE(center.deliveredNotifications().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.closed.size() == 1; }, 5000));
    EXPECT_EQ(stub.closed[0], id);
}

// The notice names the program's icon and desktop entry (both the bundle identifier in the
// program) and says what kind of notice it is, so desktops group and theme it.
TEST(UserNotificationCenter, NoticeNamesItsIconEntryAndKind)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    NotificationsStub stub(QStringLiteral("org.freedesktop.Notifications"));
    ASSERT_TRUE(stub.registered);
    platform::UserNotificationCenter center;
    center.setApplicationName("Virelle");
    center.setApplicationIcon("app.virelle.Virelle");
    center.setDesktopEntry("app.virelle.Virelle");
    platform::UserNotification n;
    n.identifier = "memory-cleaned";
    n.title = "Virelle";
    n.informativeText = "600 MB of RAM have been cleaned just now.";
    n.category = "x-virelle.memory";
    center.deliverNotification(n);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.calls.size() == 1; }, 5000));
    EXPECT_EQ(stub.calls[0].icon, "app.virelle.Virelle");
    EXPECT_EQ(stub.calls[0].hints.value("desktop-entry").toString(), "app.virelle.Virelle");
    EXPECT_EQ(stub.calls[0].hints.value("category").toString(), "x-virelle.memory");
}

TEST(UserNotificationCenter, WithoutAServiceIsUnavailableAndFailsDelivery)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    // Points the center at a name that no stub here registers, so the test holds even on a desktop
    // with a real notification service.
    platform::UserNotificationCenter center(
        QDBusConnection::sessionBus(), QStringLiteral("org.virelle.test.NoNotifications"));
    EXPECT_FALSE(center.isAvailable());
    QSignalSpy failed(&center, &platform::UserNotificationCenter::deliveryFailed);
    platform::UserNotification notification;
    notification.identifier = QStringLiteral("x");
    notification.title = QStringLiteral("Title");
    center.deliverNotification(notification);
    // The failure is told by a signal, and a notice that failed must not be listed as delivered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 1; }, 5000));
    EXPECT_TRUE(center.deliveredNotifications().isEmpty());
}

// Installed, the notice names the icon the theme has; run from the bundle (nothing installed), the
// bundle's picture by its absolute path, so the desktop's banner shows it either way.
TEST(UserNotificationCenter, TheIconResolvesInstalledAndFromTheBundle)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bundleIcon = dir.filePath("Virelle.app/Contents/Resources/AppIcon.svg");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(bundleIcon).path()));
    // Opening for writing creates the file and leaves it empty: the lookup has to go by its
    // presence, not by a readable picture.
    QFile(bundleIcon).open(QIODevice::WriteOnly);
    const QString installed = dir.filePath("share");
    const QString empty = dir.filePath("empty");
    ASSERT_TRUE(
        QDir().mkpath(installed + "/icons/hicolor/48x48/apps") && QDir().mkpath(empty + "/icons/hicolor/48x48"));
    QFile(installed + "/icons/hicolor/48x48/apps/app.virelle.Virelle.png").open(QIODevice::WriteOnly);
    const QString id = QStringLiteral("app.virelle.Virelle");
    // The first root has no icon, so the search must go on to the second. The bundle's picture
    // exists as well, and the installed icon wins over it.
    EXPECT_EQ(platform::UserNotificationCenter::resolvedIcon(id, bundleIcon, {empty, installed}), id);
    EXPECT_EQ(platform::UserNotificationCenter::resolvedIcon(id, bundleIcon, {empty}), bundleIcon);
    // With neither an installed icon nor a bundle file, the name comes back rather than a path to
    // nothing.
    EXPECT_EQ(platform::UserNotificationCenter::resolvedIcon(id, dir.filePath("missing.svg"), {empty}), id);
}

} // namespace

#include "NotificationTest.moc"
