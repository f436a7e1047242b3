/*
 * Runs the purge engine mostly against a scripted machine, where memory figures, pressure, swap
 * and refaults are functions of the number of the reading. The fixture builds an engine, requests
 * a free-up and drains a manual main queue until the completion has run; delegate calls and the
 * completion go into one list, so their order can be checked. Sleeps are recorded and not waited
 * for, which makes the hold and the waits for an effect countable. The filler is a forked child:
 * globals that its map functions change are copies there, unless they lie in shared memory. Later
 * tests check the policy and the budget as plain functions, look at a real child through /proc and
 * run one small purge on the real machine.
 */
#include "memory/purge/PurgeManager.h"
#include "memory/purge/HugePagePolicy.h"
#include "memory/purge/PurgeBudget.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include "tests/memory/ScriptedMemorySource.h"

#include <QTest>
#include <gtest/gtest.h>

#include <QFile>

#include <atomic>
#include <fstream>
#include <mutex>
#include <new>
#include <sstream>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace memory;

using Stop = PurgeReport::StopReason;
constexpr uint64_t MiB = ScriptedMemorySource::MiB;
constexpr uint64_t GiB = ScriptedMemorySource::GiB;

namespace {

// One entry of a recorded run. The number has a meaning for Progress only and stays 0 for the
// other kinds.
struct Event {
    enum Kind { Start, Progress, End, Completion } kind;
    float progress = 0;
};

// Writes through a plain pointer into the fixture's vector, which therefore has to outlive the
// engine that holds this delegate.
class Recorder final : public PurgeManagerDelegate {
public:
    std::vector<Event>* events;
    explicit Recorder(std::vector<Event>* e) : events(e) {}
    void onPurgeManagerStartPurge() override { events->push_back({Event::Start}); }
    void onPurgeManagerPurgingProgress(float p) override { events->push_back({Event::Progress, p}); }
    void onPurgeManagerEndPurge() override { events->push_back({Event::End}); }
};

// The filler child counts on in its own copy, taken at the fork, so a test has to set this to 0
// before the run starts; the test process does not see the count rise.
int g_mapCalls = 0;
void* failFromFourthBlock(size_t bytes)
{
    // The count goes up before the check: calls 1 to 3 map, call 4 sees 4 > 3 and fails the way
    // mmap does.
    if (++g_mapCalls > 3)
        return MAP_FAILED;
    return ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
}

// A user group that the test scripts step by step: each reclaim call is one step.
class ScriptedReclaim final : public UserMemoryReclaim {
public:
    bool offered = true;
    // begin() offers this amount when anonymous memory is left out and the next one when it is
    // included, so the planned bytes show which way the engine asked.
    uint64_t inactive = 40 * MiB;
    uint64_t inactiveWithAnon = 60 * MiB;
    uint64_t reachable = 1 * GiB;
    // Empty stands for a total that could not be read.
    std::optional<uint64_t> user;
    // The answer to step n (from 0) and how far the group's usage falls meanwhile.
    std::function<Result(int step)> answer = [](int) { return Result::Done; };
    std::function<uint64_t(int step, uint64_t asked)> fall = [](int, uint64_t asked) { return asked; };
    std::vector<uint64_t> asked;
    int begun = 0;

    std::optional<Groups> begin(bool withAnon, std::string& whyNot) override
    {
        ++begun;
        if (!offered) {
            whyNot = "scripted away";
            return std::nullopt;
        }
        Groups g;
        g.inactive = withAnon ? inactiveWithAnon : inactive;
        g.reachable = reachable;
        g.user = user;
        g.where = "/scripted";
        return g;
    }
    Step reclaim(uint64_t bytes, std::string& whyNot) override
    {
        const int n = int(asked.size());
        // Recorded before the answer is looked at, so asked.size() counts each step tried, the
        // refused and the spent ones too.
        asked.push_back(bytes);
        Step step;
        step.result = answer(n);
        if (step.result == Result::Refused)
            whyNot = "scripted refusal";
        else if (step.result != Result::Spent) {
            // A refused or spent step skips this and reports the default amounts. A short step
            // still passes through here, so its fall is whatever the script says.
            step.asked = bytes;
            step.fell = fall(n, bytes);
        }
        return step;
    }
};

// A purge engine over a scripted machine: at most 64 MiB in 1 MiB blocks, no real waiting.
class PurgeFixture : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedMemorySource> source = std::make_shared<ScriptedMemorySource>();
    platform::dispatch::ManualExecutor main;
    platform::dispatch::Queue* work = nullptr; // default: the shared queue
    std::vector<Event> events;
    std::vector<double> sleeps;
    // Declared last, so it is destroyed before the queue, the events and the sleeps that its
    // configuration refers to.
    std::unique_ptr<PurgeManager> engine;

    // With the defaults a run plans 64 blocks of 1 MiB. The configuration takes source and work as
    // they are now, so a test that replaces either does it before calling this. events and sleeps
    // are not emptied here; a test with several runs clears them itself.
    void make(PurgeFiller::MapBlock map = nullptr, std::shared_ptr<UserMemoryReclaim> reclaim = nullptr,
        uint64_t memorySize = 64 * MiB, uint64_t maxBlockSize = 256 * MiB)
    {
        PurgeManager::Configuration c;
        c.statistics = source;
        c.memorySize = memorySize;
        c.blockSize = 1 * MiB;
        c.maxBlockSize = maxBlockSize;
        c.reclaim = std::move(reclaim);
        c.mainQueue = &main;
        c.workQueue = work;
        c.sleep = [this](double s) { sleeps.push_back(s); };
        c.mapBlock = map;
        engine = std::make_unique<PurgeManager>(c);
        engine->setDelegate(std::make_shared<Recorder>(&events));
    }

    // extra runs right after the request and before the first drain, so it meets a free-up that is
    // still under way. The completion runs inside main.drain(), on the test's own thread, and
    // false means that it did not come within 20 seconds.
    bool runToCompletion(std::function<void()> extra = {})
    {
        bool done = false;
        engine->purgeWithCompletion([&] {
            events.push_back({Event::Completion});
            done = true;
        });
        if (extra)
            extra();
        bool ok = QTest::qWaitFor(
            [&] {
                main.drain();
                return done;
            },
            20000);
        // Picks up anything queued after the completion. Such a late event would land behind
        // Completion in the list and fail the order check.
        main.drain();
        return ok;
    }

