/*
 * Exercises the reading of processes from a proc folder, from one entry up to a table refreshed
 * again and again. Single reads use fixtures or the running system, and the names of scopes and
 * Flatpak instances are parsed from strings. For ProcessTable the tests write a small proc folder,
 * refresh, change some files and refresh again. The lists show whether a change was noticed, and
 * the counters identityReads and statReads show what it cost. Those counters grow over the life of
 * a table, so the order of the refreshes is part of each test.
 */
#include "platform/kernel/Processes.h"
#include "platform/kernel/AppScope.h"
#include "platform/kernel/FlatpakInstance.h"
#include "platform/kernel/LauncherPrograms.h"
#include "platform/kernel/ProcessIdentity.h"
#include "platform/kernel/ProcessTable.h"
#include "platform/kernel/SystemConstants.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unistd.h>

using namespace platform::kernel;

namespace {
const std::filesystem::path kProcs = VIRELLE_FIXTURES_DIR "/kernel/procs";

// The pointer leads into the caller's vector and is valid only as long as that vector lives and is
// not changed. It is null when the pid is not listed.
const ProcessRecord* find(const std::vector<ProcessRecord>& list, pid_t pid)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const ProcessRecord& r) { return r.pid == pid; });
    return it == list.end() ? nullptr : &*it;
}
} // namespace

TEST(Processes, SkipsKernelThreadsZombiesVanishedAndTruncatedEntries)
{
    auto list = processes(kProcs);
    std::vector<pid_t> pids;
    for (const auto& r : list)
        pids.push_back(r.pid);
    // Comparing whole vectors checks the order by pid as well as the selection.
    EXPECT_EQ(pids, (std::vector<pid_t>{100, 200, 700}));

    // Both kinds are left out by default, as the list above shows, and have to be asked for.
    ProcessReadOptions all;
    all.includeKernelThreads = true;
    all.includeZombies = true;
    auto everything = processes(kProcs, all);
    ASSERT_NE(find(everything, 300), nullptr);
    EXPECT_TRUE(find(everything, 300)->isKernelThread());
    ASSERT_NE(find(everything, 400), nullptr);
    EXPECT_TRUE(find(everything, 400)->isZombie());
    EXPECT_FALSE(readProcess(500, kProcs)); // gone
    EXPECT_FALSE(readProcess(600, kProcs)); // stat cut before the start time
    EXPECT_FALSE(readProcess(99999, kProcs));
}

TEST(Processes, NameWithSpacesAndParenthesesRunsToTheLastParenthesis)
{
    auto r = readProcess(200, kProcs);
    ASSERT_TRUE(r);
    // Ending the name at the first ')' would give "my (odd" and move every later field, so that
    // state, parent and start time would be read from the wrong places.
    EXPECT_EQ(r->name, "my (odd) name)");
    EXPECT_EQ(r->state, 'S');
    EXPECT_EQ(r->ppid, 100);
    EXPECT_EQ(r->startTime, 2000u);
    EXPECT_EQ(r->userTicks, 5u);
    EXPECT_EQ(r->footprintBytes(), (1024u + 512u) * 1024u);
}

TEST(Processes, FiguresOfStatStatusCgroupAndExe)
{
    auto r = readProcess(100, kProcs);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->uid, 1000u);
    EXPECT_EQ(r->userTicks, 250u);
    EXPECT_EQ(r->systemTicks, 50u);
    EXPECT_EQ(r->footprintBytes(), 2048u * 1024u);
    const ProcessIdentity id = ProcessIdentity::read(100, kProcs);
    EXPECT_EQ(id.cgroup, "/user.slice/user-1000.slice/session-2.scope");
    // A login session has a scope, but not one of an application, so the cgroup path is kept while
    // the scope stays empty.
    EXPECT_FALSE(id.scope);
    EXPECT_EQ(id.executable, "/usr/bin/bash");

    auto old = readProcess(700, kProcs); // no RssAnon line: resident size instead
    ASSERT_TRUE(old);
    EXPECT_EQ(old->footprintBytes(), 8192u * 1024u);
}

TEST(Processes, ThisProcessOnTheRealSystem)
{
    // Without a root the running system is read. Its figures are not known beforehand, so they are
    // only required to be above zero.
    auto r = readProcess(::getpid());
    ASSERT_TRUE(r);
    EXPECT_GT(r->footprintBytes(), 0u);
    EXPECT_GT(r->startTime, 0u);
    EXPECT_FALSE(ProcessIdentity::read(::getpid()).executable.empty());
    EXPECT_NE(find(processes(), ::getpid()), nullptr);
}

