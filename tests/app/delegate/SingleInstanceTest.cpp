/*
 * Checks how copies of one application settle over the D-Bus session bus which of them keeps
 * running. A copy claims its identifier as a bus name; one that finds another copy holding it
 * sends a notice and reports HandedOff, and the holder's handler runs when the notice arrives.
 * Delivery goes through the event loop, so the counters are waited for rather than read at once.
 * Each test works on a fresh name and is skipped where there is no session bus.
 */
#include <gtest/gtest.h>

#include "app/delegate/SingleInstance.h"
#include "platform/core/DistributedNotificationCenter.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {

// Each "copy" gets a connection of its own to the test's session bus, as separate processes would.
QDBusConnection newConnection()
{
    // connectToBus returns the existing connection when the name is already known, so a repeated
    // name would turn two copies into one client of the bus.
    const QString name = QStringLiteral("copy-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}

QString freshIdentifier()
{
    return QStringLiteral("app.virelle.test.I") + QUuid::createUuid().toString(QUuid::Id128);
}

// The handler captures this, so a Copy must stay where it was built. shown is declared before
// instance and is therefore destroyed after it.
struct Copy {
    int shown = 0;
    std::unique_ptr<SingleInstance> instance;
    Copy(const QString& id) : instance(std::make_unique<SingleInstance>(newConnection(), id, [this] { ++shown; })) {}
};

TEST(SingleInstance, ASecondCopyTellsTheFirstAndEnds)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a session bus";
    const QString id = freshIdentifier();
    Copy first(id), second(id);
    EXPECT_EQ(first.instance->claimOrHandOff(), SingleInstance::Outcome::Claimed);
    EXPECT_EQ(second.instance->claimOrHandOff(), SingleInstance::Outcome::HandedOff);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.shown == 1; }, 5000));
    EXPECT_EQ(second.shown, 0);
    EXPECT_FALSE(second.instance->isClaimed());
}

TEST(SingleInstance, TwoCopiesClaimingOneNameLeaveExactlyOneRunning)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a session bus";
    for (int round = 0; round < 5; ++round) {
        const QString id = freshIdentifier();
        Copy a(id), b(id);
        // Neither has looked before the other asks: the bus decides.
        const auto first = a.instance->claimOrHandOff();
        const auto second = b.instance->claimOrHandOff();
        const int running
            = int(first == SingleInstance::Outcome::Claimed) + int(second == SingleInstance::Outcome::Claimed);
        EXPECT_EQ(running, 1) << "round " << round;
        EXPECT_NE(first, second);
    }
}

TEST(SingleInstance, AReleasedNameGoesToTheRelaunchedCopy)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a session bus";
    const QString id = freshIdentifier();
    Copy old(id), relaunched(id);
    ASSERT_EQ(old.instance->claimOrHandOff(), SingleInstance::Outcome::Claimed);
    // The release has to come before the other copy's claim, or that copy would hand off to the
    // old one and end.
    old.instance->release();
    EXPECT_EQ(relaunched.instance->claimOrHandOff(), SingleInstance::Outcome::Claimed);
    // The old copy, if it stays (the start failed), is now the second one.
    EXPECT_EQ(old.instance->claimOrHandOff(), SingleInstance::Outcome::HandedOff);
    EXPECT_TRUE(QTest::qWaitFor([&] { return relaunched.shown == 1; }, 5000));
    EXPECT_EQ(old.shown, 0) << "a released copy answers no notices";
}

TEST(SingleInstance, ANameHeldByAnotherProgramLetsThisCopyRun)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a session bus";
    const QString id = freshIdentifier();
    QDBusConnection squatter = newConnection();
    // The squatter holds the name from a plain connection with no SingleInstance behind it, so
    // nobody would show a panel if this copy ended.
    ASSERT_EQ(squatter.interface()->registerService(id).value(), QDBusConnectionInterface::ServiceRegistered);
    Copy copy(id);
    EXPECT_EQ(copy.instance->claimOrHandOff(), SingleInstance::Outcome::HeldByOtherProgram);
    squatter.interface()->unregisterService(id);
}

TEST(SingleInstance, OnlyTheExactNoticeShowsThePanel)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a session bus";
    const QString id = freshIdentifier();
    Copy running(id);
    ASSERT_EQ(running.instance->claimOrHandOff(), SingleInstance::Outcome::Claimed);
    platform::DistributedNotificationCenter other(newConnection());
    const QString name = SingleInstance::appCopyHaveJustTriedToLaunchNotificatioName();
    struct Case {
        QString name, object;
        int shows;
    };
    // Four near misses, each wrong in one respect (a longer object, an empty one, the name in
    // lower case, a different name), and then the exact notice.
    const Case cases[] = {
        {name, id + QStringLiteral(".other"), 0},
        {name, QString(), 0},
        {name.toLower(), id, 0},
        {QStringLiteral("TERMINATEHELPER"), id, 0},
        {name, id, 1},
    };
    int expected = 0;
    for (const Case& c : cases) {
        other.post(c.name, c.object);
        // Each of the first four cases adds 0 and then 1 for the notice after it, which makes 4;
        // the exact one adds 1 and 1, so the count ends at 6.
        expected += c.shows;
        // A later notice that does show proves the earlier ones have been delivered (or dropped).
        other.post(name, id);
        ++expected;
        EXPECT_TRUE(QTest::qWaitFor([&] { return running.shown == expected; }, 5000)) << qPrintable(c.name);
        // qWaitFor stops as soon as the count is reached. The extra wait gives a surplus notice
        // time to arrive and push the count past it.
        QTest::qWait(20);
        EXPECT_EQ(running.shown, expected) << qPrintable(c.name) << " " << qPrintable(c.object);
    }
}

} // namespace
