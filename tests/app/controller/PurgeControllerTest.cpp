/*
 * Drives a PurgeController from scripted parts and checks what it tells its listener, its settings
 * and its hooks. The fixture runs it on a queue that is advanced by hand and also supplies the
 * clock, so time passes when a test says so and ticks can be counted exactly. A free-up is played
 * in a fixed order: statistics for the baseline, the request, changed statistics, then the
 * engine's end, at which the gain is worked out and reported. The automatic rule is checked by
 * itself as a table, and one test puts the real PurgeManager under the controller, with its work
 * on another thread.
 */
#include "app/controller/PurgeController.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <mutex>

#include "app/controller/AutoFreeRule.h"
#include "app/controller/PurgeControllerListener.h"
#include "app/controller/PurgeEngine.h"
#include "memory/purge/PurgeManager.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "tests/app/AppTestSupport.h"

using namespace memory;
using namespace app;

using namespace apptest;

namespace {

// Counters and the list of results build up over a whole test, while the reading, its stale flag
// and the last size hold just the latest call. Expected values therefore count from the start of
// the test, not from the previous step.
struct Recorder : PurgeControllerListener {
    int figures = 0;
    bool lastStale = false;
    MemoryReading last;
    int started = 0, ended = 0;
    std::vector<qint64> purged;
    // Differs from -1, the size reported while there is no result yet, so a listener that was
    // never called can be told from one that was told "none".
    qint64 lastFreeSize = -2;
    void memoryFiguresChanged(const MemoryReading& r, bool stale) override
    {
        ++figures;
        last = r;
        lastStale = stale;
    }
    void purgeStarted() override { ++started; }
    void purgeEnded() override { ++ended; }
    void purgedMemory(qint64 bytes) override { purged.push_back(bytes); }
    void lastFreeChanged(qint64 size, const QString&) override { lastFreeSize = size; }
};

class PurgeControllerTest : public ::testing::Test {
protected:
    // ThresholdsAfterAFreeUp calls this again for each row. That replaces the controller but keeps
    // the queue, the settings, the engine and the recorder, so what those have gathered carries
    // over from row to row.
    void SetUp() override
    {
        PurgeController::Dependencies d;
        // Queue and clock are one object: advancing it moves the time the controller reads and
        // runs the work that falls due, so the two cannot drift apart.
        d.mainQueue = &queue;
        d.clock = &queue.manualClock();
        d.statistics = stats;
        d.cpu = cpu;
        d.engine = engine;
        d.notifier = notifier;
        d.preferences = &settings.model;
        d.shellDefaults = &settings.shell;
        d.showRateDialog = [this] { ++rateDialogs; };
        d.autostartPromptShouldBeShown = [this] { return promptAllowed; };
        d.showAutostartPrompt = [this](qint64) { ++prompts; };
        controller = std::make_unique<PurgeController>(d);
        controller->addListener(&recorder);
    }

    // A free-up that moves free memory from `before` to `after` bytes.
    void runFreeUp(bool byHand, uint64_t before, uint64_t after)
    {
        // The order is the point: freeUp() measures its baseline at the call, so the first figures
        // must be in place before it and the second set only afterwards. Tests read the results
        // right after finish(), without a turn of the queue. A purge still running from before
        // would make this request a no-op.
        stats->current = statsWithFreeBytes(before);
        controller->freeUp(byHand);
        stats->current = statsWithFreeBytes(after);
        engine->finish();
    }