TEST(ProcessRecord, CgroupPathPrefersUnifiedThenSystemd)
{
    EXPECT_EQ(ProcessRecord::cgroupPath("0::/a/b.scope\n"), "/a/b.scope");
    // The unified line says only "/", which places the process nowhere, so the systemd line is
    // used although a unified one exists.
    EXPECT_EQ(
        ProcessRecord::cgroupPath("1:name=systemd:/user.slice/app-x-1.scope\n0::/\n"), "/user.slice/app-x-1.scope");
    // The path of any other controller is not a substitute, and the result is empty.
    EXPECT_EQ(ProcessRecord::cgroupPath("4:memory:/jobs\n"), "");
}

TEST(AppScope, UnitNames)
{
    struct Case {
        const char* path;
        const char* launcher;
        const char* appId;
    } cases[] = {
        {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.gnome.Terminal-4242.scope", "gnome",
            "org.gnome.Terminal"},
        {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.kde.konsole-1234.scope", "",
            "org.kde.konsole"},
        {"/app.slice/app-gnome-google\\x2dchrome-99.scope", "gnome", "google-chrome"},
        {"/app.slice/app-flatpak-org.mozilla.firefox-12345.scope", "flatpak", "org.mozilla.firefox"},
        {"/app.slice/app-org.kde.dolphin@0f1e2d.service", "", "org.kde.dolphin"},
        {"/app.slice/app-gnome-org.gnome.Nautilus-77.scope/child.scope", "gnome", "org.gnome.Nautilus"},
    };
    // A unit name is "app-", an optional launcher, the application id and a number or, for a
    // service, an instance after '@'. A hyphen inside an id is written \x2d, so "google\x2dchrome"
    // is not split at it and comes out as "google-chrome". In the last case the application's unit
    // is found above a nested child.scope.
    for (const auto& c : cases) {
        auto s = AppScope::fromCgroupPath(c.path);
        ASSERT_TRUE(s) << c.path;
        EXPECT_EQ(s->launcher, c.launcher) << c.path;
        EXPECT_EQ(s->appId, c.appId) << c.path;
    }
    // These have no unit beginning with "app-", or nothing after it: "app.slice" alone is not
    // enough, and "app-.scope" has an empty id.
    for (const char* path :
        {"/user.slice/user-1000.slice/session-2.scope", "/", "", "/app.slice/app-.scope", "/app.slice/snap.foo.scope"})
        EXPECT_FALSE(AppScope::fromCgroupPath(path)) << path;
}

TEST(FlatpakInstance, KeyFile)
{
    auto f
        = FlatpakInstance::parse("[Application]\nname=org.example.Editor\nruntime=x\n\n[Instance]\ninstance-id=3141\n");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->appId, "org.example.Editor");
    EXPECT_EQ(f->instanceId, "3141");
    // The name counts only in the [Application] section; the same key under [Instance] gives
    // nothing.
    EXPECT_FALSE(FlatpakInstance::parse("[Instance]\nname=org.example.Editor\n"));
}

namespace {

// Creates the folders above the file, so callers need not. A failed assertion leaves only this
// helper, not the test that called it. The file is closed, and so complete, when the helper
// returns.
void writeText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    QFile f(QString::fromStdString(path.string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), qint64(text.size()));
}

// Writes the fields in the kernel's order, where flags is the ninth and the start time the
// twenty-second. Adding or dropping one of the fixed numbers would move the start time to another
// field.
void writeStat(const std::filesystem::path& dir, pid_t pid, uint64_t start, const std::string& name, uint64_t flags = 0,
    pid_t ppid = 1)
{
    writeText(dir / "stat",
        std::to_string(pid) + " (" + name + ") S " + std::to_string(ppid) + " 1 1 0 -1 " + std::to_string(flags)
            + " 0 0 0 0 0 0 0 0 20 0 1 0 " + std::to_string(start) + " 0 0\n");
}

// Takes the folder rather than the root, so that an entry can be built under another name and
// renamed into place. The name goes into stat only; status always says "app". Of the four Uid
// numbers the first carries the owner.
void writeProcessIn(const std::filesystem::path& dir, pid_t pid, uint64_t start, uid_t uid, const std::string& cgroup,
    const std::string& name = "app")
{
    writeStat(dir, pid, start, name);
    writeText(
        dir / "status", "Name:\tapp\nUid:\t" + std::to_string(uid) + "\t0\t0\t0\nRssAnon:\t10 kB\nRssShmem:\t0 kB\n");
    writeText(dir / "cgroup", "0::" + cgroup + "\n");
}

