#include "foundation/logging/Logger.h"
#include "foundation/threads/DisplayNameCacher.h"
#include "foundation/threads/LimitedTimePerformer.h"
#include "foundation/threads/ZTCalculationCacher.h"
#include "foundation/threads/ZTProcessActivity.h"
#include "foundation/threads/ZTTimer.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <semaphore>

namespace {

using platform::dispatch::ManualExecutor;

TEST(ZTTimerTest, TicksAtOnceThenEveryIntervalUntilStopped)
{
    ManualExecutor queue;
    int ticks = 0;
    auto timer = std::make_unique<ZTTimer>(
        0.25, [&] { ++ticks; }, queue);
    EXPECT_FALSE(timer->isRunning());
    queue.advance(1.0);
    EXPECT_EQ(ticks, 0); // created stopped

    timer->start();
    timer->start(); // a second start does not double the ticks
    queue.drain();
    EXPECT_EQ(ticks, 1);
    queue.advance(0.25);
    EXPECT_EQ(ticks, 2);
    queue.advance(0.5);
    EXPECT_EQ(ticks, 4);

    timer->stop();
    queue.advance(1.0);
    EXPECT_EQ(ticks, 4);

    timer->start(); // ticks at once again
    queue.drain();
    EXPECT_EQ(ticks, 5);

    timer.reset(); // the owner lets go: no more ticks
    queue.advance(1.0);
    EXPECT_EQ(ticks, 5);
}

TEST(ZTTimerTest, OwnQueueTicksOffTheMainThread)
{
    std::atomic<int> ticks{0};
    std::atomic<bool> onMain{false};
    QThread* mainThread = QThread::currentThread();
    {
        ZTTimer timer(10.0, [&] {
            onMain = QThread::currentThread() == mainThread;
            ++ticks;
        });
        timer.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.load() == 1; }));
    }
    EXPECT_FALSE(onMain.load());
}

TEST(ZTProcessActivityTest, EndsWithTheObject)
{
    const int before = ZTProcessActivity::activeCount();
    {
        ZTProcessActivity activity(QStringLiteral("scan"));
        EXPECT_EQ(ZTProcessActivity::activeCount(), before + 1);
    }
    EXPECT_EQ(ZTProcessActivity::activeCount(), before);
}

class PerformerTest : public ::testing::Test {
protected:
    QTemporaryDir m_logs;
};

TEST_F(PerformerTest, ValueInTimeIsReturnedAndNothingLogged)
{
    LimitedTimePerformer performer(m_logs.path());
    EXPECT_EQ(performer.perform(QStringLiteral("quick"), 30.0, [] { return 42; }), std::optional<int>(42));
    EXPECT_TRUE(QDir(m_logs.path()).entryList(QDir::Files).isEmpty());
}

// State that late blocks touch after the test body has moved on.
struct Gate {
    std::counting_semaphore<1024> release{0};
    std::atomic<int> started{0};
    std::atomic<int> running{0};
    std::atomic<int> maxRunning{0};
    std::atomic<int> finished{0};

    int hold()
    {
        ++started;
        const int now = ++running;
        int seen = maxRunning.load();
        while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) {}
        release.acquire();
        --running;
        ++finished;
        return 0;
    }
};

TEST_F(PerformerTest, LateBlockIsLoggedWhenNamedAndRunsToItsEnd)
{
    LimitedTimePerformer performer(m_logs.path());
    QStringList systemLines;
    Logger::shared().setSink([&](Logger::Level, const QString& category, const QString& message) {
        if (category == QLatin1String("syslog"))
            systemLines << message;
    });
    auto gate = std::make_shared<Gate>();
    const auto late = performer.perform(QStringLiteral("/slow/path"), 0.0, [gate] { return gate->hold(); });
    EXPECT_EQ(late, std::nullopt);
    EXPECT_EQ(systemLines, QStringList{QStringLiteral("LimitedTimePerformer::/slow/path")});

    const QStringList files = QDir(m_logs.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.front().startsWith(QStringLiteral("LimitedTimePerformer_")));
    QFile file(m_logs.filePath(files.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().trimmed().endsWith("LimitedTimePerformer::/slow/path"));

    // Without an identifier: no line anywhere.
    EXPECT_EQ(performer.perform(std::nullopt, 0.0, [gate] { return gate->hold(); }), std::nullopt);
    EXPECT_EQ(systemLines.size(), 1);
    Logger::shared().setSink(nullptr);

    // Late blocks still run to their end.
    gate->release.release(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate->finished.load() == 2; }));
}

TEST_F(PerformerTest, HangingBlocksHoldAtMostThePoolsThreads)
{
    LimitedTimePerformer performer(m_logs.path());
    constexpr int kWorkers = LimitedTimePerformer::kMaxWorkers;
    auto gate = std::make_shared<Gate>();
    for (int i = 0; i < kWorkers * 2; ++i)
        EXPECT_EQ(performer.perform(std::nullopt, 0.0, [gate] { return gate->hold(); }), std::nullopt);
    // Every worker is stuck now; calls made after that were dropped or wait in the queue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate->started.load() == kWorkers; }));
    EXPECT_EQ(LimitedTimePerformer::busyWorkers(), kWorkers);

    // With the pool full, a late block that has not started is dropped for good.
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    EXPECT_EQ(
        performer.perform(QStringLiteral("dropped"), 0.0, [dropped] { return dropped->exchange(true); }), std::nullopt);

    gate->release.release(kWorkers * 2);
    // A block with room to finish shows the queue has moved past the dropped one.
    EXPECT_EQ(performer.perform(std::nullopt, 60.0, [] { return 7; }), std::optional<int>(7));
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate->finished.load() == gate->started.load(); }));
    EXPECT_FALSE(dropped->load());
    EXPECT_LE(gate->started.load(), kWorkers * 2);
    EXPECT_EQ(gate->maxRunning.load(), kWorkers);
}