    std::vector<float> progress() const
    {
        std::vector<float> p;
        for (const auto& e : events)
            if (e.kind == Event::Progress)
                p.push_back(e.progress);
        return p;
    }

    // The size checks come first because front(), back() and size() - 2 need entries to look at. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void expectWellFormedRun()
    {
        ASSERT_GE(events.size(), 5u);
        EXPECT_EQ(events.front().kind, Event::Start);
        EXPECT_EQ(events[events.size() - 2].kind, Event::End);
        EXPECT_EQ(events.back().kind, Event::Completion);
        auto p = progress();
        ASSERT_GE(p.size(), 3u);
        EXPECT_EQ(p.front(), 0.0f);
        EXPECT_EQ(p.back(), 1.0f);
        // An exact comparison is sound here, as 0.5 has an exact binary form.
        EXPECT_NE(std::find(p.begin(), p.end(), 0.5f), p.end());
        for (size_t i = 1; i < p.size(); ++i)
            EXPECT_GE(p[i], p[i - 1]) << "at " << i;
        EXPECT_FALSE(engine->isPurging());
    }
};

} // namespace

TEST_F(PurgeFixture, ReportsStartRisingProgressEndThenCompletion)
{
    // Free memory grows on the third reading after the fill: the wait ends there.
    source->stats = [this](int n) {
        (void)this;
        // The first 67 readings, 0 to 66, show the old figure; that covers the 64 blocks and the
        // readings around them, so the growth falls into the wait after the fill.
        return ScriptedMemorySource::machine(16 * GiB, 12 * GiB, n > 66 ? 1 * GiB : 4 * GiB);
    };
    make();
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    auto p = progress();
    for (size_t i = 1; i < p.size(); ++i) {
        // The marks 0.5 and 1.0 are sent wherever the rising value stands, and the first report
        // after 0.0 may be small, so these are exempt. The others have to move by more than a
        // hundredth, which limits a run to about a hundred reports and explains the bound of 110
        // below.
        if (p[i] != 0.5f && p[i] != 1.0f && p[i - 1] != 0.0f) {
            EXPECT_GT(p[i] - p[i - 1], 0.01f) << "report " << i << " moved too little";
        }
    }
    EXPECT_LE(p.size(), 110u);
    auto r = engine->lastReport();
    EXPECT_EQ(r.blocksPlanned, 64u);
    EXPECT_EQ(r.blocksFilled, 64u);
    EXPECT_EQ(r.stopReason, Stop::None);
    EXPECT_EQ(sleeps.front(), 1.0); // the hold
}

TEST_F(PurgeFixture, SecondRequestWhileRunningIsDroppedAndNeverCompleted)
{
    make();
    bool secondCalled = false;
    ASSERT_TRUE(runToCompletion([&] {
        // True although nothing has been drained yet: the state changes with the request and not
        // with the first delegate call.
        EXPECT_TRUE(engine->isPurging());
        engine->purgeWithCompletion([&] { secondCalled = true; });
    }));
    // One more drain gives a completion of the dropped request its chance to show up.
    main.drain();
    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Event& e) { return e.kind == Event::Start; }), 1);

    events.clear(); // a later request is served again and starts at 0.0 (forced)
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
}

