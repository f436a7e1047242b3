/*
 * Checks which processes end up in which application's row, what the rows hold, and how lists
 * behave as processes grow, move and end. Most tests point a ProcessesManager at a fixture folder
 * shaped like a root directory and call buildList, or ask for a list and then drain the queue by
 * hand. Tests that change the tree work on a temporary copy. One test feeds the lists to a
 * ProcessTracker to see when a quit is announced, and another starts a real program and looks for
 * it under the real root.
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

#include "tests/memory/FakeDesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace memory;

namespace fs = std::filesystem;
using platform::kernel::ProcessRecord;

namespace {

const fs::path kFixtures = VIRELLE_FIXTURES_DIR "/memory";
const fs::path kGrouping = kFixtures / "grouping";
constexpr uint64_t KiB = 1024;
constexpr uid_t kUser = 1000; // the owner of the fixtures' processes

// Queue and clock stand still until a test moves them, so no list depends on timing. Managers hold
// plain pointers to both and must be gone before the fixture is.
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
        // A handler kept off the menus, first by id, and the program's own menu entry after it.
        entries->add(QStringLiteral("tray-helper"), QStringLiteral("Create Launcher"),
            QStringLiteral("/usr/bin/tray-helper --add=launcher %F"), true);
        // Both tray entries run /usr/bin/tray-helper with different arguments, so the program's
        // path alone cannot choose between them.
        entries->add(
            QStringLiteral("zz.example.Tray"), QStringLiteral("Tray"), QStringLiteral("/usr/bin/tray-helper --show"));
    }

    // current is the process whose application buildList leaves out when its second argument is
    // false. uid picks whose processes are listed; std::nullopt is for the real root, where the
    // user is whoever runs the test.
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

// Keeps the order of the rows, so comparing the result also checks the sorting. An empty size
// turns into 0.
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
    manager->getTopProcessSortedBy(ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { rows = std::move(r); });
    queue.drain();
    // Largest first: 370000, 94000, 47000 and 7000 KiB.
    EXPECT_EQ(namesAndSizes(rows),
        (std::vector<std::pair<QString, uint64_t>>{
            {QStringLiteral("Browser"), (100000 + 250000 + 20000) * KiB}, // renderer and its child by ancestry
            {QStringLiteral("Editor"), (64000 + 30000) * KiB}, // Flatpak instance 77; bwrap stays out
            {QStringLiteral("Terminal"), (42000 + 5000) * KiB}, // the terminal's scope
            {QStringLiteral("Tray"), 7000 * KiB}, // named by its menu entry, not by the NoDisplay handler
        }));
    // The rows are indexed below, so a shorter list must stop the test here.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].pid, 3000);
    EXPECT_EQ(rows[1].pid, 2001); // the instance's oldest process
    // The main process without its helper: 42000 of the row's 47000 KiB.
    EXPECT_EQ(rows[2].main_size.value_or(0), 42000 * KiB);
    EXPECT_EQ(rows[3].app->bundleIdentifier, QStringLiteral("zz.example.Tray"));
    EXPECT_EQ(rows[2].url, QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop"));
}

TEST_F(ProcessListFixture, OwnApplicationAndItsHelpersAreLeftOutAndTheListCanBeCut)
{
    auto manager = make(kGrouping, 3000);
    // The current pid 3000 belongs to the Browser, whose row goes as a whole: its renderer and the
    // renderer's child do not come back as rows of their own.
    EXPECT_EQ(manager->buildList(ProcessesManager::BySize, false).size(), 3u);
    EXPECT_EQ(manager->buildList(ProcessesManager::BySize, true).size(), 4u);

    std::vector<ProcessRow> rows;
    manager->getTopProcess(2, ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { rows = std::move(r); });
    // The count is an upper bound: 9 asked for, 3 given.
    manager->getTopProcess(9, ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { EXPECT_EQ(r.size(), 3u); });
    queue.drain();
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(ProcessListFixture, AProgramThatOnlyAHiddenEntryRunsHasNoRow)
{
    // The entries of SetUp are replaced, not added to, because they include the menu entry that
    // gives the tray program its row.
    entries = std::make_shared<FakeDesktopEntries>();
    entries->add(QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"));
    entries->add(QStringLiteral("tray-helper"), QStringLiteral("Create Launcher"),
        QStringLiteral("/usr/bin/tray-helper --add=launcher"), true);
    for (const ProcessRow& row : make(kGrouping)->buildList(ProcessesManager::BySize, true)) {
        EXPECT_NE(row.name, QStringLiteral("Create Launcher"));
        // The pid is checked as well as the name, so the process may not turn up under another
        // name either.
        EXPECT_NE(row.pid, 4000);
    }
}

TEST_F(ProcessListFixture, FirstCpuListShowsZeroSharesAndUnknownOptionsFillNothing)
{
    auto manager = make(kGrouping);
    for (const auto& row : manager->buildList(ProcessesManager::ByCPU, false)) {
        // The record is there even on the first list, when no earlier sample exists to measure
        // against, and its share is 0.0. ASSERT guards the dereference on the next line.
        ASSERT_TRUE(row.CPUIInfoDict);
        EXPECT_EQ(row.CPUIInfoDict->CPU, 0.0);
        EXPECT_FALSE(row.size);
    }
    // 7 is no known sort option. A new manager builds this list, so nothing measured for the CPU
    // list above can show in it.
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
    // This call just stores the sample: hz ticks already used do not count as a share.
    EXPECT_EQ(manager->provideProcessCPUDict(first).CPU, 0.0);

    clock.advance(2.0);
    first.userTicks += hz; // one second of CPU in two seconds
    EXPECT_NEAR(manager->provideProcessCPUDict(first).CPU, 0.5, 1e-9);

    ProcessRecord reused = first; // same pid, a new process with less CPU time so far
    // A different start time marks a new process under the old pid. Without that check, the new
    // count of 3 would be taken from the old 2 * hz, and the unsigned result would wrap.
    reused.startTime = 900;
    reused.userTicks = 3;
    clock.advance(1.0);
    const CpuRecord fresh = manager->provideProcessCPUDict(reused);
    EXPECT_EQ(fresh.CPU, 0.0);
    clock.advance(1.0);
    // Measured from the new process's own first sample: a quarter of a second's ticks in one
    // second.
    reused.userTicks += hz / 4;
    EXPECT_NEAR(manager->provideProcessCPUDict(reused).CPU, 0.25, 1e-9);
}

TEST(CPUInfoManager, FirstCallSinceBootThenTheDifference)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::create_directories(root / "proc");
    // Truncate makes every call replace the whole file, as the counters must be the file's only
    // line.
    auto writeStatLine = [&](const char* line) {
        QFile f(QString::fromStdString((root / "proc/stat").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(line);
    };
    CPUInfoManager cpu(root);
    EXPECT_EQ(cpu.getCPUUsage(), 0.0f); // unreadable
    writeStatLine("cpu  100 0 100 800 0 0 0 0 0 0\n");
    // User and system make 200 busy ticks of 1000 in all. The unreadable call before gave 0 and
    // set no baseline, so this one counts from boot.
    EXPECT_FLOAT_EQ(cpu.getCPUUsage(), 0.2f);
    writeStatLine("cpu  400 0 100 900 0 0 0 0 0 0\n");
    // The change since the last line is 300 busy and 100 idle ticks: 300 / 400.
    EXPECT_FLOAT_EQ(cpu.getCPUUsage(), 0.75f);
    EXPECT_TRUE(std::isnan(cpu.getCPUUsage())); // no tick between two calls
}

TEST(BSDProcess, RawTableHoldsEveryListedProcess)
{
    auto raw = BSDProcess::processList(VIRELLE_FIXTURES_DIR "/kernel/procs");
    ASSERT_EQ(raw.size(), 5u); // 100, 200, 300 (kernel thread), 400 (zombie), 700
    // The name contains a closing parenthesis, the same sign that ends the name in a stat line, so
    // the last one has to be taken as the end.
    EXPECT_EQ(raw[1].name, QStringLiteral("my (odd) name)"));
    EXPECT_EQ(raw[1].pid, QStringLiteral("200"));
    EXPECT_EQ(raw[1].ppid, QStringLiteral("100"));
}

// The real machine, with an application no other process can share: a program copied to a folder
// of this run and started by it (other runs of this test binary come and go meanwhile).
TEST_F(ProcessListFixture, ThisMachineWithAProgramOfThisRunAsAnApplication)
{
    // Declared before app, so that on an early return the process object goes first, ending the
    // program, and the folder is removed after it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The kernel shows an executable by its resolved path. If the temporary folder lies behind a
    // symbolic link, the unresolved path would match neither the wait below nor the entry.
    const QString program = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/virelle-test-app");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
    QFile(program).setPermissions(QFile(program).permissions() | QFile::ExeOwner);
    QProcess app;
    app.start(program, {QStringLiteral("300")});
    ASSERT_TRUE(app.waitForStarted(10000));
    const pid_t pid = pid_t(app.processId());
    // The program runs once its own executable shows, not the one that forked it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == program; }, 10000));
    entries->add(QStringLiteral("virelle-test"), QStringLiteral("Test"), program);
    // The started program, not the test itself, is the current process here, so the same row can
    // be seen with true and left out with false.
    auto manager = make("/", pid, std::nullopt);
    auto testRow = [](const std::vector<ProcessRow>& rows) {
        auto it = std::find_if(
            rows.begin(), rows.end(), [](const ProcessRow& r) { return r.name == QStringLiteral("Test"); });
        return it == rows.end() ? nullptr : &*it;
    };
    // Held in a local because row points into this vector.
    auto with = manager->buildList(ProcessesManager::BySize, true);
    const ProcessRow* row = testRow(with);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->pid, pid);
    EXPECT_GT(row->size.value_or(0), 0u);
    EXPECT_FALSE(row->app->isTerminated());
    EXPECT_EQ(row->app->executablePath, program);
    EXPECT_FALSE(testRow(manager->buildList(ProcessesManager::BySize, false)));
    app.kill();
    app.waitForFinished(10000);
}

namespace {

// Trees of real-looking processes, each with the applications it has entries for.
class GroupingFaultsFixture : public ProcessListFixture {
protected:
    // Leaves out the entries of the base fixture: each test adds just the applications its tree is
    // about, since one entry more could add a row or claim a process.
    void SetUp() override {}

    // The manager lives for this one call, so nothing carries over from one list to the next.
    std::vector<ProcessRow> list(const fs::path& root)
    {
        return make(root)->buildList(ProcessesManager::BySize, false);
    }
    // Name, main pid and KiB of each row.
    static std::vector<std::tuple<std::string, pid_t, uint64_t>> rowsOf(const std::vector<ProcessRow>& rows)
    {
        std::vector<std::tuple<std::string, pid_t, uint64_t>> out;
        for (const auto& r : rows)
            out.emplace_back(r.name.toStdString(), r.pid, r.size.value_or(0) / KiB);
        return out;
    }
    using Rows = std::vector<std::tuple<std::string, pid_t, uint64_t>>;
};

} // namespace

TEST_F(GroupingFaultsFixture, OwnScopeOrInstanceWinsOverTheShellAndTerminalAbove)
{
    // A shown entry for the shell, so that its row shows what stays in its group.
    entries->add(QStringLiteral("org.gnome.Shell"), QStringLiteral("Shell"), QStringLiteral("/usr/bin/gnome-shell"));
    entries->add(QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"), QStringLiteral("gnome-terminal"));
    // Its command starts flatpak and not the editor, so the path in the entry does not lead to the
    // editor's processes; the scope has to.
    entries->add(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"),
        QStringLiteral("/usr/bin/flatpak run org.example.Editor"));
    entries->add(QStringLiteral("org.example.Viewer"), QStringLiteral("Viewer"), QStringLiteral("/opt/viewer/viewer"));
    entries->add(QStringLiteral("org.example.Notes"), QStringLiteral("Notes"), QStringLiteral("/opt/notes/notes"));
    // Ordered by the sums: 300000, 160000, 101000, 48000 and 16000 KiB. A process counted in two
    // groups, or in the wrong one, changes at least one of them.
    EXPECT_EQ(rowsOf(list(kFixtures / "owngroup")),
        (Rows{
            {"Shell", 900, 300000}, // none of the applications it started
            {"Viewer", 3000, 100000 + 60000}, // its scope
            {"Editor", 1101, 1000 + 80000 + 20000}, // its own scope, though started in a terminal
            {"Terminal", 1000, 40000 + 5000 + 3000}, // the shell and the flatpak launcher in its scope
            {"Notes", 3100, 9000 + 7000}, // a scope of another id: by its executable
        })); // the tool in a scope of its own joins nobody
}

TEST_F(GroupingFaultsFixture, HelpersRunningTheApplicationsOwnProgramMakeOneRow)
{
    entries->add(QStringLiteral("browser"), QStringLiteral("Browser"), QStringLiteral("/opt/browser/browser %U"));
    entries->add(QStringLiteral("chat"), QStringLiteral("Chat"), QStringLiteral("/opt/Chat/chat --no-sandbox %U"));
    // One row each, of 830000 and 242000 KiB. Helpers started from the same executable must not be
    // taken for further instances with rows of their own.
    EXPECT_EQ(rowsOf(list(kFixtures / "ownexecutable")),
        (Rows{
            {"Browser", 3000, 150000 + 20000 + 300000 + 310000 + 50000},
            {"Chat", 4000, 120000 + 90000 + 2000 + 30000},
        }));
}

TEST_F(GroupingFaultsFixture, OnlyThisUsersProcessesAreListed)
{
    entries->add(QStringLiteral("editor"), QStringLiteral("Editor"), QStringLiteral("/usr/bin/editor"));
    entries->add(QStringLiteral("browser"), QStringLiteral("Browser"), QStringLiteral("/opt/browser/browser"));
    // The Browser has an entry and yet no row, as its processes in this tree belong to other
    // users.
    EXPECT_EQ(rowsOf(list(kFixtures / "otherusers")), (Rows{{"Editor", 2000, 64000}}));
}

TEST_F(GroupingFaultsFixture, ClosingATabIsNoLargeApplicationQuitting)
{
    entries->add(QStringLiteral("browser"), QStringLiteral("Browser"), QStringLiteral("/opt/browser/browser %U"));
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    // The test deletes process folders, so it works on a copy. Links are copied as links:
    // following them would lead to programs outside the tree.
    fs::copy(kFixtures / "ownexecutable", root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    auto manager = make(root);

    platform::dispatch::ManualExecutor main;
    platform::NotificationCenter center;
    int posted = 0;
    center.addObserver(ProcessTracker::HugeProcessTerminatedNotificationName(), nullptr,
        [&](const platform::Notification&) { ++posted; });
    ProcessTracker::Configuration c;
    // The list is built and handed over within the call, so a tick needs no second queue to be
    // drained.
    c.list = [&](ProcessTracker::ListCompletion done) { done(manager->buildList(ProcessesManager::BySize, false)); };
    c.isPurging = [] { return false; };
    c.center = &center;
    c.mainQueue = &main;
    ProcessTracker tracker(c);
    // Work the tracker leaves on the main queue runs before the tick returns, so the checks below
    // see its outcome.
    auto tick = [&] {
        tracker.updateInfo();
        main.drain();
    };

    // The first tick gives the tracker the full Browser to compare later lists with.
    tick();
    fs::remove_all(root / "proc/3003"); // a 300 MB tab closed
    tick();
    tick();
    // The Browser's row got smaller but is still there, so its application has not quit, however
    // large the process that ended.
    EXPECT_EQ(posted, 0);
    EXPECT_FALSE(tracker.hasDelayedPurge());

    for (pid_t pid : {3000, 3001, 3002, 3004}) // the browser quit
        fs::remove_all(root / "proc" / std::to_string(pid));
    tick();
    // Four processes vanish at once and one notification comes: it is counted by application, not
    // by process.
    EXPECT_EQ(posted, 1);
}

// The manager's queue thread sleeps until someone asks for a list: no timer of its own.
TEST_F(ProcessListFixture, NothingRunsOnTheQueueUntilAListIsAskedFor)
{
    auto manager = make(kGrouping);
    EXPECT_EQ(queue.pendingCount(), 0);
    clock.advance(600);
    // The executor keeps a time of its own, apart from the clock, so both are moved on; a delayed
    // or repeating task would run here and be counted.
    EXPECT_EQ(queue.advance(600), 0);
    std::vector<ProcessRow> rows;
    manager->getTopProcessSortedBy(ProcessesManager::BySize, [&](std::vector<ProcessRow> r) { rows = std::move(r); });
    // drain() returns how many tasks it ran: one request makes one task, and the build leaves no
    // follow-up behind.
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(rows.size(), 4u) << "a build after the cache's period reads everything again";
    EXPECT_EQ(queue.pendingCount(), 0);
}

// A list built by one manager over the ticks, which reads only what changed, shows the rows a
// manager that reads everything afresh shows, after each change.
TEST_F(ProcessListFixture, RowsOfAKeptListEqualOnesReadAfresh)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    fs::copy(kGrouping, root, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    auto write = [](const fs::path& path, const std::string& text) {
        QFile f(QString::fromStdString(path.string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), qint64(text.size()));
    };
    auto statm = [&](const std::string& pid, int resident) {
        write(root / "proc" / pid / "statm", "90000 " + std::to_string(resident) + " 10 50 0 40000 0\n");
    };
    // Gives all processes the same resident count, the second number in statm, before the kept
    // manager first reads them, so that a later change to one of them stands out.
    for (const auto& d : fs::directory_iterator(root / "proc"))
        if (d.is_directory())
            statm(d.path().filename().string(), 1000);
    auto kept = make(root);
    // Sizes stay in bytes here, so even a difference of less than one KiB between the two lists
    // would show.
    auto rowsOf = [](const std::vector<ProcessRow>& rows) {
        std::vector<std::tuple<std::string, pid_t, uint64_t>> out;
        for (const auto& r : rows)
            out.emplace_back(r.name.toStdString(), r.pid, r.size.value_or(0));
        return out;
    };
    // The test does not move the clock between steps, so the kept manager has to notice a change
    // by itself and cannot count on its cached data growing old.
    auto sameAsAfresh = [&](const char* step) {
        const auto rows = rowsOf(kept->buildList(ProcessesManager::BySize, false));
        EXPECT_EQ(rows, rowsOf(make(root)->buildList(ProcessesManager::BySize, false))) << step;
        return rows;
    };
    const auto first = sameAsAfresh("first");
    // Nothing was changed since the first list: this is the step where kept data is used again as
    // it is.
    sameAsAfresh("quiet");

    // The renderer's child grows.
    write(root / "proc/3002/status",
        "Name:\tgpu-process\nUid:\t1000\t1000\t1000\t1000\nVmRSS:\t80010 kB\n"
        "RssAnon:\t80000 kB\nRssFile:\t10 kB\nRssShmem:\t0 kB\n");
    // status and statm have to tell the same story, as on a real machine: 20000 pages of 4 KiB are
    // 80000 KiB, next to the 80010 kB in status.
    statm("3002", 20000);
    // Two managers that both overlooked the growth would still agree, so the rows must also differ
    // from the first ones.
    EXPECT_NE(sameAsAfresh("a helper grew"), first);

    // The renderer ends and the browser, a subreaper, takes its child over.
    fs::remove_all(root / "proc/3001");
    std::string line;
    {
        QFile f(QString::fromStdString((root / "proc/3002/stat").string()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        line = f.readAll().toStdString();
    }
    // The parent's pid follows the state letter. The match \") S \" is four characters long, so
    // adding 4 lands on the first digit; this relies on the process being in state S.
    const size_t ppid = line.find(") S ") + 4;
    // Replaces the digits up to the next space, so a parent pid of another length would work too.
    line.replace(ppid, line.find(' ', ppid) - ppid, "3000");
    write(root / "proc/3002/stat", line);
    sameAsAfresh("a helper handed to the browser");
}
