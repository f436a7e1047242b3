/*
 * Plays the desktop portal on the session bus with PortalStub and checks that AppearanceMonitor
 * follows its colour scheme. The first test covers an answered question and a later change signal,
 * the second an answer that arrives late. Both put the stub on the bus, claim the portal's name
 * and give it back at the end, and both skip when there is no bus or the name is taken.
 */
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
    // The object is registered before the name is claimed, so that a caller who finds the name
    // also finds the object.
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &stub, QDBusConnection::ExportAllSlots));
    if (!claimPortalName(bus))
        GTEST_SKIP() << "a portal already runs on this bus";
    // An override would take the place of the desktop's setting, so it is cleared first.
    Appearance::setOverrideForTesting(std::nullopt);
    auto& monitor = AppearanceMonitor::instance();
    monitor.reloadFromDesktop();
    // qWaitFor keeps the event loop running while it waits; the D-Bus messages need that to be
    // delivered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.appearance().isDark(); }, 3000)) << "1 = prefers dark";

    int changes = 0;
    // The stub is the context object, so the connection ends with it and the lambda cannot run
    // after the test.
    QObject::connect(&monitor, &AppearanceMonitor::appearanceChanged, &stub, [&] { ++changes; });
    QDBusMessage signal = QDBusMessage::createSignal(
        "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
    // The arguments are namespace, key and value; the value is an unsigned number wrapped in a
    // D-Bus variant.
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(2u)));
    ASSERT_TRUE(bus.send(signal));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes > 0; }, 3000));
    EXPECT_FALSE(Appearance::application().isDark()) << "2 = prefers light";

    // Frees the name, so that the next test can claim it on its own connection.
    bus.unregisterService("org.freedesktop.portal.Desktop");
    bus.unregisterObject("/org/freedesktop/portal/desktop");
}

// At the first start of a session the portal may take a while to answer: the program starts
// with the palette's look and takes the portal's answer when it comes.
TEST(AppearancePortal, StartsWithoutWaitingForAPortalThatIsStillStarting)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    QDBusConnection portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    PortalStub stub;
    stub.holdAnswers = true;
    ASSERT_TRUE(portalBus.registerObject("/org/freedesktop/portal/desktop", &stub, QDBusConnection::ExportAllSlots));
    if (!claimPortalName(portalBus))
        GTEST_SKIP() << "a portal already runs on this bus";
    Appearance::setOverrideForTesting(std::nullopt);

    auto& monitor = AppearanceMonitor::instance(); // asks the portal
    EXPECT_FALSE(monitor.appearance().isDark()) << "the palette's look until the portal answers";
    // Waits until the question is held by the stub. Only then does the check below show that an
    // open question leaves the look unchanged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.heldCount() > 0; }, 5000)) << "the question reached the portal";
    EXPECT_FALSE(monitor.appearance().isDark());

    stub.answerHeld(portalBus);
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.appearance().isDark(); }, 5000)) << "the late answer is taken";

    portalBus.unregisterService("org.freedesktop.portal.Desktop");
    portalBus.unregisterObject("/org/freedesktop/portal/desktop");
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

} // namespace
