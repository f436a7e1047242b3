/*
 * Checks notices sent between processes over the D-Bus session bus. The main test starts this same
 * executable again with a filter that runs just the listening helper, waits for its READY, posts,
 * and then judges the helper by its output and exit code. The other tests cover a center that
 * hears its own posts and one without a connection. Tests that need a bus are skipped when there
 * is none. Delivery needs a turning event loop, so the waits go through QTest::qWaitFor.
 */
#include <gtest/gtest.h>

#include "platform/core/DistributedNotificationCenter.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <cstdio>

#include <unistd.h>

using namespace platform;

namespace {

bool haveSessionBus()
{
    return QDBusConnection::sessionBus().isConnected();
}

QString uniqueName()
{
    // The process id keeps test runs that share a bus from hearing each other. The helper has
    // another id and could not build the same name, so it gets the name through the environment.
    return QStringLiteral("VirelleTest.%1.Ping").arg(::getpid());
}

} // namespace

// Runs in a second process started by the test below: listens, says READY, prints what arrives.
TEST(DistributedNotificationHelper, DISABLED_Listen)
{
    const QString name = qEnvironmentVariable("VIRELLE_DN_NAME");
    // An ordinary run leaves this test out because of its DISABLED_ prefix. Started by hand
    // without the variable, it fails here and does not wait for a notice.
    ASSERT_FALSE(name.isEmpty());
    DistributedNotificationCenter center(QDBusConnection::sessionBus());
    ASSERT_TRUE(center.isAvailable());
    bool done = false;
    center.addObserver(name, QStringLiteral("app.virelle.Virelle"), [&](const QString& n, const QString& object) {
        std::printf("GOT %s %s\n", qPrintable(n), qPrintable(object));
        std::fflush(stdout);
        done = true;
    });
    std::printf("READY\n");
    // Output to a pipe is held back in a buffer, so without the flush the parent would not see
    // READY in time.
    std::fflush(stdout);
    // The time limit ends the helper even when nothing arrives. The failed check then gives a
    // non-zero exit code, which the parent tests.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
}

TEST(DistributedNotificationCenter, ReachesAnotherProcessOfTheUser)
{
    if (!haveSessionBus())
        GTEST_SKIP() << "no session bus";
    const QString name = uniqueName();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIRELLE_DN_NAME"), name);
    child.setProcessEnvironment(env);
    // Error output joins standard output, so the helper's own failure text shows up in the
    // parent's messages.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_also_run_disabled_tests"),
            QStringLiteral("--gtest_filter=DistributedNotificationHelper.DISABLED_Listen")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    auto pump = [&] {
        // Text may arrive in pieces and readAll() hands out each piece once, so the pieces are
        // collected until READY is complete.
        output += child.readAll();
        return output.contains("READY\n");
    };
    // The bus does not keep signals for later listeners, so posting has to wait until the observer
    // is registered.
    ASSERT_TRUE(QTest::qWaitFor(pump, 20000)) << output.constData();

    DistributedNotificationCenter center(QDBusConnection::sessionBus());
    // The object filter holds: this one must not count as the awaited notice.
    EXPECT_TRUE(center.post(name, QStringLiteral("some.other.id")));
    EXPECT_TRUE(center.post(name, QStringLiteral("app.virelle.Virelle")));
    // The helper ends by itself after the first notice it accepts, so its exit marks the delivery.
    EXPECT_TRUE(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 20000));
    output += child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains(QStringLiteral("GOT %1 app.virelle.Virelle\n").arg(name).toUtf8()))
        << output.constData();
    EXPECT_FALSE(output.contains("some.other.id"));
}

TEST(DistributedNotificationCenter, OwnPostsReachOwnObserversUntilRemoved)
{
    if (!haveSessionBus())
        GTEST_SKIP() << "no session bus";
    DistributedNotificationCenter center(QDBusConnection::sessionBus());
    const QString name = uniqueName() + QStringLiteral(".self");
    int calls = 0;
    // Registered without an object to filter by, and the post for x still reaches it. The token is
    // what removeObserver() needs later.
    ObserverToken token = center.addObserver(name, QString(), [&](const QString&, const QString&) { ++calls; });
    ASSERT_TRUE(center.post(name, QStringLiteral("x")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
    center.removeObserver(token);
    ASSERT_TRUE(center.post(name, QStringLiteral("x")));
    // A marker observer shows the second signal has been delivered.
    bool marker = false;
    center.addObserver(name, QString(), [&](const QString&, const QString&) { marker = true; });
    ASSERT_TRUE(center.post(name, QStringLiteral("y")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return marker; }));
    EXPECT_EQ(calls, 1);
}

TEST(DistributedNotificationCenter, WithoutABusPostsFailQuietly)
{
    // No connection was registered under this name, so Qt gives back an unconnected one. post()
    // must then answer false, which lets callers go on without a bus.
    DistributedNotificationCenter center(QDBusConnection(QStringLiteral("not-connected")));
    EXPECT_FALSE(center.isAvailable());
    EXPECT_FALSE(center.post(QStringLiteral("TERMINATEHELPER"), QStringLiteral("app.virelle.Virelle")));
}