TEST_F(PurgeFixture, NoBudgetFillsNothingAndStillReportsTheThreeMarks)
{
    // 1 GiB available of 16 GiB: the reserve (1.6 GiB) is not even there.
    source->stats = [](int) { return ScriptedMemorySource::machine(16 * GiB, 1 * GiB); };
    make();
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    EXPECT_EQ(progress(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(engine->lastReport().blocksPlanned, 0u);
    EXPECT_EQ(engine->lastReport().blocksFilled, 0u);
    // Nothing was released, so there is no effect to wait for: only the hold.
    EXPECT_EQ(sleeps, (std::vector<double>{1.0}));
}

TEST_F(PurgeFixture, TheWaitForTheEffectEndsAtTheFirstGrowthOrAfterTwentyTries)
{
    // Free memory never grows: twenty tries a quarter of a second apart.
    make();
    ASSERT_TRUE(runToCompletion());
    // One hold of 1.0 and twenty tries of 0.25, so at most five seconds are spent waiting for an
    // effect.
    ASSERT_EQ(sleeps.size(), 21u);
    EXPECT_EQ(sleeps.front(), 1.0);
    EXPECT_TRUE(std::all_of(sleeps.begin() + 1, sleeps.end(), [](double s) { return s == 0.25; }));

    // It grows at the third reading after the fill: two tries.
    source = std::make_shared<ScriptedMemorySource>();
    // Number of the first reading made once a sleep has been recorded, that is, after the hold. If
    // that is reading 70, readings 70 and 71 show the old figure and 72 shows the growth, which
    // costs two tries.
    int fillReadings = -1;
    source->stats = [&](int n) {
        if (fillReadings < 0 && !sleeps.empty())
            fillReadings = n;
        const bool grown = fillReadings >= 0 && n >= fillReadings + 2;
        return ScriptedMemorySource::machine(16 * GiB, 12 * GiB, grown ? 1 * GiB : 4 * GiB);
    };
    // Has to be empty before the run: the sleeps of the first half would make the script take
    // reading 0 for the first one after the fill.
    sleeps.clear();
    events.clear();
    make();
    ASSERT_TRUE(runToCompletion());
    EXPECT_EQ(sleeps, (std::vector<double>{1.0, 0.25, 0.25}));
}

TEST_F(PurgeFixture, CgroupLimitCapsTheBudget)
{
    source->limit = 100 * MiB;
    source->headroom = 30 * MiB; // 10 MiB of it kept back
    make();
    ASSERT_TRUE(runToCompletion());
    EXPECT_EQ(engine->lastReport().blocksPlanned, 20u);

    // With free swap the group's inactive pages may go there too.
    source = std::make_shared<ScriptedMemorySource>();
    source->limit = 100 * MiB;
    source->headroom = 30 * MiB;
    // Of 1 GiB of swap 16 MiB are free. Added to the 20 MiB left of the headroom this gives 36
    // blocks of 1 MiB, still below the cap of 64.
    source->swap = [](int) { return std::optional<MemoryStatisticsSource::SwapSpace>({1 * GiB, 16 * MiB}); };
    events.clear();
    make();
    ASSERT_TRUE(runToCompletion());
    EXPECT_EQ(engine->lastReport().blocksPlanned, 36u);
}

TEST_F(PurgeFixture, StopRules)
{
    struct Case {
        const char* name;
        // Changes the fresh source before the engine is built. Cases that need no special mapping
        // leave map null.
        std::function<void(ScriptedMemorySource&)> script;
        PurgeFiller::MapBlock map;
        Stop reason;
        uint64_t filled;
    };
    const uint64_t total = 16 * GiB;
    const uint64_t floor = PurgeBudget::floor(total);
    // The pressure case reads 3.0 at readings 0 to 6, which lets seven blocks in, and 10.5 at
    // reading 7, which ends the fill. In the mapping case three calls succeed and the fourth
    // fails, so three blocks are filled.
    std::vector<Case> cases = {
        {"available memory reaches the floor",
            [=](ScriptedMemorySource& s) {
                // Ten blocks above the floor when the fill is planned (reading 1); each later
                // reading sees one block less, so the tenth check finds the floor.
                s.stats = [=](int n) {
                    // max(n, 1) gives reading 0 the same figure as reading 1, 10 MiB and a page
                    // above the floor. Reading 5 shows 6 MiB and a page, reading 11 only the page.
                    return ScriptedMemorySource::machine(
                        total, floor + ScriptedMemorySource::kPage + (11 - std::max(n, 1)) * MiB);
                };
            },
            nullptr, Stop::FloorReached, 9},
        {"memory pressure above 10",
            [](ScriptedMemorySource& s) { s.pressure = [](int n) { return n < 7 ? 3.0 : 10.5; }; }, nullptr,
            Stop::Pressure, 7},
        {"a block cannot be mapped", [](ScriptedMemorySource&) {}, failFromFourthBlock, Stop::MapFailed, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        source = std::make_shared<ScriptedMemorySource>();
        c.script(*source);
        events.clear();
        g_mapCalls = 0;
        make(c.map);
        ASSERT_TRUE(runToCompletion());
        expectWellFormedRun();
        auto r = engine->lastReport();
        EXPECT_EQ(r.stopReason, c.reason);
        EXPECT_EQ(r.blocksFilled, c.filled);
        // With a plan no larger than the fill, the run would have ended by itself and shown
        // nothing about the rule.
        EXPECT_LT(r.blocksFilled, r.blocksPlanned);
    }
}

TEST_F(PurgeFixture, SwapOutDoesNotStopTheFill)
{
    // Pushing inactive pages out is what the fill is for.
    source->swapOut = [](int n) { return uint64_t(n) * 100000; };
    source->swap = [](int n) {
        // At reading n, n MiB of the 4 GiB are used, so swap grows from each reading to the next.
        return std::optional<MemoryStatisticsSource::SwapSpace>({4 * GiB, 4 * GiB - uint64_t(n) * MiB});
    };
    make();
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    auto r = engine->lastReport();
    EXPECT_EQ(r.blocksFilled, 64u);
    EXPECT_EQ(r.stopReason, Stop::None);
    EXPECT_GT(r.swapGrowth, 0u);
    // Growth in swap counts only up to what was filled: if swap had grown by 80 MiB, 64 MiB would
    // be reported.
    EXPECT_EQ(r.releasedBytes(), std::min<uint64_t>(64 * MiB, r.swapGrowth));
}

namespace {
// What the filler mapped, in memory shared with it: the filler is a forked child.
std::atomic<uint64_t>* g_mappedBytes = nullptr;
// Runs in the child and adds to the shared counter, so the test process sees the sum while the
// fill is going on. An ordinary global would stay at 0 there.
void* countedMap(size_t bytes)
{
    g_mappedBytes->fetch_add(bytes);
    return ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
}

// Sets up g_mappedBytes for one test.
struct MappedBytesCounter {
    void* shared
        = ::mmap(nullptr, sizeof(std::atomic<uint64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // After a failed mapping the pointer stays null, which the tests check before they go on.
    MappedBytesCounter() { g_mappedBytes = shared == MAP_FAILED ? nullptr : new (shared) std::atomic<uint64_t>(0); }
    ~MappedBytesCounter()
    {
        if (shared != MAP_FAILED)
            ::munmap(shared, sizeof(std::atomic<uint64_t>));
        g_mappedBytes = nullptr;
    }
};
} // namespace

TEST_F(PurgeFixture, TheFloorHoldsWhenAnotherProgramTakesMemoryDuringTheFill)
{
    MappedBytesCounter counter;
    ASSERT_TRUE(g_mappedBytes);

    // 40 MiB above the floor; from the fourth reading on another program holds 25 MiB and three
    // pages, so the room left is not a whole number of blocks. Free swap changes nothing: the
    // floor is one of available memory.
    const uint64_t total = 16 * GiB;
    const uint64_t floor = PurgeBudget::floor(total);
    // Rounds the floor up to a page boundary and adds 40 MiB, so the room above the floor is 40
    // MiB and a part of a page.
    const uint64_t start = (floor / ScriptedMemorySource::kPage + 1) * ScriptedMemorySource::kPage + 40 * MiB;
    // Leaves 15 MiB less three pages for the fill: 14 whole blocks and one that is three pages
    // short of 1 MiB. The part of a page that remains cannot be used.
    const uint64_t taken = 25 * MiB + 3 * ScriptedMemorySource::kPage;
    struct Case {
        const char* name;
        std::optional<MemoryStatisticsSource::SwapSpace> swap;
    };
    for (const Case& c :
        {Case{"no swap", std::nullopt}, Case{"free swap", MemoryStatisticsSource::SwapSpace{4 * GiB, 4 * GiB}}}) {
        SCOPED_TRACE(c.name);
        // The counter outlives the cases, and what the first one mapped would otherwise be taken
        // off the second one's memory.
        g_mappedBytes->store(0);
        uint64_t lowest = UINT64_MAX;
        source = std::make_shared<ScriptedMemorySource>();
        source->swap = [&](int) { return c.swap; };
        source->stats = [&](int n) {
            // Takes off what the child has really mapped, so the figure follows the filler's work
            // and not a guess at its pace. Readings 0 to 3 leave the other program out.
            const uint64_t available = start - g_mappedBytes->load() - (n >= 4 ? taken : 0);
            // Keeps the smallest figure of the whole run, so a dip below the floor is caught even
            // if memory has come back by the end.
            lowest = std::min(lowest, available);
            return ScriptedMemorySource::machine(total, available);
        };
        events.clear();
        make(countedMap);
        ASSERT_TRUE(runToCompletion());
        expectWellFormedRun();
        const auto r = engine->lastReport();
        EXPECT_EQ(r.stopReason, Stop::FloorReached);
        EXPECT_GE(lowest, floor);
        // The last block shrinks to fit, to the page (the floor is a tenth of memory, not whole pages).
        EXPECT_LT(start - taken - g_mappedBytes->load() - floor, ScriptedMemorySource::kPage);
        EXPECT_EQ(r.bytesFilled, g_mappedBytes->load());
        EXPECT_EQ(r.blocksFilled, 15u) << "14 whole blocks and the shrunk one";
    }
}

TEST_F(PurgeFixture, TheFileCacheInUseAtTheStartIsLeft)
{
    MappedBytesCounter counter;
    ASSERT_TRUE(g_mappedBytes);
    // 12 GiB available, of it all but 20 MiB active page cache (a hot file, another user's files).
    // As the fill goes on the kernel moves pages to the inactive list: the amount seen at the
    // start is what stays.
    const uint64_t page = ScriptedMemorySource::kPage;
    source->stats = [&](int n) {
        auto s = ScriptedMemorySource::machine(16 * GiB, 12 * GiB - g_mappedBytes->load());
        // The count is in pages. Readings 0 and 1 leave 20 MiB outside the active cache and later
        // ones report no active cache at all; a fill that followed the later figure would run on
        // past 20 MiB.
        s.active_file_count = n < 2 ? (12 * GiB - 20 * MiB) / page : 0;
        return s;
    };
    make(countedMap);
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    const auto r = engine->lastReport();
    EXPECT_EQ(r.blocksPlanned, 20u);
    EXPECT_EQ(r.bytesFilled, 20 * MiB);
    EXPECT_EQ(g_mappedBytes->load(), 20 * MiB);
}

TEST_F(PurgeFixture, RefaultsStopTheFillAtTheNextBlock)
{
    // One reading before each block. A 1 MiB block allows 1 MiB + 2 % of it to come back before
    // the next: 262 pages.
    struct Case {
        const char* name;
        std::function<std::optional<uint64_t>(int)> refaults;
        Stop reason;
        uint64_t filled;
    };
    // What counts is the growth between two readings. In the first case it is 20 pages a block,
    // but 320 from reading 4 to reading 5, above 262, so five blocks are in when the fill stops.
    // In the second it is 250 each time: under the limit at each block, although the sum goes far
    // beyond it.
    const std::vector<Case> cases = {
        {"the working set is read back after the fifth block",
            [](int n) { return std::optional<uint64_t>(1000000 + uint64_t(n) * 20 + (n >= 5 ? 300 : 0)); },
            Stop::Refaults, 5},
        {"the rest of the machine refaulting a little",
            [](int n) { return std::optional<uint64_t>(uint64_t(n) * 250); }, Stop::None, 64},
        {"a kernel without the counters", [](int) { return std::optional<uint64_t>(); }, Stop::None, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source = std::make_shared<ScriptedMemorySource>();
        source->refaults = c.refaults;
        events.clear();
        sleeps.clear();
        make();
        ASSERT_TRUE(runToCompletion());
        expectWellFormedRun();
        const auto r = engine->lastReport();
        EXPECT_EQ(r.stopReason, c.reason);
        // A kernel without the counters fills the whole plan: with no figure to compare, the rule
        // does not apply.
        EXPECT_EQ(r.blocksFilled, c.filled);
        // Holding the blocks while the working set is read back would evict more of it.
        EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 1.0), c.reason == Stop::Refaults ? 0 : 1);
    }
}

TEST_F(PurgeFixture, LargeFillsTakeLargerBlocks)
{
    // 2 GiB to fill in 1 MiB blocks would be 2048 round trips for at most ~100 reports; blocks
    // grow up to the largest size allowed. The fourth block fails to map, so 12 MiB is all.
    g_mapCalls = 0;
    // The failing map also keeps the test small, as the child would otherwise go on towards 2 GiB
    // of real memory.
    make(failFromFourthBlock, nullptr, 2 * GiB, 4 * MiB);
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    auto r = engine->lastReport();
    EXPECT_EQ(r.blockSize, 4 * MiB);
    // 2048 MiB in blocks of 4 MiB.
    EXPECT_EQ(r.blocksPlanned, 512u);
    EXPECT_EQ(r.blocksFilled, 3u);
    EXPECT_EQ(r.releasedBytes(), 0u) << "no swap: nothing left memory";
}

TEST_F(PurgeFixture, ReclaimAsksForTheGroupsColdMemoryInSteps)
{
    auto reclaim = std::make_shared<ScriptedReclaim>();
    // A program of the group ends during the third step: its memory is not this free-up's.
    reclaim->fall = [](int step, uint64_t asked) { return step == 2 ? asked + 300 * MiB : asked; };
    source->swap = [](int n) {
        // Reading 0 sees all of the swap free and later ones 20 MiB less, so the growth is 20 MiB
        // however many readings follow.
        return std::optional<MemoryStatisticsSource::SwapSpace>({4 * GiB, 4 * GiB - (n > 0 ? 20 * MiB : 0)});
    };
    make(nullptr, reclaim);
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    auto r = engine->lastReport();
    EXPECT_EQ(r.method, PurgeReport::Method::Reclaim);
    EXPECT_EQ(r.stopReason, Stop::None);
    EXPECT_EQ(r.bytesPlanned, 60 * MiB) << "with free swap, inactive anonymous memory too";
    uint64_t asked = 0;
    for (uint64_t a : reclaim->asked)
        asked += a;
    EXPECT_EQ(asked, 60 * MiB);
    // 60 MiB in 40 steps, 1.5 MiB a step on average.
    EXPECT_EQ(reclaim->asked.size(), 40u); // one report each
    // The third step reports 300 MiB more than it asked for. The surplus is cut off, otherwise
    // this would be 360 MiB.
    EXPECT_EQ(r.bytesReclaimed, 60 * MiB);
    EXPECT_EQ(r.swapGrowth, 20 * MiB);
    EXPECT_EQ(r.releasedBytes(), 20 * MiB) << "only what went to swap raises the free figure";
    EXPECT_TRUE(std::find(sleeps.begin(), sleeps.end(), 1.0) == sleeps.end()) << "nothing to hold";

    // Without swap only the file cache is asked for, and nothing it frees is counted.
    source = std::make_shared<ScriptedMemorySource>();
    events.clear();
    sleeps.clear();
    reclaim = std::make_shared<ScriptedReclaim>();
    // Without swap the group offers its 40 MiB of inactive memory, and the cap of 16 MiB is the
    // smaller of the two.
    make(nullptr, reclaim, 16 * MiB);
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    EXPECT_EQ(engine->lastReport().bytesPlanned, 16 * MiB) << "the cap bounds what is asked";
    EXPECT_EQ(engine->lastReport().releasedBytes(), 0u);
    EXPECT_TRUE(sleeps.empty()) << "nothing can show, so nothing is waited for";
}

TEST_F(PurgeFixture, ReclaimStopRules)
{
    using R = UserMemoryReclaim::Result;
    struct Case {
        const char* name;
        std::function<void(ScriptedMemorySource&, ScriptedReclaim&)> script;
        Stop reason;
        // Calls made to reclaim(), with the refused or spent one that ended the run included.
        size_t steps;
    };
    const uint64_t total = 16 * GiB;
    const uint64_t floor = PurgeBudget::floor(total);
    // The first case gets four full answers, a short one and a spent one, six calls in all; a
    // short step alone does not end the run. In the pressure case readings 0 to 5 are low, which
    // allows six steps. In the last case three steps succeed and the refused fourth is counted as
    // well.
    std::vector<Case> cases = {
        {"the groups give less than planned: the rest of a short group's share goes nowhere",
            [](ScriptedMemorySource&, ScriptedReclaim& g) {
                g.answer = [](int n) { return n < 4 ? R::Done : n == 4 ? R::Short : R::Spent; };
            },
            Stop::ReclaimedLess, 6},
        {"memory pressure above 10",
            [](ScriptedMemorySource& s, ScriptedReclaim&) { s.pressure = [](int n) { return n < 6 ? 3.0 : 10.5; }; },
            Stop::Pressure, 6},
        {"available memory reaches the floor",
            [=](ScriptedMemorySource& s, ScriptedReclaim&) {
                // 100 MiB above the floor up to reading 7, and exactly at the floor from reading 8
                // on.
                s.stats = [=](int n) { return ScriptedMemorySource::machine(total, floor + (n < 8 ? 100 * MiB : 0)); };
            },
            Stop::FloorReached, 7},
        {"a step after the first is refused",
            [](ScriptedMemorySource&, ScriptedReclaim& g) {
                g.answer = [](int n) { return n < 3 ? R::Done : R::Refused; };
            },
            Stop::ReclaimRefused, 4},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        source = std::make_shared<ScriptedMemorySource>();
        auto reclaim = std::make_shared<ScriptedReclaim>();
        c.script(*source, *reclaim);
        events.clear();
        make(nullptr, reclaim);
        ASSERT_TRUE(runToCompletion());
        expectWellFormedRun();
        auto r = engine->lastReport();
        EXPECT_EQ(r.method, PurgeReport::Method::Reclaim);
        EXPECT_EQ(r.stopReason, c.reason);
        EXPECT_EQ(reclaim->asked.size(), c.steps);
        // Once a step has succeeded, a later stop is final. The engine does not turn to the fill,
        // as it does when the first step is refused.
        EXPECT_EQ(r.blocksFilled, 0u);
    }
}

TEST_F(PurgeFixture, WithoutReclaimTheFillRuns)
{
    // Not offered (cgroup v1, no delegation, old kernel) or refused at the first step.
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "not offered");
        source = std::make_shared<ScriptedMemorySource>();
        auto reclaim = std::make_shared<ScriptedReclaim>();
        // When nothing is offered, begin() already says no and the refusing answer below is not
        // reached, hence the 0 requests expected at the end. An offered group gets the one request
        // that it refuses.
        reclaim->offered = refuse;
        reclaim->answer = [](int) { return UserMemoryReclaim::Result::Refused; };
        events.clear();
        make(nullptr, reclaim);
        ASSERT_TRUE(runToCompletion());
        expectWellFormedRun();
        auto r = engine->lastReport();
        EXPECT_EQ(r.method, PurgeReport::Method::Fill);
        EXPECT_EQ(r.blocksFilled, 64u);
        EXPECT_EQ(reclaim->asked.size(), refuse ? 1u : 0u);
    }
}

// Most of the user's memory in a login session's scope, which the user may not write: reclaiming
// the user's services would free little, so the fill runs, and the log says which way and why.
TEST_F(PurgeFixture, WhereMostOfTheUsersMemoryIsOutOfReachTheFillRuns)
{
    struct Case {
        const char* name;
        std::optional<uint64_t> user; // memory.current of the user's slice
        uint64_t reachable; // of the groups the user may write
        PurgeReport::Method method;
        const char* logged;
    };
    // The second row sits on the border: 1000 of 2000 MiB is exactly half and still counts as
    // enough. With 40 of 3000 MiB within reach the fill runs. Without the user's total no share
    // can be worked out, and the same 40 MiB are reclaimed.
    const Case cases[] = {
        {"programs in the user manager's groups", 1200 * MiB, 1000 * MiB, PurgeReport::Method::Reclaim,
            "reclaiming the user's groups"},
        {"half of it in a session scope", 2000 * MiB, 1000 * MiB, PurgeReport::Method::Reclaim,
            "reclaiming the user's groups"},
        {"programs in a login session", 3000 * MiB, 40 * MiB, PurgeReport::Method::Fill,
            "lie outside the groups the user may write"},
        {"the user's slice unreadable", std::nullopt, 40 * MiB, PurgeReport::Method::Reclaim,
            "reclaiming the user's groups"},
    };
    // Static, because a Qt message handler is a plain function pointer and the lambda cannot
    // capture anything. The lock is needed as messages may be logged on the work queue's thread.
    static std::mutex logMutex;
    static std::vector<std::string> log;
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        std::lock_guard lock(logMutex);
        log.push_back(text.toStdString());
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(logMutex);
            log.clear();
        }
        source = std::make_shared<ScriptedMemorySource>();
        auto reclaim = std::make_shared<ScriptedReclaim>();
        reclaim->user = c.user;
        reclaim->reachable = c.reachable;
        events.clear();
        make(nullptr, reclaim);
        ASSERT_TRUE(runToCompletion());
        expectWellFormedRun();
        EXPECT_EQ(engine->lastReport().method, c.method);
        // The engine turns away from the groups before it asks for a single byte.
        EXPECT_EQ(reclaim->asked.empty(), c.method == PurgeReport::Method::Fill);
        std::lock_guard lock(logMutex);
        EXPECT_TRUE(std::any_of(
            log.begin(), log.end(), [&](const std::string& line) { return line.find(c.logged) != std::string::npos; }))
            << "log: " << (log.empty() ? std::string() : log.front());
    }
    // Puts the earlier handler back, so that messages of later tests do not end up in this vector.
    qInstallMessageHandler(previous);
}

