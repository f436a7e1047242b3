#include "diskusage/handoff/SiblingRegistry.h"
#include "diskusage/handoff/StartScanningInLaunchedAppManager.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Manager = StartScanningInLaunchedAppManager;

// Per process: test cases of one run share the session bus and run side by side.
const QString kLauncherName = QStringLiteral("app.virelle.test.Launcher.p%1").arg(QCoreApplication::applicationPid());
const QString kSiblingName = QStringLiteral("app.virelle.test.Sibling.p%1").arg(QCoreApplication::applicationPid());

// Three connections to the session bus of the test run: this application, the sibling and a
// stranger. Each owns a unique name of its own.
struct Bus {
    QDBusConnection launcher = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("launcher"));
    QDBusConnection sibling = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("sibling"));
    QDBusConnection stranger = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
    bool ok = false;

    Bus()
    {
        ok = launcher.isConnected() && sibling.isConnected() && stranger.isConnected()
            && launcher.registerService(kLauncherName) && sibling.registerService(kSiblingName);
    }
    ~Bus()
    {
        launcher.unregisterService(kLauncherName);
        sibling.unregisterService(kSiblingName);
        QDBusConnection::disconnectFromBus(QStringLiteral("launcher"));
        QDBusConnection::disconnectFromBus(QStringLiteral("sibling"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
    }
    static void post(QDBusConnection& from, const QString& name, const QString& object)
    {
        QDBusMessage m = QDBusMessage::createSignal(
            QLatin1String(Manager::kObjectPath), QLatin1String(Manager::kInterface), QLatin1String(Manager::kSignal));
        m << name << object;
        from.send(m);
    }
};

// Lets bus traffic arrive (there is no reply to wait for when a notice is ignored).
void pumpBus()
{
    QTest::qWait(150);
}

} // namespace

TEST(HandOff, ExchangeRunsOnceBetweenTheRightPeersOnly)
{
    Bus bus;
    if (!bus.ok)
        GTEST_SKIP() << "no session bus to test the hand-off on";
    platform::dispatch::ManualExecutor timers;
    Manager launching(bus.launcher, timers);
    Manager sibling(bus.sibling, timers);
    int scans = 0;
    sibling.setStartScaningBlock([&] { ++scans; });
    const QString scanId = SiblingRegistry::startScanningIdentifierWithType(4);

    launching.subscribeToLaunchedAppDidFinishLaunchingForDuration(Manager::kWindowSeconds, scanId, kSiblingName);
    // A stranger announcing itself with the right identifier gets no request.
    Bus::post(bus.stranger, QLatin1String(Manager::kDidFinishLaunching), scanId);
    pumpBus();
    EXPECT_EQ(launching.refusedCount(), 1);
    EXPECT_EQ(launching.listeningCount(), 1);

    // The sibling announces itself and listens for the launcher's request.
    sibling.appWithTypeDidFinishLaunching(4, kLauncherName);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scans == 1; }, 3000));
    EXPECT_EQ(launching.listeningCount(), 0);
    EXPECT_EQ(sibling.listeningCount(), 0);

    // Once only: later notices, even from the right peers, change nothing.
    Bus::post(bus.sibling, QLatin1String(Manager::kDidFinishLaunching), scanId);
    Bus::post(bus.launcher, QLatin1String(Manager::kAskToStartScanning), scanId);
    pumpBus();
    EXPECT_EQ(scans, 1);
}

TEST(HandOff, SiblingIgnoresARequestFromAStranger)
{
    Bus bus;
    if (!bus.ok)
        GTEST_SKIP() << "no session bus to test the hand-off on";
    platform::dispatch::ManualExecutor timers;
    Manager sibling(bus.sibling, timers);
    int scans = 0;
    sibling.setStartScaningBlock([&] { ++scans; });
    sibling.appWithTypeDidFinishLaunching(2, kLauncherName);
    EXPECT_EQ(sibling.launchedAppType(), 2);
    Bus::post(
        bus.stranger, QLatin1String(Manager::kAskToStartScanning), SiblingRegistry::startScanningIdentifierWithType(2));
    pumpBus();
    EXPECT_EQ(scans, 0);
    EXPECT_EQ(sibling.refusedCount(), 1);
    // The launcher's own request still gets through inside the window.
    Bus::post(
        bus.launcher, QLatin1String(Manager::kAskToStartScanning), SiblingRegistry::startScanningIdentifierWithType(2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return scans == 1; }, 3000));
}

TEST(HandOff, WindowsCloseAfterFiveSecondsEachOnItsOwn)
{
    Bus bus;
    if (!bus.ok)
        GTEST_SKIP() << "no session bus to test the hand-off on";
    platform::dispatch::ManualExecutor timers;
    Manager launching(bus.launcher, timers);
    launching.subscribeToLaunchedAppDidFinishLaunchingForDuration(
        5.0, SiblingRegistry::startScanningIdentifierWithType(1), kSiblingName);
    timers.advance(2.0);
    launching.subscribeToLaunchedAppDidFinishLaunchingForDuration(
        5.0, SiblingRegistry::startScanningIdentifierWithType(3), kSiblingName);
    EXPECT_EQ(launching.listeningCount(), 2);
    timers.advance(3.1);
    EXPECT_EQ(launching.listeningCount(), 1); // only the first window ended

    // A sibling announcing itself after its window gets no request.
    Manager sibling(bus.sibling, timers);
    int scans = 0;
    sibling.setStartScaningBlock([&] { ++scans; });
    sibling.appWithTypeDidFinishLaunching(1, kLauncherName);
    pumpBus();
    EXPECT_EQ(scans, 0);
    timers.advance(2.0);
    EXPECT_EQ(launching.listeningCount(), 0);
}