void writeProcess(const std::filesystem::path& root, pid_t pid, uint64_t start, uid_t uid, const std::string& cgroup,
    const std::string& name = "app")
{
    writeProcessIn(root / "proc" / std::to_string(pid), pid, start, uid, cgroup, name);
}

std::vector<pid_t> pidsOf(const std::vector<ProcessEntry>& list)
{
    std::vector<pid_t> out;
    for (const auto& e : list)
        out.push_back(e.record.pid);
    return out;
}

} // namespace

TEST(ProcessTable, IdentityIsReadOncePerProcessAndOnlyTheUsersProcessesAreListed)
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    writeProcess(root, 10, 500, 1000, "/app.slice/app-org.example.A-1.scope");
    writeProcess(root, 11, 600, 1000, "/app.slice/app-org.example.B-2.scope");
    writeProcess(root, 12, 700, 0, "/system.slice/x.service");
    // This root has no proc/uptime, so the age of a process cannot be worked out. The counts below
    // show that its identity is then kept from the first read.
    ProcessTable table(root);

    // Pid 12 belongs to user 0 and is left out here, but is listed when no user is given.
    EXPECT_EQ(pidsOf(table.refresh(1000)), (std::vector<pid_t>{10, 11}));
    EXPECT_EQ(pidsOf(table.refresh()), (std::vector<pid_t>{10, 11, 12}));
    // Two refreshes over three processes, and still one read for each.
    EXPECT_EQ(table.identityReads(), 3u);

    // What never changes is not read again; a new process under a reused pid is.
    writeProcess(root, 10, 500, 1000, "/app.slice/app-org.example.Moved-3.scope");
    writeProcess(root, 11, 900, 1000, "/app.slice/app-org.example.C-4.scope");
    const auto& list = table.refresh(1000);
    ASSERT_EQ(list.size(), 2u);
    // Pid 10 kept its start time of 500, so the table goes on with the identity it has, although
    // the cgroup file now names another scope. Pid 11 went from 600 to 900 and therefore counts as
    // a new process.
    EXPECT_EQ(list[0].identity->scope->appId, "org.example.A");
    EXPECT_EQ(list[1].identity->scope->appId, "org.example.C");
    EXPECT_EQ(table.identityReads(), 4u);

    // A process that went away and came back with its old start time is read again too.
    std::filesystem::remove_all(root / "proc/10");
    // This refresh is what makes the table forget pid 10. Without it the entry would come back
    // with the same pid and start time and could not be told from the old one.
    table.refresh(1000);
    writeProcess(root, 10, 500, 1000, "/app.slice/app-org.example.D-5.scope");
    EXPECT_EQ(table.refresh(1000)[0].identity->scope->appId, "org.example.D");
}

TEST(LauncherPrograms, ProgramsThatOnlyStartOthers)
{
    for (const char* name : {"sh", "bash", "env", "python3", "python3.11", "node", "electron", "electron25", "java",
             "flatpak", "gjs", "perl", "xdg-open"})
        EXPECT_TRUE(isLauncherProgram(name)) << name;
    // "electronic" and "nodepad" begin with the name of a launcher, so a match on the beginning is
    // not enough. What may follow the name is a version, as in "python3.11" or "electron25".
    for (const char* name : {"firefox", "code", "gnome-terminal-server", "electronic", "nodepad", ""})
        EXPECT_FALSE(isLauncherProgram(name)) << name;
}

TEST(ProcessTable, NewProcessesAndOnesThatRanAnotherProgramAreReadAgain)
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    // Start times are counted in clock ticks since boot and uptime in seconds. At 100 ticks a
    // second, pid 10 starts at tick 9950 and is half a second old at an uptime of 100, while pid
    // 11 is 95 seconds old.
    const uint64_t hz = clockTicksPerSecond();
    writeText(root / "proc/uptime", "100.00 350.00\n");
    writeProcess(root, 10, 100 * hz - hz / 2, 1000, "/session.scope"); // half a second old
    writeProcess(root, 11, 5 * hz, 1000, "/app.slice/app-org.example.B-2.scope");
    ProcessTable table(root);
    table.refresh();
    EXPECT_EQ(table.identityReads(), 2u);

    // The desktop moved the new process into its scope: still young, so looked at again.
    writeProcess(root, 10, 100 * hz - hz / 2, 1000, "/app.slice/app-org.example.A-1.scope");
    // Pid and start time are unchanged, so it is only the age that makes the table read the
    // identity again.
    EXPECT_EQ(table.refresh()[0].identity->scope->appId, "org.example.A");
    writeText(root / "proc/uptime", "200.00 700.00\n");
    table.refresh(); // read once more now that it is old enough
    table.refresh();
    // Two reads at first, one while pid 10 was young and one after it had aged. The last refresh
    // adds none.
    EXPECT_EQ(table.identityReads(), 4u);

    // A fork that ran another program keeps pid and start time but has a new name.
    writeProcess(root, 11, 5 * hz, 1000, "/app.slice/app-org.example.C-3.scope", "other");
    // Pid 11 is long settled, and its start time is the same; the new name in stat is what gives
    // the change away.
    EXPECT_EQ(table.refresh()[1].identity->scope->appId, "org.example.C");
    EXPECT_EQ(table.identityReads(), 5u);
}

