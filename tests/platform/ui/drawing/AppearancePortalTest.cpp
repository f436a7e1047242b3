#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include "platform/ui/drawing/Appearance.h"
#include "tests/platform/ui/PortalStub.h"

using namespace ui;

namespace {

TEST(AppearancePortal, FollowsTheColorSchemeSetting)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    PortalStub stub;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &stub, QDBusConnection::ExportAllSlots));
    if (!bus.registerService("org.freedesktop.portal.Desktop"))
        GTEST_SKIP() << "a portal already runs on this bus";
    Appearance::setOverrideForTesting(std::nullopt);
    auto& monitor = AppearanceMonitor::instance();
    monitor.reloadFromDesktop();
    EXPECT_TRUE(monitor.appearance().isDark()) << "1 = prefers dark";

    int changes = 0;
    QObject::connect(&monitor, &AppearanceMonitor::appearanceChanged, &stub, [&] { ++changes; });
    QDBusMessage signal = QDBusMessage::createSignal(
        "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(2u)));
    ASSERT_TRUE(bus.send(signal));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes > 0; }, 3000));
    EXPECT_FALSE(Appearance::application().isDark()) << "2 = prefers light";

    bus.unregisterService("org.freedesktop.portal.Desktop");
    bus.unregisterObject("/org/freedesktop/portal/desktop");
}

} // namespace
