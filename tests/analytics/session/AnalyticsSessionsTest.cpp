/*
 * Follows an application launch from the report of its origin to the stored counters and the event
 * sent. The fixture builds a whole ZTAnalyticsCenter over a temporary store, a recording client
 * and a manual queue, so delays pass only when a test advances time. Origins reported to the
 * center or its sessions manager raise the launch count in the store and later produce one
 * request, whose event_action names the origin. Building a second center over the same store plays
 * the next run of the application. The last test covers moving values from the older keys.
 */
#include <gtest/gtest.h>

#include "tests/analytics/AnalyticsTestSupport.h"
#include "analytics/ZTAnalyticsCenter.h"
#include "analytics/ZTAnalyticsDataSource.h"
#include "analytics/session/AnalyticsSessionsManager.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class AnalyticsSessionsTest : public ::testing::Test {
protected:
    TemporaryStore temp;
    platform::dispatch::ManualExecutor queue;
    RecordingHttpClient client;
    // Has to stay the last member: makeCenter uses the store, queue and client above while it
    // runs, and the center is destroyed before them.
    std::unique_ptr<ZTAnalyticsCenter> center = makeCenter();

    std::unique_ptr<ZTAnalyticsCenter> makeCenter()
    {
        auto source = std::make_shared<ZTAnalyticsDataSource>(false, QStringLiteral("G-1"), QStringLiteral("k"), true,
            std::nullopt, QStringLiteral("mode"), QStringLiteral("name"), std::nullopt);
        return std::make_unique<ZTAnalyticsCenter>(source,
            AnalyticsTransport{&client, QUrl(QStringLiteral("https://collect.example.org"))},
            AnalyticsDefaults(*temp.store, queue.manualClock()), queue);
    }
    AnalyticsSessionsManager& sessions() { return *center->analyticsSessionsManager(); }
    qint64 launches() const { return temp.store->integerForKey(QStringLiteral("a_numberOfLaunches")); }
    // Reads the newest request, so there has to be one; the tests assert the request count before
    // calling this.
    QString lastAction() const
    {
        const QJsonObject body = QJsonDocument::fromJson(client.requests.back().body).object();
        return body[QStringLiteral("events")][0][QStringLiteral("params")][QStringLiteral("event_action")].toString();
    }
};

TEST_F(AnalyticsSessionsTest, OrdinaryLaunchIsCountedAfterOneSecondAndReportedOnceAfterTwo)
{
    EXPECT_TRUE(sessions().isFirstLaunch());
    center->onApplicationLaunched(false, AnalyticsServiceType::google);
    center->onApplicationLaunched(false, AnalyticsServiceType::google);
    queue.advance(0.9);
    EXPECT_EQ(launches(), 0);
    queue.advance(0.2);
    EXPECT_EQ(launches(), 1);
    EXPECT_TRUE(client.requests.empty());
    queue.advance(1.0);
    ASSERT_EQ(client.requests.size(), 1u);
    EXPECT_EQ(lastAction(), QStringLiteral("Open"));
    EXPECT_EQ(center->ztAnalyticsDataSource()->launchOption(), LaunchOption::open);
    queue.advance(5.0);
    EXPECT_EQ(client.requests.size(), 1u);
    EXPECT_EQ(launches(), 1);
}

TEST_F(AnalyticsSessionsTest, AnEarlierOriginWinsAndLaterReportsDoNothing)
{
    center->onApplicationLaunched(false, AnalyticsServiceType::google);
    // The helper origin counts the launch at once, before any time passes. The count still pending
    // from the ordinary launch must then add nothing, which the final check after 3 s confirms.
    sessions().onLaunchedFromHelper(AnalyticsServiceType::google);
    EXPECT_EQ(launches(), 1);
    sessions().onLaunchedFromVL(AnalyticsServiceType::google);
    queue.advance(3.0);
    ASSERT_EQ(client.requests.size(), 1u);
    EXPECT_EQ(lastAction(), QStringLiteral("Helper"));
    EXPECT_EQ(launches(), 1);
}

