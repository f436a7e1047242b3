/*
 * Checks how running processes are gathered into one row per application, how CPU shares are
 * worked out, and what the raw process table holds. ProcessListFixture builds a ProcessesManager
 * over a folder laid out like a machine's root, with desktop entries, a clock and a queue that the
 * test moves by hand. Lists come either straight from buildList or through a callback that runs
 * once the queue is drained. The last test reads the real root, with this test binary as the
 * application.
 */
#include "memory/processes/ProcessesManager.h"
#include "memory/figures/CPUInfoManager.h"
#include "memory/processes/BSDProcess.h"
#include "memory/processes/ProcessTracker.h"
#include "platform/core/Clock.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/kernel/SystemConstants.h"

#include "FakeDesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;
using platform::kernel::ProcessRecord;

namespace {

const fs::path kFixtures = VIRELLE_FIXTURES_DIR "/memory";
const fs::path kGrouping = kFixtures / "grouping";
constexpr uint64_t KiB = 1024;
constexpr uid_t kUser = 1000; // the owner of the fixtures' processes

// The manager gets plain pointers to queue and clock, so it must not outlive the fixture. The
// tests hold it in a local, which is destroyed before the fixture's members.
class ProcessListFixture : public ::testing::Test {
protected:
    std::shared_ptr<FakeDesktopEntries> entries = std::make_shared<FakeDesktopEntries>();
    platform::dispatch::ManualExecutor queue;
    platform::ManualClock clock;

