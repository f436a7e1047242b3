#include "memory/purge/PurgeManager.h"
#include "memory/purge/PurgeBudget.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include "tests/memory/ScriptedMemorySource.h"

#include <QTest>
#include <gtest/gtest.h>

#include <QFile>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

using Stop = PurgeReport::StopReason;
constexpr uint64_t MiB = ScriptedMemorySource::MiB;
constexpr uint64_t GiB = ScriptedMemorySource::GiB;

namespace {

struct Event {
    enum Kind { Start, Progress, End, Completion } kind;
    float progress = 0;
};

class Recorder final : public PurgeManagerDelegate {
public:
    std::vector<Event>* events;
    explicit Recorder(std::vector<Event>* e) : events(e) {}
    void onPurgeManagerStartPurge() override { events->push_back({Event::Start}); }
    void onPurgeManagerPurgingProgress(float p) override { events->push_back({Event::Progress, p}); }
    void onPurgeManagerEndPurge() override { events->push_back({Event::End}); }
};

int g_mapCalls = 0;
void* failFromFourthBlock(size_t bytes)
{
    if (++g_mapCalls > 3)
        return MAP_FAILED;
    return ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
}

// A purge engine over a scripted machine: at most 64 MiB in 1 MiB blocks, no real waiting.
class PurgeFixture : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedMemorySource> source = std::make_shared<ScriptedMemorySource>();
    platform::dispatch::ManualExecutor main;
    std::vector<Event> events;
    std::vector<double> sleeps;
    std::unique_ptr<PurgeManager> engine;

    void make(PurgeFiller::MapBlock map = nullptr)
    {
        PurgeManager::Configuration c;
        c.statistics = source;
        c.memorySize = 64 * MiB;
        c.blockSize = 1 * MiB;
        c.mainQueue = &main;
        c.sleep = [this](double s) { sleeps.push_back(s); };
        c.mapBlock = map;
        engine = std::make_unique<PurgeManager>(c);
        engine->setDelegate(std::make_shared<Recorder>(&events));
    }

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
        return ScriptedMemorySource::machine(16 * GiB, 12 * GiB, n > 66 ? 1 * GiB : 4 * GiB);
    };
    make();
    ASSERT_TRUE(runToCompletion());
    expectWellFormedRun();
    auto p = progress();
    for (size_t i = 1; i < p.size(); ++i) {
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
        EXPECT_TRUE(engine->isPurging());
        engine->purgeWithCompletion([&] { secondCalled = true; });
    }));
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
}

TEST_F(PurgeFixture, CgroupLimitCapsTheBudget)
{
    source->limit = 100 * MiB;
    source->headroom = 30 * MiB; // 10 MiB of it kept back
    make();
    ASSERT_TRUE(runToCompletion());
    EXPECT_EQ(engine->lastReport().blocksPlanned, 20u);
}

TEST_F(PurgeFixture, StopRules)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedMemorySource&)> script;
        PurgeFiller::MapBlock map;
        Stop reason;
        uint64_t filled;
    };
    const uint64_t total = 16 * GiB;
    const uint64_t floor = PurgeBudget::floor(total);
    std::vector<Case> cases = {
        {"available memory reaches the floor",
            [=](ScriptedMemorySource& s) {
                // Ten blocks above the floor when the fill is planned (reading 1); each later
                // reading sees one block less, so the tenth check finds the floor.
                s.stats = [=](int n) {
                    return ScriptedMemorySource::machine(
                        total, floor + ScriptedMemorySource::kPage + (11 - std::max(n, 1)) * MiB);
                };
            },
            nullptr, Stop::FloorReached, 9},
        {"swap-out grows by more than one block",
            [](ScriptedMemorySource& s) { s.swapOut = [](int n) { return uint64_t(n < 6 ? 0 : 2 * 256 + 1); }; },
            nullptr, Stop::SwapGrowing, 5},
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
        EXPECT_LT(r.blocksFilled, r.blocksPlanned);
    }
}

TEST_F(PurgeFixture, WithoutDelegateTheCompletionStillRuns)
{
    make();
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

TEST(PurgeBudget, ReserveAndLimits)
{
    EXPECT_EQ(PurgeBudget::floor(2 * GiB), 512 * MiB);
    EXPECT_EQ(PurgeBudget::floor(16 * GiB), 16 * GiB / 10);
    EXPECT_EQ(PurgeBudget::bytes(16 * GiB, 10 * GiB, std::nullopt, std::nullopt), 10 * GiB - 16 * GiB / 10);
    EXPECT_EQ(PurgeBudget::bytes(2 * GiB, 256 * MiB, std::nullopt, std::nullopt), 0u);
    EXPECT_EQ(PurgeBudget::bytes(16 * GiB, 10 * GiB, 1 * GiB, 512 * MiB), 512 * MiB - 1 * GiB / 10);
    EXPECT_EQ(PurgeBudget::bytes(16 * GiB, 10 * GiB, 1 * GiB, 50 * MiB), 0u);
}

TEST(PurgeFiller, ChildIsTheOomKillersFirstChoiceAndHoldsNothingOfOurs)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    PurgeFiller filler(1 * MiB, 4);
    ASSERT_TRUE(filler.start());
    EXPECT_EQ(filler.fillBlock(), PurgeFiller::BlockResult::Filled);
    EXPECT_EQ(filler.heldBlocks(), 1u);

    QFile adj(QStringLiteral("/proc/%1/oom_score_adj").arg(filler.childPid()));
    ASSERT_TRUE(adj.open(QIODevice::ReadOnly));
    EXPECT_EQ(adj.readAll().trimmed(), QByteArray("1000"));

    // With our write end closed, the reader sees end of file although the filler still runs.
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1) << "the filler keeps our pipe open";
    char c;
    EXPECT_EQ(::read(fds[0], &c, 1), 0);
    ::close(fds[0]);

    EXPECT_TRUE(filler.releaseBlock());
    EXPECT_FALSE(filler.releaseBlock());
    const pid_t child = filler.childPid();
    filler.finish();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/%1/oom_score_adj").arg(child)));
}

TEST(PurgeManagerOnThisMachine, SmallPurgeUnderTheKernelsOwnFigures)
{
    platform::dispatch::ManualExecutor main;
    PurgeManager::Configuration c;
    c.memorySize = 32 * MiB; // never more in a test
    c.blockSize = 1 * MiB;
    c.mainQueue = &main;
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
    EXPECT_LE(r.blocksFilled, r.blocksPlanned);
    if (r.stopReason == Stop::None) {
        EXPECT_EQ(r.blocksFilled, r.blocksPlanned);
    }
}