TEST_F(AnalyticsSessionsTest, LaunchFromANotificationCountsAtOnce)
{
    center->onApplicationLaunched(true, AnalyticsServiceType::google);
    EXPECT_EQ(launches(), 1);
    // One second is enough here, while an ordinary launch has sent nothing at 1.1 s.
    queue.advance(1.0);
    ASSERT_EQ(client.requests.size(), 1u);
    EXPECT_EQ(lastAction(), QStringLiteral("Notify"));
}

TEST_F(AnalyticsSessionsTest, NoEventAfterTheCenterIsGone)
{
    center->onApplicationLaunched(true, AnalyticsServiceType::google);
    // The report is still waiting in the queue at this point. When its time comes it must notice
    // that the center is gone and neither send nor touch it.
    center.reset();
    queue.advance(2.0);
    EXPECT_TRUE(client.requests.empty());
}

TEST_F(AnalyticsSessionsTest, LaunchTimesAndDayCounts)
{
    auto& clock = queue.manualClock();
    const double first = clock.now();
    center->onApplicationLaunched(true, AnalyticsServiceType::google);
    // With no earlier launch stored the answer is 0, not a day count from the start of the epoch.
    EXPECT_EQ(sessions().daysSincePreviousLaunch(), 0);

    // The next run, 36 hours later.
    clock.advance(36 * 3600.0);
    // What the new center knows of the first run comes from the store, which is why isFirstLaunch
    // is now false.
    center = makeCenter();
    EXPECT_FALSE(sessions().isFirstLaunch());
    center->onApplicationLaunched(true, AnalyticsServiceType::google);
    EXPECT_EQ(launches(), 2);
    EXPECT_DOUBLE_EQ(temp.store->doubleForKey(QStringLiteral("a_previousLaunchTimeStampKey")), first);
    // 36 hours are 1.5 days and are reported as 2, not cut down to 1.
    EXPECT_EQ(sessions().daysSinceFirstLaunch(), 2);
    clock.advance(12 * 3600.0);
    // Counted from the launch before this run: 36 + 12 = 48 hours, so 2. Counting from the current
    // launch would cover only the last 12 hours.
    EXPECT_EQ(sessions().daysSincePreviousLaunch(), 2);
}

TEST_F(AnalyticsSessionsTest, MigrationMovesTheOlderKeys)
{
    auto& store = *temp.store;
    store.setBool(false, QStringLiteral("ga_sendAnonymousData"));
    store.setInteger(7, QStringLiteral("ga_numberOfLaunches"));
    store.setDouble(100.5, QStringLiteral("ga_firstLaunchTimeStamp"));
    store.setDouble(200.5, QStringLiteral("ga_currentLaunchTimeStampKey"));
    store.setString(QStringLiteral("OLD"), QStringLiteral("ga:user_id"));
    AnalyticsDefaults defaults(store, queue.manualClock());
    defaults.migrateToNewAnalyticsUD();
    // A refusal has to survive the move, because a missing consent value counts as consent.
    EXPECT_FALSE(defaults.sendAnonymousData());
    EXPECT_EQ(defaults.numberOfLaunches(), 7);
    EXPECT_DOUBLE_EQ(defaults.firstLaunchTimestamp(), 100.5);
    EXPECT_EQ(defaults.currentLaunchTimestamp(), 200.5);
    // There was no older value for this one, so it stays absent and does not turn into 0.
    EXPECT_FALSE(defaults.previousLaunchTimestamp().has_value());
    for (const char* old : {"ga_sendAnonymousData", "ga_numberOfLaunches", "ga_firstLaunchTimeStamp",
             "ga_currentLaunchTimeStampKey", "ga:user_id"})
        EXPECT_FALSE(store.object(QLatin1String(old)).isValid()) << old;
    // The old user id is the exception: its key is removed, but the value is not carried over.
    EXPECT_NE(defaults.analyticsClientID(), QStringLiteral("OLD"));
    // A second pass finds no older keys and must not overwrite the moved values with zeros.
    defaults.migrateToNewAnalyticsUD();
    EXPECT_EQ(defaults.numberOfLaunches(), 7);
}

} // namespace