// The whole free-up is one task on the work queue: nothing runs before the queue runs it, the
// task ends the free-up by itself, and the source hears where the free-up starts and ends.
TEST_F(PurgeFixture, TheFreeUpIsOneTaskOnTheWorkQueue)
{
    platform::dispatch::ManualExecutor queue(QStringLiteral("work"));
    // Set before make(), which copies the pointer into the configuration.
    work = &queue;
    make();
    bool done = false;
    engine->purgeWithCompletion([&] {
        events.push_back({Event::Completion});
        done = true;
    });
    EXPECT_TRUE(engine->isPurging());
    EXPECT_EQ(queue.pendingCount(), 1);
    // Not even the start has been reported: a queued free-up counts as purging, but the delegate
    // hears of it only when the task runs.
    EXPECT_EQ(main.drain(), 0) << "no work before the task runs";
    EXPECT_EQ(source->freeUpsStarted, 0);
    // drain() runs the task on this thread and returns the number of tasks it ran: 1, although 64
    // blocks are filled, so a block is not a task of its own.
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(source->freeUpsStarted, 1);
    EXPECT_EQ(source->freeUpsEnded, 1);
    EXPECT_FALSE(done) << "the completion runs on the main queue";
    main.drain();
    EXPECT_TRUE(done);
    expectWellFormedRun();
    EXPECT_EQ(engine->lastReport().blocksFilled, 64u);
}