TEST(CalculationCacherTest, SynchronousValuesAreKeptForGood)
{
    int calculations = 0;
    auto cache = std::make_shared<ZTCalculationCacher<QString, int>>([&](const QString& k) {
        ++calculations;
        return int(k.size());
    });
    EXPECT_EQ(cache->value(QStringLiteral("abc")), 3);
    EXPECT_EQ(cache->value(QStringLiteral("abc")), 3);
    EXPECT_EQ(cache->valueOutsideLock(QStringLiteral("abc")), 3);
    EXPECT_EQ(cache->valueOutsideLock(QStringLiteral("de")), 2);
    EXPECT_EQ(calculations, 2);
}

TEST(CalculationCacherTest, MergesRequestsPerKeyAndLaneAndAnswersLater)
{
    ManualExecutor work(QStringLiteral("work"));
    ManualExecutor callbacks(QStringLiteral("callbacks"));
    int calculations = 0;
    auto cache = std::make_shared<ZTCalculationCacher<QString, int>>([&](const QString&) { return ++calculations; });
    std::vector<std::pair<int, int>> answers; // (request, value)
    for (int i = 0; i < 3; ++i)
        cache->valueOnQueue(QStringLiteral("k"), QStringLiteral("lane"), work, callbacks,
            [&answers, i](const int& v) { answers.emplace_back(i, v); });
    cache->valueOnQueue(QStringLiteral("k"), QStringLiteral("other"), work, callbacks,
        [&answers](const int& v) { answers.emplace_back(3, v); });
    EXPECT_TRUE(answers.empty());
    work.drain();
    EXPECT_EQ(calculations, 2); // one per lane
    EXPECT_TRUE(answers.empty()); // never inside the request or the calculation
    callbacks.drain();
    // Both lanes get the value stored first.
    EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));

    // Cached now: answered on the callback queue, not inline.
    bool answered = false;
    cache->valueOnQueue(
        QStringLiteral("k"), QStringLiteral("lane"), work, callbacks, [&](const int&) { answered = true; });
    EXPECT_FALSE(answered);
    callbacks.drain();
    EXPECT_TRUE(answered);
}

TEST(CalculationCacherTest, LimitRunsOldestFirstAsPlacesFree)
{
    ManualExecutor limited(QStringLiteral("limited"));
    ManualExecutor unused(QStringLiteral("unused"));
    ManualExecutor callbacks(QStringLiteral("callbacks"));
    QStringList order;
    auto cache = std::make_shared<ZTCalculationCacher<QString, int>>([&](const QString& k) {
        order << k;
        return 0;
    });
    cache->setConcurrencyLimit(2, platform::dispatch::QoS::Utility, &limited);
    cache->setConcurrencyLimit(5, platform::dispatch::QoS::Utility, &unused); // changes nothing
    for (const char* k : {"a", "b", "c", "d", "e"})
        cache->valueOnQueue(QString::fromLatin1(k), QString(), unused, callbacks, [](const int&) {});
    EXPECT_EQ(cache->runningCalculations(), 2);
    EXPECT_EQ(limited.pendingCount(), 2);
    EXPECT_EQ(unused.pendingCount(), 0);
    limited.drain();
    EXPECT_EQ(order,
        (QStringList{
            QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")}));
    EXPECT_EQ(cache->runningCalculations(), 0);
}

TEST(DisplayNameCacherTest, SlowLookupAnswersFileNameForGood)
{
    auto gate = std::make_shared<Gate>();
    DisplayNameCacher cacher([gate](const QString&) -> std::optional<QString> {
        gate->hold();
        return QStringLiteral("Pretty Name");
    });
    EXPECT_EQ(cacher.displayName(QStringLiteral("/mnt/net/Tool.app")), QStringLiteral("Tool.app"));
    gate->release.release(8);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gate->finished.load() == 1; }));
    // The volume is fast now, but the answer stays.
    EXPECT_EQ(cacher.displayName(QStringLiteral("/mnt/net/Tool.app")), QStringLiteral("Tool.app"));
}

TEST(DisplayNameCacherTest, SimplifiedSkipsLookupAndCache)
{
    int lookups = 0;
    DisplayNameCacher cacher([&](const QString&) -> std::optional<QString> {
        ++lookups;
        return QStringLiteral("Looked up");
    });
    cacher.setUseSimplified(true);
    EXPECT_EQ(cacher.displayName(QStringLiteral("/opt/Tool.app")), QStringLiteral("Tool.app"));
    EXPECT_EQ(lookups, 0);
    cacher.setUseSimplified(false);
    const QString name = cacher.displayName(QStringLiteral("/opt/Tool.app"));
    EXPECT_TRUE(name == QStringLiteral("Looked up") || name == QStringLiteral("Tool.app")); // 1 ms may not suffice
    EXPECT_EQ(cacher.displayName(QStringLiteral("/opt/Tool.app")), name);
    EXPECT_LE(lookups, 1);
}

TEST(DisplayNameCacherTest, DesktopEntryGivesItsLocalizedName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("org.example.Editor.desktop"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=Editor\nName[de]=Bearbeiter\n[Desktop Action New]\nName=New\n");
    file.close();
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DisplayNameCacher::fileSystemDisplayName(path), std::optional<QString>(QStringLiteral("Bearbeiter")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DisplayNameCacher::fileSystemDisplayName(path), std::optional<QString>(QStringLiteral("Editor")));
    QLocale::setDefault(saved);
    EXPECT_EQ(DisplayNameCacher::fileSystemDisplayName(QStringLiteral("/usr/bin/env")),
        std::optional<QString>(QStringLiteral("env")));
}

} // namespace
