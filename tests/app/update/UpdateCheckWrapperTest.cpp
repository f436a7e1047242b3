/*
 * Tests when queued blocks run around an update check, and how a stored reminder date holds checks
 * back. Time comes from two hand-driven sources: the queue moves delayed work forward, and a fixed
 * date is what stored dates are compared with. Advancing one does not move the other. The client
 * never answers, so the tests call the updater callbacks themselves.
 */
#include <gtest/gtest.h>

#include "app/update/LumetraManager.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/core/net/HttpClient.h"
#include "platform/core/update/Updater.h"

#include <QTemporaryDir>

using namespace app;

namespace {

// Never calls the completion, so a started check stays pending and only the count shows that it
// began.
class SilentClient : public platform::net::HttpClient {
public:
    void send(const platform::net::HttpRequest&, Completion) override { ++requests; }
    int requests = 0;
};

struct WrapperFixture : ::testing::Test {
    QTemporaryDir dir;
    platform::UserDefaults store{dir.filePath(QStringLiteral("d.plist"))};
    platform::dispatch::ManualExecutor queue;
    SilentClient client;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    std::unique_ptr<platform::update::Updater> updater;

    // Replaces the updater on each call, and the returned object refers to it, so an object from
    // an earlier call must not be used afterwards. Dates a test wants seen at creation must be
    // stored before this call.
    std::unique_ptr<LumetraManagerInternal> make()
    {
        platform::update::Updater::Services services;
        services.client = &client;
        services.store = &store;
        services.currentVersion = QStringLiteral("1");
        services.defaultFeedURL = QStringLiteral("https://example.org/appcast.xml");
        updater = std::make_unique<platform::update::Updater>(services);
        return std::make_unique<LumetraManagerInternal>(*updater, store, queue, [this] { return now; });
    }
};

TEST_F(WrapperFixture, BlocksWaitForTheCycleThenRunAtOnce)
{
    auto internal = make();
    QStringList ran;
    internal->addPostUpdateWithBlock([&] { ran << QStringLiteral("a"); });
    internal->addPostUpdateWithBlock([&] { ran << QStringLiteral("b"); });
    EXPECT_TRUE(ran.isEmpty());
    // A callback moves the flush to its own delay.
    internal->updaterDidFinishLoadingAppcast(*updater);
    // 4.9 and then 0.2 seconds add up to 5.1, which brackets a five second delay counted from the
    // callback.
    queue.advance(4.9);
    EXPECT_TRUE(ran.isEmpty());
    queue.advance(0.2);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    internal->addPostUpdateWithBlock([&] { ran << QStringLiteral("c"); });
    EXPECT_EQ(ran.last(), QStringLiteral("c"));
    // Goes well past the ten second wait used when no callback comes, proving that no block runs
    // twice.
    queue.advance(30);
    EXPECT_EQ(ran.size(), 3);
}

TEST_F(WrapperFixture, NothingHeardMeansTenSecondsAndNoUpdateFlushesAtOnce)
{
    auto internal = make();
    int ran = 0;
    internal->addPostUpdateWithBlock([&] { ++ran; });
    queue.advance(9.9);
    EXPECT_EQ(ran, 0);
    queue.advance(0.2);
    EXPECT_EQ(ran, 1);

    auto second = make();
    int later = 0;
    second->addPostUpdateWithBlock([&] { ++later; });
    // The queue is not advanced here, so the block must run inside the callback itself.
    second->updaterDidNotFindUpdate(*updater);
    EXPECT_EQ(later, 1);
}

TEST_F(WrapperFixture, RecentCheckFlushesAtCreation)
{
    // One hour old, so no new check is due and there is no cycle to wait for.
    store.setObject(now.addSecs(-3600), QStringLiteral("SULastCheckTime"));
    auto internal = make();
    int ran = 0;
    internal->addPostUpdateWithBlock([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(WrapperFixture, LastCheckAheadOfTheClockLeavesACheckDue)
{
    // The clock was set back 10 days after the last check.
    store.setObject(now.addSecs(10 * 86400), QStringLiteral("SULastCheckTime"));
    auto internal = make();
    int ran = 0;
    internal->addPostUpdateWithBlock([&] { ++ran; });
    EXPECT_EQ(ran, 0);
}

TEST_F(WrapperFixture, RemindLaterRules)
{
    auto internal = make();
    const QString key = QString::fromLatin1(LumetraManagerInternal::kRemindLaterKey);
    internal->updaterDidDismissUpdateAlert(*updater, false);
    EXPECT_EQ(store.dateForKey(key), now.addSecs(static_cast<qint64>(updater->updateCheckInterval())));

    // A reminder equal to the current time has not passed yet: false is held back, while true goes
    // ahead and sends a request.
    store.setObject(now, key);
    internal->checkForUpdatesInBackground(false);
    EXPECT_EQ(client.requests, 0);
    internal->checkForUpdatesInBackground(true);
    EXPECT_EQ(client.requests, 1);

    // One second past is enough, and asking also removes the stored date.
    store.setObject(now.addSecs(-1), key);
    EXPECT_TRUE(internal->isRemindLaterDelayPassed());
    EXPECT_FALSE(store.object(key).isValid());

    // Farther ahead than the one interval it was set for: the clock went back since.
    store.setObject(now.addSecs(10 * 86400), key);
    EXPECT_TRUE(internal->isRemindLaterDelayPassed());

    // A value that can't be read as a date counts as passed, so it can't block checks for good.
    store.setString(QStringLiteral("not a date"), key);
    EXPECT_TRUE(internal->isRemindLaterDelayPassed());

    // Passing true erases a reminder that still has 100 seconds to run, where false would set one.
    store.setObject(now.addSecs(100), key);
    internal->updaterDidDismissUpdateAlert(*updater, true);
    EXPECT_FALSE(store.object(key).isValid());
    EXPECT_FALSE(internal->feedURLStringForUpdater(*updater).has_value());
}

} // namespace