TEST_F(PurgeFixture, WithoutDelegateTheCompletionStillRuns)
{
    make();
    // Takes away the recorder that make() has set. runToCompletion() is not used here, because it
    // adds its own Completion entry and events has to stay empty.
    engine->setDelegate(nullptr);
    bool done = false;
    engine->purgeWithCompletion([&] { done = true; });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            main.drain();
            return done;
        },
        20000));
    EXPECT_TRUE(events.empty());
}

TEST_F(PurgeFixture, BlocksAskForHugePagesOnlyWhileTheKernelHasThemFree)
{
    // A kernel with 512 KiB huge pages whose free ones each 1 MiB block uses up: room for eight
    // blocks beside the reserve, then small pages.
    source->hugePageReading = [](int reading) {
        // The page size has to fit into a block: with pages of 2 MiB a block of 1 MiB would not
        // ask for huge ones.
        platform::kernel::TransparentHugePages t;
        t.enabled = platform::kernel::TransparentHugePages::Enabled::Madvise;
        t.pageBytes = 512 * 1024;
        // Reading 0 shows the reserve and 8 MiB, reading 7 the reserve and 1 MiB, enough for the
        // eighth block. From reading 8 on only the reserve is left, and min() keeps the figure
        // from falling further.
        t.freeBytes = HugePagePolicy::kRoom + 8 * MiB - std::min<uint64_t>(8, reading) * MiB;
        return std::optional(t);
    };
    make();
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    auto r = engine->lastReport();
    EXPECT_EQ(r.blocksFilled, 64u);
    EXPECT_EQ(r.blocksHuge, 8u);
    EXPECT_EQ(r.stopReason, Stop::None);
}