    platform::dispatch::ManualExecutor queue;
    TestSettings settings;
    std::shared_ptr<ScriptedStatistics> stats = std::make_shared<ScriptedStatistics>();
    std::shared_ptr<FixedCpu> cpu = std::make_shared<FixedCpu>();
    std::shared_ptr<HeldPurgeEngine> engine = std::make_shared<HeldPurgeEngine>();
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    Recorder recorder;
    // Declared after all that it points to, so it is destroyed first; the queue, the settings and
    // the recorder must outlive it.
    std::unique_ptr<PurgeController> controller;
    int rateDialogs = 0;
    int prompts = 0;
    bool promptAllowed = true;
};

// A second start() must not arm a second chain. If it did, every second would bring two readings
// and the count after ten seconds would be far above 12.
TEST_F(PurgeControllerTest, OneLoopChainEvenWhenStartedTwiceOrTickedByHand)
{
    controller->start();
    controller->start();
    queue.drain();
    EXPECT_EQ(recorder.figures, 1);
    controller->tick(false); // a single tick adds no chain
    queue.advance(10.0);
    // ten re-armed ticks plus the first and the single one
    EXPECT_EQ(recorder.figures, 12);
    // One below the number of readings, 12.
    EXPECT_EQ(controller->ticksSinceLastAttempt(), 11);
    // The one waiting task is the next tick; a doubled chain would leave two here.
    EXPECT_EQ(queue.pendingCount(), 1);
}

// A missing reading still reaches the listener, flagged as stale, and the next tick is armed all
// the same. Three ticks fail here and the fourth, one second later, clears the flag by itself.
TEST_F(PurgeControllerTest, FailedReadingKeepsTheLoopGoingAndMarksFiguresStale)
{
    controller->start();
    queue.drain();
    ASSERT_FALSE(recorder.lastStale);
    stats->current.reset();
    queue.advance(3.0);
    EXPECT_TRUE(recorder.lastStale);
    EXPECT_TRUE(controller->isStale());
    stats->current = statsWithFreeBytes(1ull << 30);
    queue.advance(1.0);
    EXPECT_FALSE(recorder.lastStale);
    EXPECT_EQ(recorder.last.freeBytes(), qint64(1ull << 30));
}

// With zero bytes free, used already equals total, and the speculative pages would lift it higher.
// Used is held at total, so free comes out as 0 rather than as a negative or huge number and the
// fraction stays at 1.0.
TEST_F(PurgeControllerTest, FiguresNeverWrapWhenUsedExceedsTotal)
{
    auto s = statsWithFreeBytes(0);
    s.speculative_count = 5000; // would push used above total
    const MemoryReading r = MemoryReading::fromStatistics(s);
    EXPECT_EQ(r.usedPages, r.totalPages);
    EXPECT_EQ(r.freeBytes(), 0);
    EXPECT_DOUBLE_EQ(r.usedFraction(), 1.0);
}

// The base row meets every condition by a narrow margin and each later row breaks a single one, so
// a failure points at the condition in its name. With a usage limit of 0.8, the free share must be
// below 0.2: 0.19 starts, 0.2 does not. Ticks may equal the frequency, 3600 of 3600, but the
// seconds must exceed it, hence 3601 in the base. An unknown CPU figure counts against starting.
TEST(AutoFreeRuleTest, TableOfConditions)
{
    struct Case {
        const char* name;
        AutoFreeRule rule;
        bool starts;
    };
    AutoFreeRule base;
    base.enabled = true;
    base.frequency = 3600;
    base.ticksSinceLastAttempt = 3600;
    base.secondsSinceLastAttempt = 3601;
    base.freeShare = 0.19;
    base.memoryUsageLimit = 0.8;
    base.cpuUsage = 0.1;
    base.cpuUsageLimit = 0.2;
    // Works on a copy, so a change made for one row does not leak into the next.
    auto with = [&](const std::function<void(AutoFreeRule&)>& change) {
        AutoFreeRule r = base;
        change(r);
        return r;
    };
    const Case cases[] = {
        {"all hold", base, true},
        {"off", with([](AutoFreeRule& r) { r.enabled = false; }), false},
        {"frequency 0", with([](AutoFreeRule& r) { r.frequency = 0; }), false},
        {"too few ticks", with([](AutoFreeRule& r) { r.ticksSinceLastAttempt = 3599; }), false},
        {"not strictly later", with([](AutoFreeRule& r) { r.secondsSinceLastAttempt = 3600; }), false},
        {"free share exactly at limit", with([](AutoFreeRule& r) { r.freeShare = 0.2; }), false},
        {"cpu equal to limit", with([](AutoFreeRule& r) { r.cpuUsage = 0.2; }), false},
        {"cpu unknown", with([](AutoFreeRule& r) { r.cpuUsage.reset(); }), false},
        {"during a purge", with([](AutoFreeRule& r) { r.purging = true; }), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.shouldStart(), c.starts) << c.name;
}

// Starting the loop begins the first interval, and the end of a purge begins the next. With a
// frequency of 10, the tick at 10 s is not strictly later and the one at 11 s starts the purge. It
// is held until 14 s, so the next may start at 25 s; counted from its start it would have come at
// 22 s.
TEST_F(PurgeControllerTest, AutomaticFreeUpWaitsAnIntervalAndRestartsItAfterAPurgeThatFreedNothing)
{
    settings.model.autoFreeUpMemory()->setValue(true);
    settings.model.frequencyForToAutofree()->setValue(10);
    stats->current = statsWithFreeBytes(100ull << 20); // about 2 % free: above the limit
    controller->start();
    queue.advance(10.0);
    EXPECT_EQ(engine->started, 0) << "not within the first interval";
    queue.advance(1.0);
    ASSERT_EQ(engine->started, 1);
    EXPECT_EQ(recorder.started, 1);
    // While it runs the loop still counts but measures nothing.
    const int figuresBefore = recorder.figures;
    queue.advance(3.0);
    EXPECT_EQ(recorder.figures, figuresBefore);
    engine->finish(); // freed nothing
    EXPECT_TRUE(recorder.purged.empty());
    // The ticks counted while the purge ran are dropped at its end, even though it freed nothing;
    // otherwise a machine short of memory would purge again almost at once.
    EXPECT_EQ(controller->ticksSinceLastAttempt(), 0);
    queue.advance(10.0);
    EXPECT_EQ(engine->started, 1) << "no back-to-back purge after one that freed nothing";
    queue.advance(1.0);
    EXPECT_EQ(engine->started, 2);
}

// Five seconds give six samples, since the first tick runs at 0 s. The interval of 2 s has long
// passed when the load drops, and the purge starts on the very next tick: a tick held back by the
// CPU is not an attempt and does not restart the interval.
TEST_F(PurgeControllerTest, CpuIsSampledEveryTickAndAHighSampleHoldsTheRuleBack)
{
    settings.model.autoFreeUpMemory()->setValue(true);
    settings.model.frequencyForToAutofree()->setValue(2);
    stats->current = statsWithFreeBytes(100ull << 20);
    cpu->value = 0.9;
    controller->start();
    queue.advance(5.0);
    EXPECT_EQ(cpu->samples, 6);
    EXPECT_EQ(engine->started, 0);
    cpu->value = 0.01;
    queue.advance(1.0);
    EXPECT_EQ(engine->started, 1);
}

// The second request, made while the first is still held by the engine, is dropped and not queued.
// Free memory then falls from 1 GiB to 512 MiB, and the negative gain is reported as 0. The next
// run gains 40960 bytes, and the stored total grows by exactly that.
TEST_F(PurgeControllerTest, OnePurgeAtATimeAndFreedIsTheGainClampedAtZero)
{
    stats->current = statsWithFreeBytes(1ull << 30);
    controller->freeUp(true);
    controller->freeUp(true);
    EXPECT_EQ(engine->started, 1);
    stats->current = statsWithFreeBytes(1ull << 29); // a purge can lower available memory
    engine->finish();
    EXPECT_EQ(recorder.purged, std::vector<qint64>{0});
    EXPECT_EQ(settings.shell.cleanedSize(), 0u);
    EXPECT_EQ(recorder.lastFreeSize, 0);

    runFreeUp(false, 1ull << 30, (1ull << 30) + 40960);
    EXPECT_EQ(recorder.purged, (std::vector<qint64>{0, 40960}));
    EXPECT_EQ(settings.shell.cleanedSize(), 40960u);
    EXPECT_EQ(recorder.lastFreeSize, 40960);
}

// The reported size is the smaller of the gain in free memory and what the engine says it
// released: a gain of 772 MiB against 256 MiB released gives 256 MiB. Left at its default, as in
// the fixture's other tests, the engine's figure bounds nothing.
TEST_F(PurgeControllerTest, CleanedNeverCountsMoreThanTheFillTouched)
{
    engine->released = 256ll << 20;
    runFreeUp(true, 1ull << 30, (1ull << 30) + (772ull << 20)); // a program ended meanwhile
    ASSERT_EQ(recorder.purged.size(), 1u);
    EXPECT_EQ(recorder.purged[0], 256ll << 20);
    EXPECT_EQ(settings.shell.cleanedSize(), 256ull << 20);
    EXPECT_EQ(controller->lastPurgedSize(), 256ll << 20);
    // The unclamped 772 MiB would be over the rate limit of 524,288,000 bytes, while 256 MiB,
    // 268,435,456 bytes, is under it. Time is advanced first so that a dialog put off to the queue
    // would show up.
    queue.advance(2.0);
    EXPECT_EQ(rateDialogs, 0) << "the prompts follow what the free-up did";

    engine->released = 0; // nothing filled: nothing cleaned, whatever else happened
    runFreeUp(true, 1ull << 30, 2ull << 30);
    EXPECT_EQ(recorder.purged, (std::vector<qint64>{256ll << 20, 0}));
    EXPECT_EQ(settings.shell.cleanedSize(), 256ull << 20);
}

namespace {

// Figures that the test changes while the engine's own thread reads them.
struct SharedStatistics : MemoryStatisticsSource {
    // Guards both the figures and the count of swap readings, as calls come from the test's thread
    // and from the engine's.
    std::mutex mutex;
    platform::kernel::VmStatistics current = statsWithFreeBytes(2ull << 30);
    void set(const platform::kernel::VmStatistics& s)
    {
        std::lock_guard lock(mutex);
        current = s;
    }
    std::optional<platform::kernel::VmStatistics> vmStatistics() override
    {
        std::lock_guard lock(mutex);
        return current;
    }
    uint64_t physicalMemory() override { return kTotalBytes; }
    std::optional<uint64_t> swappedOutPages() override { return 0; }
    std::optional<double> memoryPressureSome10() override { return std::nullopt; }
    std::optional<uint64_t> cgroupLimit() override { return std::nullopt; }
    std::optional<uint64_t> cgroupHeadroom() override { return std::nullopt; }
    // 4 GiB of swap; from the second reading on, 3 MiB of it is in use (pushed out by the fill).
    std::optional<SwapSpace> swapSpace() override
    {
        std::lock_guard lock(mutex);
        // The count is compared before it goes up: the first call sees all 4 GiB free, later ones
        // 3 MiB less. The first reading thus has to be the baseline; another one ahead of the fill
        // would leave no difference to find.
        return SwapSpace{4ull << 30, (4ull << 30) - (swapReads++ > 0 ? 3ull << 20 : 0)};
    }
    int swapReads = 0;
};

} // namespace

// The real engine capped at 8 MiB while free memory rises by 772 MiB during the free-up (a program
// ended) and 3 MiB go to swap: with this machine's figures the cleaned size is clamped to what the
// fill pushed out; with figures read from a test folder the fill bounds nothing, and the rise
// counts whole.
TEST(PurgeControllerWithTheEngine, CleanedIsClampedToTheCappedFill)
{
    for (const bool figuresOfThisMachine : {true, false}) {
        SCOPED_TRACE(figuresOfThisMachine ? "this machine's figures" : "a test folder's figures");
        platform::dispatch::ManualExecutor queue;
        TestSettings settings;
        auto stats = std::make_shared<SharedStatistics>();
        PurgeManager::Configuration c;
        c.statistics = stats;
        c.memorySize = 8ull << 20;
        c.blockSize = 1ull << 20;
        c.mainQueue = &queue;
        // The engine's pauses take no time, which keeps the test short.
        c.sleep = [](double) {};
        PurgeController::Dependencies d;
        d.mainQueue = &queue;
        d.clock = &queue.manualClock();
        d.statistics = stats;
        d.cpu = std::make_shared<FixedCpu>();
        d.engine = PurgeEngine::over(std::make_shared<PurgeManager>(c), figuresOfThisMachine);
        d.preferences = &settings.model;
        d.shellDefaults = &settings.shell;
        PurgeController controller(d);
        Recorder recorder;
        controller.addListener(&recorder);

        controller.freeUp(true);
        ASSERT_TRUE(controller.isPurging());
        // Comes after freeUp() has taken its baseline of 2 GiB, so the whole 772 MiB falls inside
        // this free-up.
        stats->set(statsWithFreeBytes((2ull << 30) + (772ull << 20)));
        // The engine reports its end through the manual queue, which runs nothing by itself.
        // Without the drain in the condition the purge would look unfinished until the 30 s are
        // up.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                queue.drain();
                return !controller.isPurging();
            },
            30000));
        ASSERT_EQ(recorder.purged.size(), 1u);
        EXPECT_GT(recorder.purged[0], 0);
        if (figuresOfThisMachine) {
            EXPECT_EQ(recorder.purged[0], 3ll << 20);
        } else {
            EXPECT_GT(recorder.purged[0], 8ll << 20);
        }
        EXPECT_EQ(settings.shell.cleanedSize(), quint64(recorder.purged[0]));
    }
}