TEST(ProcessTable, SettledKernelThreadsAreReadOnceAndAReusedPidIsSeen)
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    const uint64_t hz = clockTicksPerSecond();
    constexpr uint64_t kThread = 0x00200000; // PF_KTHREAD
    writeText(root / "proc/uptime", "100.00 350.00\n");
    writeProcess(root, 10, 5 * hz, 1000, "/user.slice/session-1.scope");
    // Only stat is written, with no status or cgroup, because the flag in stat is enough to
    // recognise a kernel thread.
    writeStat(root / "proc/20", 20, 2 * hz, "kworker/0:1", kThread, 2);
    writeStat(root / "proc/21", 21, 100 * hz - hz / 2, "kworker/1:2", kThread, 2); // half a second old
    ProcessTable table(root);
    EXPECT_EQ(pidsOf(table.refresh()), (std::vector<pid_t>{10}));
    EXPECT_EQ(pidsOf(table.refresh()), (std::vector<pid_t>{10}));
    // The first refresh reads all three. The second reads pid 10 and the young thread 21, which
    // may still turn into a program.
    EXPECT_EQ(table.statReads(), 3u + 2u); // the settled thread is passed over the second time

    // The young one ran a program (as a helper the kernel starts does) under the same entry.
    writeStat(root / "proc/21", 21, 100 * hz - hz / 2, "modprobe", 0, 2);
    // Pid 21 could be noticed only because its stat was still being read; a settled thread would
    // have been passed over.
    EXPECT_EQ(pidsOf(table.refresh()), (std::vector<pid_t>{10, 21}));

    // The thread ended and a process took its pid: a new entry, so it is read and listed.
    writeProcessIn(root / "proc/20.new", 20, 99 * hz, 1000, "/user.slice/session-1.scope");
    // The new folder was made while the old one still existed, so the two cannot share an inode
    // number. Writing into proc/20 itself would have left the same entry in place, which the table
    // passes over as a settled thread.
    std::filesystem::remove_all(root / "proc/20");
    std::filesystem::rename(root / "proc/20.new", root / "proc/20");
    EXPECT_EQ(pidsOf(table.refresh()), (std::vector<pid_t>{10, 20, 21}));
}

namespace {

// stat and statm as the kernel writes them for one process: the same resident size in both.
void writeFigures(const std::filesystem::path& dir, pid_t pid, uint64_t start, const std::string& name, pid_t ppid,
    uint64_t resident, uint64_t size, uint64_t text = 50, char state = 'S')
{
    // stat gives the total size in bytes and statm in pages, hence the factor 4096; the resident
    // size is in pages in both. A size of 1010 appears as 4136960 in stat and as 1010 in statm.
    writeText(dir / "stat",
        std::to_string(pid) + " (" + name + ") " + state + " " + std::to_string(ppid)
            + " 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 " + std::to_string(start) + " " + std::to_string(size * 4096) + " "
            + std::to_string(resident) + "\n");
    writeText(dir / "statm",
        std::to_string(size) + " " + std::to_string(resident) + " 10 " + std::to_string(text) + " 0 "
            + std::to_string(size / 2) + " 0\n");
}

// What a list says of each process, for comparing two tables.
std::vector<std::string> describe(const std::vector<ProcessEntry>& list)
{
    // Includes the resident size, so a figure taken from statm is compared with one taken from
    // stat. As text, a difference can be read directly in the failure message.
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(std::to_string(e.record.pid) + " " + e.record.name + " ppid " + std::to_string(e.record.ppid)
            + " start " + std::to_string(e.record.startTime) + " rss " + std::to_string(e.record.residentPages)
            + " uid " + std::to_string(e.record.uid) + " " + e.identity->cgroup);
    return out;
}

} // namespace