TEST(HugePagePolicy, HugePagesOnlyWhereFreeAndNeverACompactingDefault)
{
    using T = platform::kernel::TransparentHugePages;
    using P = PurgeFiller::Pages;
    constexpr uint64_t block = 20 * MiB;
    // The smallest amount that is enough: the block itself and the room beside it. One byte less
    // already turns the answer to the kernel's default.
    const uint64_t plenty = block + HugePagePolicy::kRoom;
    // Huge is expected only where the kernel gives huge pages on request and has enough free ones.
    // Small is expected only where the kernel hands them out by default, would compact memory to
    // do so and has too few free. The other rows leave the kernel's default alone.
    const struct {
        const char* name;
        std::optional<T::Enabled> enabled; // none: no transparent huge pages
        T::Defrag defrag;
        uint64_t freeBytes;
        uint64_t blockBytes;
        P pages;
    } cases[] = {
        {"none in this kernel", std::nullopt, T::Defrag::Madvise, plenty, block, P::KernelDefault},
        {"turned off", T::Enabled::Never, T::Defrag::Madvise, plenty, block, P::KernelDefault},
        {"on request, free", T::Enabled::Madvise, T::Defrag::Madvise, plenty, block, P::Huge},
        {"on request, free but no room beside", T::Enabled::Madvise, T::Defrag::Madvise, plenty - 1, block,
            P::KernelDefault},
        {"on request, none free: asking would compact", T::Enabled::Madvise, T::Defrag::Madvise, 0, block,
            P::KernelDefault},
        {"block smaller than a huge page", T::Enabled::Madvise, T::Defrag::Madvise, plenty, 1 * MiB, P::KernelDefault},
        {"always, free: the default takes them", T::Enabled::Always, T::Defrag::Madvise, plenty, block,
            P::KernelDefault},
        {"always, none free, default does not compact", T::Enabled::Always, T::Defrag::DeferMadvise, 0, block,
            P::KernelDefault},
        {"always, none free, default compacts", T::Enabled::Always, T::Defrag::Always, 0, block, P::Small},
        {"always, free, default compacts", T::Enabled::Always, T::Defrag::Always, plenty, block, P::KernelDefault},
    };
    for (const auto& c : cases) {
        // Stays empty for a kernel without transparent huge pages, which is not the same as having
        // them turned off.
        std::optional<T> t;
        if (c.enabled) {
            t = T();
            t->enabled = *c.enabled;
            t->defrag = c.defrag;
            t->pageBytes = 2 * MiB;
            t->freeBytes = c.freeBytes;
        }
        EXPECT_EQ(HugePagePolicy::forBlock(t, c.blockBytes), c.pages) << c.name;
    }
}

