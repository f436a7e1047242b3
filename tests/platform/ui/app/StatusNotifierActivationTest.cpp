// The click position a status-notifier host sends is read by a hook into QtDBus's private
// message spy, declared by hand. A Qt update that stops calling it must fail here, by name.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "platform/ui/app/StatusNotifierActivation.h"

using namespace ui;

namespace {

TEST(StatusNotifierActivation, AHostsActivateIsSeenOnItsWayIn)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    StatusNotifierActivation::install();
    const quint64 before = StatusNotifierActivation::count();

    // A host of its own on a second connection calls the item, which answers nothing here.
    QDBusConnection host = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("host"));
    ASSERT_TRUE(host.isConnected());
    QDBusMessage call = QDBusMessage::createMethodCall(bus.baseService(), QStringLiteral("/StatusNotifierItem"),
        QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
    call << 612 << 7;
    host.asyncCall(call);
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusNotifierActivation::count() > before; }, 5000))
        << "QtDBus no longer calls the hook added with qDBusAddSpyHook: the host's click position is lost";
    ASSERT_TRUE(StatusNotifierActivation::lastPoint().has_value());
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_EQ(*StatusNotifierActivation::lastPoint(), QPoint(int(612 / ratio), int(7 / ratio)));
    QDBusConnection::disconnectFromBus(QStringLiteral("host"));
}

} // namespace