// All three limits are strict: a notice above 500,000,000 bytes, the rate dialog above 524,288,000
// (500 MiB) and the autostart prompt above 104,857,600 (100 MiB). The last two also need a request
// by hand, so 600 MB from the menu brings the notice alone.
TEST_F(PurgeControllerTest, ThresholdsAfterAFreeUp)
{
    struct Case {
        const char* name;
        bool byHand;
        qint64 freed;
        int notices, rate, prompts;
    };
    const uint64_t base = 1ull << 30;
    const Case cases[] = {
        {"exactly 500,000,000 by hand", true, 500000000, 0, 0, 1},
        {"500,000,001 by hand", true, 500000001, 1, 0, 1},
        {"rate limit exactly", true, 524288000, 1, 0, 1},
        {"rate limit + 1", true, 524288001, 1, 1, 1},
        {"600 MB from the menu", false, 600000000, 1, 0, 0},
        {"autostart limit exactly", true, 104857600, 0, 0, 0},
        {"autostart limit + 1", true, 104857601, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Replaced before SetUp(), which hands the current notifier to the new controller; done
        // afterwards, the counts would go to the old one.
        notifier = std::make_shared<RecordingNotifier>();
        rateDialogs = prompts = 0;
        SetUp();
        runFreeUp(c.byHand, base, base + uint64_t(c.freed));
        queue.advance(1.0);
        EXPECT_EQ(notifier->count, c.notices) << c.name;
        EXPECT_EQ(rateDialogs, c.rate) << c.name;
        EXPECT_EQ(prompts, c.prompts) << c.name;
    }
}

// The figure stays 0 when nothing left memory, but a press always ends with the result line; an
// automatic free-up that freed nothing leaves the last result as it was.
TEST_F(PurgeControllerTest, EveryFreeUpByHandEndsWithAResultZeroIncluded)
{
    settings.model.showNotificationAfreFreeUp()->setValue(true);
    struct Step {
        const char* name;
        bool byHand;
        uint64_t gain;
        std::vector<qint64> purged; // all results shown so far
        qint64 lastFreeSize;
    };
    const uint64_t base = 1ull << 30;
    // The steps run in order on one controller, so each list of results includes those of the
    // steps before. A size of -1 means there has been no result yet.
    const Step steps[] = {
        {"automatic, nothing freed: no result yet", false, 0, {}, -1},
        {"by hand, nothing freed: 0 shown", true, 0, {0}, 0},
        {"by hand, 600 MB", true, 600000000, {0, 600000000}, 600000000},
        {"automatic, nothing freed: the last result stays", false, 0, {0, 600000000}, 600000000},
        {"by hand, nothing freed again: 0 replaces it", true, 0, {0, 600000000, 0}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // These counts run on through all steps, so a step that frees nothing is held against its
        // own starting values.
        const int noticesBefore = notifier->count;
        const int promptsBefore = prompts;
        const quint64 totalBefore = settings.shell.cleanedSize();
        queue.advance(5.0);
        runFreeUp(step.byHand, base, base + step.gain);
        queue.advance(2.0);
        EXPECT_EQ(recorder.purged, step.purged);
        EXPECT_EQ(recorder.lastFreeSize, step.lastFreeSize);
        EXPECT_EQ(controller->lastFreeLabel().first, step.lastFreeSize);
        EXPECT_EQ(controller->lastFreeLabel().second.isEmpty(), step.lastFreeSize < 0)
            << "the line carries the time of the result";
        if (step.gain == 0) {
            EXPECT_EQ(notifier->count, noticesBefore);
            EXPECT_EQ(prompts, promptsBefore);
            EXPECT_EQ(settings.shell.cleanedSize(), totalBefore);
        }
    }
    // Both come from the single step of 600,000,000 bytes, which is over either limit.
    EXPECT_EQ(rateDialogs, 1);
    EXPECT_EQ(notifier->count, 1);
}

// The second run frees 700 MiB, enough for both prompts, but was not asked for by hand. Had the
// flag of the first request been remembered, both would appear.
TEST_F(PurgeControllerTest, ByHandTravelsWithEachRequestOnly)
{
    runFreeUp(true, 1ull << 30, 1ull << 30); // by hand, freed nothing
    runFreeUp(false, 1ull << 30, (1ull << 30) + (700ull << 20));
    queue.advance(2.0);
    EXPECT_EQ(rateDialogs, 0);
    EXPECT_EQ(prompts, 0);
}

// Each run frees 200 MiB, over the prompt's limit of 100 MiB, so just the stored flag and the hook
// decide. A prompt held back is not made up for later: the third run brings the count to 1, not 3.
TEST_F(PurgeControllerTest, PromptRespectsItsFlagAndTheLoginState)
{
    settings.shell.setShowAutostartPopupAfterPurge(false);
    runFreeUp(true, 1ull << 30, (1ull << 30) + (200ull << 20));
    EXPECT_EQ(prompts, 0);
    settings.shell.setShowAutostartPopupAfterPurge(true);
    promptAllowed = false;
    runFreeUp(true, 1ull << 30, (1ull << 30) + (200ull << 20));
    EXPECT_EQ(prompts, 0);
    promptAllowed = true;
    runFreeUp(true, 1ull << 30, (1ull << 30) + (200ull << 20));
    EXPECT_EQ(prompts, 1);
}

TEST_F(PurgeControllerTest, NotificationFollowsTheSetting)
{
    settings.model.showNotificationAfreFreeUp()->setValue(false);
    runFreeUp(true, 1ull << 30, (1ull << 30) + (600ull << 20));
    EXPECT_EQ(notifier->count, 0);
    settings.model.showNotificationAfreFreeUp()->setValue(true);
    runFreeUp(true, 1ull << 30, (1ull << 30) + (600ull << 20));
    EXPECT_EQ(notifier->count, 1);
    // The run frees 629,145,600 bytes, so finding "600" in the text shows that the size is given
    // in units of 1024; in decimal units it would read 629.
    EXPECT_TRUE(notifier->lastText.contains(QStringLiteral("600"))) << qPrintable(notifier->lastText);
}

} // namespace
