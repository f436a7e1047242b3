/*
 * Claims a bus name for the shared Application, then plays two rivals against it inside one
 * process: a second bus connection that tries to take the same name, and a reopen request that has
 * to come back to the delegate.
 */
#include <gtest/gtest.h>

#include "platform/ui/app/Application.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

#include <unistd.h>

namespace {

using namespace ui;

TEST(ApplicationInstance, OwnsItsBusNameAndAnswersReopen)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    // The process id keeps test runs side by side on one session bus from claiming each other's
    // name.
    const QString name = QStringLiteral("app.virelle.Test%1").arg(::getpid());
    Application& app = Application::shared();
    struct Delegate : ApplicationDelegate {
        int reopens = 0;
        bool applicationShouldHandleReopen(Application&, bool) override
        {
            ++reopens;
            return false;
        }
    } d;
    app.setDelegate(&d);

    EXPECT_FALSE(Application::isInstanceNameOwnedByAnother(name));
    ASSERT_TRUE(app.claimInstanceName(name));
    EXPECT_EQ(app.instanceName(), name);
    EXPECT_FALSE(Application::isInstanceNameOwnedByAnother(name)); // ours

    // A second claimant (another connection) is refused: the claim is atomic.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second-instance");
    ASSERT_TRUE(other.isConnected());
    const auto second = other.interface()->registerService(
        name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    EXPECT_NE(second.value(), QDBusConnectionInterface::ServiceRegistered);
    QDBusConnection::disconnectFromBus("second-instance");

    // A second launch asks the running instance to reopen.
    EXPECT_TRUE(Application::requestReopen(name));
    // The count may rise only after requestReopen has returned, so the wait runs the event loop
    // until the delegate has been asked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.reopens == 1; }, 5000));
    EXPECT_FALSE(Application::requestReopen(name + ".launcher")); // nobody there

    QDBusConnection::sessionBus().interface()->unregisterService(name);
    // The delegate is a local of this test while the Application is shared, so its pointer must
    // not stay behind.
    app.setDelegate(nullptr);
}

} // namespace