TEST(ProcessStatm, FiguresAndMalformedLines)
{
    ProcessStatm s;
    ASSERT_TRUE(s.parse("5000 1200 300 40 0 900 0\n"));
    EXPECT_EQ(s.size, 5000u);
    EXPECT_EQ(s.resident, 1200u);
    EXPECT_EQ(s.text, 40u);
    EXPECT_EQ(s.data, 900u);
    // Too few numbers, a word and a negative number are each refused as a whole line.
    for (const char* bad : {"", "5000 1200 300\n", "5000 x 300 40 0 900 0\n", "-1 1 1 1 0 1 0\n"})
        EXPECT_FALSE(ProcessStatm().parse(bad)) << bad;
}

// With sizes only, a known process costs its statm; each change that stat alone shows is still
// seen, and the list equals one read whole from scratch after every step.
TEST(ProcessTable, SizesOnlyReadStatmYetListTheSameAsAWholeRead)
{
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    const uint64_t hz = clockTicksPerSecond();
    writeText(root / "proc/uptime", "100.00 350.00\n");
    auto procDir = [&](pid_t pid) { return root / "proc" / std::to_string(pid); };
    writeProcess(root, 10, 5 * hz, 1000, "/user.slice/session-1.scope", "shell");
    writeProcess(root, 11, 6 * hz, 1000, "/app.slice/app-org.example.A-1.scope");
    writeProcess(root, 12, 7 * hz, 0, "/system.slice/x.service", "daemon");
    // These calls have to follow writeProcess, since they replace its stat with one that holds
    // real sizes and add statm. In the other order the sizes would be 0 again.
    writeFigures(procDir(10), 10, 5 * hz, "shell", 1, 100, 1010);
    writeFigures(procDir(11), 11, 6 * hz, "app", 10, 100, 1011);
    writeFigures(procDir(12), 12, 7 * hz, "daemon", 1, 100, 1012);
    ProcessTable table(root);
    // Refreshes the table under test once and compares it with a new table that has nothing
    // stored. The new one has its own counters, so its reads do not disturb the counts below.
    auto sameAsWhole = [&](const char* step) {
        const auto& list = table.refresh(1000, ProcessTable::Figures::Memory);
        EXPECT_EQ(describe(list), describe(ProcessTable(root).refresh(1000))) << step;
    };
    sameAsWhole("first");
    // Nothing is known yet, so stat is read even for pid 12, which belongs to another user and is
    // not listed.
    EXPECT_EQ(table.statReads(), 3u);

    struct Step {
        const char* what;
        std::function<void()> change;
        size_t statReads; // stat files read by the step's refresh
    };
    // Each step starts from the files the step before it left, so their order cannot be changed. A
    // new resident size is taken from statm alone. Another program also changes the total size and
    // the text size, 1011 to 7000 and 50 to 90, and that calls for stat, where the new name is.
    const Step steps[] = {
        {"quiet", [] {}, 0},
        {"resident size moved", [&] { writeFigures(procDir(11), 11, 6 * hz, "app", 10, 400, 1011); }, 0},
        {"ran another program", [&] { writeFigures(procDir(11), 11, 6 * hz, "other", 10, 400, 7000, 90); }, 1},
        {"parent ended, handed to pid 1",
            [&] {
                std::filesystem::remove_all(procDir(10));
                // The statm of pid 11 stays the same here. The hint is that its parent, pid 10, is
                // gone, and the new parent can be read only from stat.
                writeFigures(procDir(11), 11, 6 * hz, "other", 1, 400, 7000, 90);
            },
            1},
        {"became a zombie", [&] { writeFigures(procDir(11), 11, 6 * hz, "other", 1, 0, 0, 0, 'Z'); }, 1},
        {"pid reused by a new process",
            [&] {
                writeProcessIn(root / "proc/11.new", 11, 99 * hz, 1000, "/app.slice/app-org.example.B-2.scope");
                // Has to come after writeProcessIn, whose stat holds no sizes, and before the
                // rename, so that the entry is complete when it takes over the pid.
                writeFigures(root / "proc/11.new", 11, 99 * hz, "app", 1, 300, 1011);
                std::filesystem::remove_all(procDir(11));
                std::filesystem::rename(root / "proc/11.new", procDir(11));
            },
            1},
    };
    for (const Step& step : steps) {
        step.change();
        // Taken after the change and just before the refresh, so the difference belongs to this
        // step alone.
        const size_t before = table.statReads();
        sameAsWhole(step.what);
        EXPECT_EQ(table.statReads() - before, step.statReads) << step.what;
    }
    // Every figure fresh when asked for: stat of each process again.
    const size_t before = table.statReads();
    table.refresh(1000);
    // Pids 11 and 12 are what is left. The entry of the other user counts too, although it is not
    // listed.
    EXPECT_EQ(table.statReads() - before, 2u);
}