TEST(PurgeBudget, ReserveAndLimits)
{
    // A tenth of 2 GiB would be about 205 MiB, so the lower bound of 512 MiB applies; at 16 GiB
    // the tenth is larger.
    EXPECT_EQ(PurgeBudget::floor(2 * GiB), 512 * MiB);
    EXPECT_EQ(PurgeBudget::floor(16 * GiB), 16 * GiB / 10);
    EXPECT_EQ(PurgeBudget::bytes(16 * GiB, 10 * GiB, std::nullopt, std::nullopt), 10 * GiB - 16 * GiB / 10);
    // 256 MiB available is less than the floor of 512 MiB. The amounts are unsigned, so the result
    // has to be 0 and not a wrapped difference.
    EXPECT_EQ(PurgeBudget::bytes(2 * GiB, 256 * MiB, std::nullopt, std::nullopt), 0u);
    // The group's limit is the tighter one: 512 MiB of headroom less a tenth of 1 GiB gives about
    // 410 MiB, against 8.4 GiB for the machine. With 50 MiB of headroom in the next line not even
    // that tenth is there.
    EXPECT_EQ(PurgeBudget::bytes(16 * GiB, 10 * GiB, 1 * GiB, 512 * MiB), 512 * MiB - 1 * GiB / 10);
    EXPECT_EQ(PurgeBudget::bytes(16 * GiB, 10 * GiB, 1 * GiB, 50 * MiB), 0u);
}

TEST(PurgeFiller, ChildIsTheOomKillersFirstChoiceAndHoldsNothingOfOurs)
{
    int fds[2];
    // Opened before start(), so the forked child inherits both ends and has to let go of them
    // itself.
    ASSERT_EQ(::pipe(fds), 0);
    PurgeFiller filler(1 * MiB, 4);
    ASSERT_TRUE(filler.start());
    EXPECT_EQ(filler.fillBlock(), PurgeFiller::BlockResult::Filled);
    EXPECT_EQ(filler.heldBlocks(), 1u);

    QFile adj(QStringLiteral("/proc/%1/oom_score_adj").arg(filler.childPid()));
    ASSERT_TRUE(adj.open(QIODevice::ReadOnly));
    // 1000 is the highest value the kernel takes.
    EXPECT_EQ(adj.readAll().trimmed(), QByteArray("1000"));

    // With our write end closed, the reader sees end of file although the filler still runs.
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1) << "the filler keeps our pipe open";
    char c;
    // A read of 0 bytes is end of file, which a pipe gives only when no process holds its write
    // end any longer.
    EXPECT_EQ(::read(fds[0], &c, 1), 0);
    ::close(fds[0]);

    EXPECT_TRUE(filler.releaseBlock());
    // The one block held is already gone, so there is nothing to release.
    EXPECT_FALSE(filler.releaseBlock());
    // Read before finish(). The /proc entry stays as long as an ended child has not been waited
    // for, so its absence shows that finish() has collected the child.
    const pid_t child = filler.childPid();
    filler.finish();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/%1/oom_score_adj").arg(child)));
}

// The filler's blocks land one after another in a reservation made before the fork, so that the
// test knows where to look in the child's map.
uint8_t* g_reservation = nullptr;
// Counts on in the child's copy only; the test process keeps the 0 it had at the fork.
size_t g_blocksMapped = 0;
void* mapIntoReservation(size_t bytes)
{
    // Block n starts at n times its size, which works only while the blocks are equally large.
    // MAP_FIXED puts it over the reserved pages at that address.
    return ::mmap(g_reservation + g_blocksMapped++ * bytes, bytes, PROT_READ | PROT_WRITE,
        MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
}

// The VmFlags line of the child's mapping that starts at `start`.
std::string vmFlagsAt(pid_t pid, const void* start)
{
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    // The dash belongs to the key: a mapping's header line starts with its first address and a
    // dash, so a longer address with the same leading digits does not match.
    std::ostringstream key;
    key << std::hex << reinterpret_cast<uintptr_t>(start) << '-';
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        // Each mapping's VmFlags line follows its own header, so the first one after the match is
        // the right one. The blank added on return lets a search for " hg " find the last flag of
        // the line as well.
        if (line.rfind(key.str(), 0) == 0)
            inside = true;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            return line + ' ';
    }
    return {};
}