    void SetUp() override
    {
        entries->add(QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"));
        entries->add(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
        entries->add(QStringLiteral("browser"), QStringLiteral("Browser"), QStringLiteral("/opt/browser/browser %U"));
        entries->add(
            QStringLiteral("tray-helper"), QStringLiteral("Tray Helper"), QStringLiteral("/usr/bin/tray-helper"), true);
    }

    // With the default pid 1 as the current process, all four applications of the grouping tree
    // stay in the list. A test on the real root passes std::nullopt, since the user running it
    // need not have the fixtures' uid.
    std::unique_ptr<ProcessesManager> make(fs::path root, pid_t current = 1, std::optional<uid_t> uid = kUser)
    {
        ProcessesManager::Configuration c;
        c.root = std::move(root);
        c.applications = std::make_shared<platform::InstalledApplications>(entries);
        c.clock = &clock;
        c.queue = &queue;
        c.currentPid = current;
        c.uid = uid;
        return std::make_unique<ProcessesManager>(c);
    }
};

std::vector<std::pair<QString, uint64_t>> namesAndSizes(const std::vector<ProcessRow>& rows)
{
    std::vector<std::pair<QString, uint64_t>> out;
    for (const auto& r : rows)
        out.emplace_back(r.name, r.size.value_or(0));
    return out;
}

} // namespace

TEST_F(ProcessListFixture, GroupsHelpersByScopeFlatpakInstanceAndAncestor)
{
    auto manager = make(kGrouping);
    std::vector<ProcessRow> rows;
    // The callback writes into rows only when the queue is drained, so the comparison has to come
    // after drain().
    manager->getTopProcessSortedBy(ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { rows = std::move(r); });
    queue.drain();
    EXPECT_EQ(namesAndSizes(rows),
        (std::vector<std::pair<QString, uint64_t>>{
            {QStringLiteral("Browser"), (100000 + 250000 + 20000) * KiB}, // renderer and its child by ancestry
            {QStringLiteral("Editor"), (64000 + 30000) * KiB}, // Flatpak instance 77; bwrap stays out
            {QStringLiteral("Terminal"), (42000 + 5000) * KiB}, // the terminal's scope
            {QStringLiteral("Tray Helper"), 7000 * KiB}, // hidden entry: accessory
        }));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].pid, 3000);
    EXPECT_EQ(rows[1].pid, 2001); // the instance's oldest process
    // main_size is the main process alone: 42000 KiB, where the row's size of 47000 KiB also
    // counts the 5000 KiB helper.
    EXPECT_EQ(rows[2].main_size.value_or(0), 42000 * KiB);
    EXPECT_EQ(rows[3].app->activationPolicy, platform::ActivationPolicy::Accessory);
    EXPECT_EQ(rows[2].url, QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop"));
}

TEST_F(ProcessListFixture, OwnApplicationAndItsHelpersAreLeftOutAndTheListCanBeCut)
{
    auto manager = make(kGrouping, 3000);
    // Pid 3000 is the Browser's main process. With it as the current one, false drops the whole
    // Browser row, helpers included, and leaves 3 of 4; true keeps it.
    EXPECT_EQ(manager->buildList(ProcessesManager::BySize, false).size(), 3u);
    EXPECT_EQ(manager->buildList(ProcessesManager::BySize, true).size(), 4u);

    std::vector<ProcessRow> rows;
    manager->getTopProcess(2, ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { rows = std::move(r); });
    // Asking for more rows than there are gives the 3 that exist, without padding.
    manager->getTopProcess(9, ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { EXPECT_EQ(r.size(), 3u); });
    queue.drain();
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(ProcessListFixture, FirstCpuListShowsZeroSharesAndUnknownOptionsFillNothing)
{
    auto manager = make(kGrouping);
    // A share needs two samples of a process. The first list has one, so each row holds a record
    // with 0.0 instead of an empty one.
    for (const auto& row : manager->buildList(ProcessesManager::ByCPU, false)) {
        ASSERT_TRUE(row.CPUIInfoDict);
        EXPECT_EQ(row.CPUIInfoDict->CPU, 0.0);
        EXPECT_FALSE(row.size);
    }
    // 7 stands for a sort option that is neither size nor CPU: the rows still come, with both
    // figures left empty.
    for (const auto& row : make(kGrouping)->buildList(7, false)) {
        EXPECT_FALSE(row.CPUIInfoDict);
        EXPECT_FALSE(row.size);
    }
}

TEST_F(ProcessListFixture, CpuShareIsMeasuredPerProcessAndSurvivesPidReuse)
{
    auto manager = make(kGrouping);
    const uint64_t hz = platform::kernel::clockTicksPerSecond();
    ProcessRecord first;
    first.pid = 6000;
    first.startTime = 100;
    first.userTicks = hz;
    EXPECT_EQ(manager->provideProcessCPUDict(first).CPU, 0.0);

    clock.advance(2.0);
    first.userTicks += hz; // one second of CPU in two seconds
    EXPECT_NEAR(manager->provideProcessCPUDict(first).CPU, 0.5, 1e-9);

    ProcessRecord reused = first; // same pid, a new process with less CPU time so far
    // The start time tells the two processes apart. Going by the pid alone, the tick count would
    // fall from 2 * hz to 3, and the unsigned difference would wrap to a huge share.
    reused.startTime = 900;
    reused.userTicks = 3;
    clock.advance(1.0);
    const CpuRecord fresh = manager->provideProcessCPUDict(reused);
    EXPECT_EQ(fresh.CPU, 0.0);
    clock.advance(1.0);
    // The 3 ticks of the call before are now the baseline: hz / 4 more ticks within one second
    // give 0.25.
    reused.userTicks += hz / 4;
    EXPECT_NEAR(manager->provideProcessCPUDict(reused).CPU, 0.25, 1e-9);
}

TEST(CPUInfoManager, FirstCallSinceBootThenTheDifference)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "proc");
    auto writeStatLine = [&](const char* line) {
        QFile f(QString::fromStdString((root / "proc/stat").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(line);
    };
    CPUInfoManager cpu(root);
    EXPECT_EQ(cpu.getCPUUsage(), 0.0f); // unreadable
    writeStatLine("cpu  100 0 100 800 0 0 0 0 0 0\n");
    // 200 busy ticks out of 1000 since boot give 0.2; the failed call before left no baseline
    // behind.
    EXPECT_FLOAT_EQ(cpu.getCPUUsage(), 0.2f);
    writeStatLine("cpu  400 0 100 900 0 0 0 0 0 0\n");
    // Against the previous line, 300 more busy ticks and 100 more idle ones give 300 / 400 = 0.75.
    EXPECT_FLOAT_EQ(cpu.getCPUUsage(), 0.75f);
    EXPECT_TRUE(std::isnan(cpu.getCPUUsage())); // no tick between two calls
}

TEST(BSDProcess, RawTableHoldsEveryListedProcess)
{
    auto raw = BSDProcess::processList(VIRELLE_FIXTURES_DIR "/kernel/procs");
    ASSERT_EQ(raw.size(), 5u); // 100, 200, 300 (kernel thread), 400 (zombie), 700
    // The name holds spaces and parentheses of its own, so a parser that stops at the first
    // closing one would cut it short.
    EXPECT_EQ(raw[1].name, QStringLiteral("my (odd) name)"));
    EXPECT_EQ(raw[1].pid, QStringLiteral("200"));
    EXPECT_EQ(raw[1].ppid, QStringLiteral("100"));
}

TEST_F(ProcessListFixture, ThisMachineWithThisTestAsAnApplication)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    entries->add(QStringLiteral("virelle-test"), QStringLiteral("Test"), self);
    auto manager = make("/", ::getpid(), std::nullopt);
    // Other runs of this binary may be older, and so the row's main process.
    auto testRow = [](const std::vector<ProcessRow>& rows) {
        auto it = std::find_if(
            rows.begin(), rows.end(), [](const ProcessRow& r) { return r.name == QStringLiteral("Test"); });
        return it == rows.end() ? nullptr : &*it;
    };
    // testRow returns a pointer into the vector it is given, so the list is kept in a local for as
    // long as row is used.
    auto with = manager->buildList(ProcessesManager::BySize, true);
    const ProcessRow* row = testRow(with);
    ASSERT_TRUE(row);
    EXPECT_GT(row->size.value_or(0), 0u);
    EXPECT_FALSE(row->app->isTerminated());
    EXPECT_EQ(row->app->executablePath, self);
    EXPECT_FALSE(testRow(manager->buildList(ProcessesManager::BySize, false)));
}