TEST(PurgeFiller, EachBlockCarriesTheAdviceItWasFilledWith)
{
    if (!QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        GTEST_SKIP() << "no transparent huge pages in this kernel";
    constexpr size_t block = 4 * MiB;
    // Takes address space only: no access is allowed until a block is mapped over it.
    void* reservation = ::mmap(nullptr, 3 * block, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(reservation, MAP_FAILED);
    g_reservation = static_cast<uint8_t*>(reservation);
    g_blocksMapped = 0;
    {
        PurgeFiller filler(block, 3, mapIntoReservation);
        ASSERT_TRUE(filler.start());
        EXPECT_EQ(filler.fillBlock(PurgeFiller::Pages::Huge), PurgeFiller::BlockResult::Filled);
        EXPECT_EQ(filler.fillBlock(PurgeFiller::Pages::Small), PurgeFiller::BlockResult::Filled);
        EXPECT_EQ(filler.fillBlock(), PurgeFiller::BlockResult::Filled);
        const std::string huge = vmFlagsAt(filler.childPid(), g_reservation);
        const std::string small = vmFlagsAt(filler.childPid(), g_reservation + block);
        const std::string plain = vmFlagsAt(filler.childPid(), g_reservation + 2 * block);
        // An empty string would pass the two negative checks on plain below. Blocks with equal
        // flags could be merged by the kernel into one mapping and then not be found by their
        // start, but the three kinds of advice keep these apart.
        ASSERT_FALSE(huge.empty() || small.empty() || plain.empty()) << "blocks not found in the child's map";
        // The kernel marks a mapping with hg when huge pages were advised and with nh when they
        // were advised against. The third block, filled without a wish, carries neither.
        EXPECT_NE(huge.find(" hg "), std::string::npos) << huge;
        EXPECT_NE(small.find(" nh "), std::string::npos) << small;
        EXPECT_EQ(plain.find(" hg "), std::string::npos) << plain;
        EXPECT_EQ(plain.find(" nh "), std::string::npos) << plain;
    }
    ::munmap(reservation, 3 * block);
}

namespace {
// Blocks one after the other in the reservation, whatever their size. Runs in the child, which
// keeps its own copy of the offset.
size_t g_packedOffset = 0;
void* mapPacked(size_t bytes)
{
    void* p = ::mmap(
        g_reservation + g_packedOffset, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    // Advances by the real size: blocks of 4 MiB, three pages and 4 MiB start at 0, at 4 MiB and
    // at 4 MiB plus three pages.
    g_packedOffset += bytes;
    return p;
}

// Whether a writable mapping of the child covers `address` (the reservation around it is not).
bool mappedAt(pid_t pid, const void* address)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    const auto a = reinterpret_cast<uintptr_t>(address);
    std::string line;
    while (std::getline(maps, line)) {
        uintptr_t start = 0, end = 0;
        char dash = 0;
        std::string perms;
        std::istringstream in(line);
        // Reads a line such as "1000-3000 rw-p": start stops at the dash, dash takes it, then end
        // and the permissions follow. The end is exclusive. The bare reservation has no read or
        // write permission and gives false.
        if (in >> std::hex >> start >> dash >> end >> perms && start <= a && a < end)
            return perms.rfind("rw", 0) == 0;
    }
    return false;
}
} // namespace

TEST(PurgeFiller, AShrunkBlockIsMappedAndReleasedAtItsOwnSize)
{
    constexpr size_t block = 4 * MiB;
    const size_t small = 3 * ScriptedMemorySource::kPage;
    void* reservation = ::mmap(nullptr, 3 * block, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(reservation, MAP_FAILED);
    g_reservation = static_cast<uint8_t*>(reservation);
    g_packedOffset = 0;
    {
        PurgeFiller filler(block, 3, mapPacked);
        ASSERT_TRUE(filler.start());
        ASSERT_EQ(filler.fillBlock(), PurgeFiller::BlockResult::Filled);
        ASSERT_EQ(filler.fillBlock(PurgeFiller::Pages::KernelDefault, small), PurgeFiller::BlockResult::Filled);
        ASSERT_EQ(filler.fillBlock(), PurgeFiller::BlockResult::Filled);
        uint8_t* const shrunk = g_reservation + block;
        uint8_t* const last = shrunk + small;
        // Asks for single addresses and not for the start of a mapping, because the kernel may
        // join neighbouring blocks into one.
        EXPECT_TRUE(mappedAt(filler.childPid(), last + block - 1)) << "the last block is whole";
        EXPECT_FALSE(mappedAt(filler.childPid(), last + block)) << "the shrunk block took only its pages";
        // Blocks are released in the order they were filled: first the whole one, then the shrunk
        // one. Unmapping 4 MiB from the start of the shrunk block would reach into the last block,
        // which begins only three pages further on.
        ASSERT_TRUE(filler.releaseBlock());
        ASSERT_TRUE(filler.releaseBlock());
        EXPECT_FALSE(mappedAt(filler.childPid(), shrunk));
        EXPECT_TRUE(mappedAt(filler.childPid(), last)) << "releasing the shrunk block unmapped its neighbour";
        EXPECT_EQ(filler.heldBlocks(), 1u);
    }
    ::munmap(reservation, 3 * block);
}

TEST(PurgeManagerOnThisMachine, SmallPurgeUnderTheKernelsOwnFigures)
{
    platform::dispatch::ManualExecutor main;
    PurgeManager::Configuration c;
    c.memorySize = 32 * MiB; // never more in a test
    c.blockSize = 1 * MiB;
    c.mainQueue = &main;
    // Skips the hold and the waits, so the blocks are given back at once.
    c.sleep = [](double) {};
    PurgeManager engine(c);
    bool done = false;
    engine.purgeWithCompletion([&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            main.drain();
            return done;
        },
        30000));
    auto r = engine.lastReport();
    EXPECT_LE(r.blocksPlanned, 32u);
    // The real machine may allow less than the 32 MiB or stop the fill early, so only bounds can
    // be checked. The full plan is expected just when no stop reason was given.
    EXPECT_LE(r.blocksFilled, r.blocksPlanned);
    if (r.stopReason == Stop::None) {
        EXPECT_EQ(r.blocksFilled, r.blocksPlanned);
    }
}
