#include "memory/purge/UserMemoryReclaim.h"
#include "memory/purge/PurgeManager.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include "tests/memory/ScriptedMemorySource.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

using namespace memory;
using virelle::test::writeFile;

namespace {

constexpr uint64_t MiB = ScriptedMemorySource::MiB;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QByteArray number(uint64_t n)
{
    return QByteArray::number(qulonglong(n)) + "\n";
}

// A fixture tree of the user's groups that plays the kernel's part by hand: the test writes what
// each group holds, and reads back what each step wrote.
class UserTree {
public:
    QTemporaryDir dir;
    const uid_t uid = ::getuid();
    QString cg = dir.path() + "/sys/fs/cgroup";
    QString slice = QStringLiteral("/user.slice/user-%1.slice").arg(uid);
    QString manager = slice + QStringLiteral("/user@%1.service").arg(uid);

    explicit UserTree(const QString& processIn)
    {
        writeFile(dir.path() + "/proc/self/cgroup", "0::" + processIn.toUtf8() + "\n");
        writeFile(cg + "/cgroup.controllers", "memory\n");
        writeFile(cg + manager + "/memory.current", "0\n");
        writeFile(cg + manager + "/memory.reclaim", "");
        ::chmod(QFile::encodeName(cg + manager + "/memory.reclaim").constData(), 0400); // the manager's own
    }
    // A group the user may write (`writable`) or not, with its usage and inactive file cache.
    void group(const QString& path, uint64_t current, uint64_t inactiveFile, bool writable = true)
    {
        writeFile(cg + path + "/memory.current", number(current));
        setStat(path, inactiveFile, 0, 0);
        writeFile(cg + path + "/memory.reclaim", "");
        ::chmod(QFile::encodeName(cg + path + "/memory.reclaim").constData(), writable ? 0600 : 0400);
    }
    // What the kernel shows of the group's file list: refaults in pages.
    void setStat(const QString& path, uint64_t inactiveFile, uint64_t activeFile, uint64_t refaultPages)
    {
        writeFile(cg + path + "/memory.stat",
            "inactive_file " + number(inactiveFile) + "active_file " + number(activeFile) + "workingset_refault_file "
                + number(refaultPages));
    }
    void setSlice(uint64_t current) { writeFile(cg + slice + "/memory.current", number(current)); }
    QByteArray written(const QString& path) { return readAll(cg + path + "/memory.reclaim"); }
    void clearWritten(const QString& path) { writeFile(cg + path + "/memory.reclaim", ""); }
    std::filesystem::path root() const { return dir.path().toStdString(); }
};

} // namespace

// A whole free-up over a fixture tree: the steps go to the user's groups only, the other user's
// group and the groups above are never written, and no fill runs.
TEST(UserMemoryReclaim, FreeUpWritesOnlyTheUsersOwnGroups)
{
    QTemporaryDir dir;
    const uid_t uid = ::getuid();
    const QString cg = dir.path() + "/sys/fs/cgroup";
    const QString slice = QStringLiteral("/user.slice/user-%1.slice").arg(uid);
    const QString manager = slice + QStringLiteral("/user@%1.service").arg(uid);
    const QString other = QStringLiteral("/user.slice/user-%1.slice/user@%1.service").arg(uid + 1);
    writeFile(dir.path() + "/proc/self/cgroup", "0::" + manager.toUtf8() + "/app.slice/app-virelle-1.scope\n");
    writeFile(cg + "/cgroup.controllers", "memory\n");
    auto group = [&](const QString& path, mode_t mode, const QByteArray& stat) {
        writeFile(cg + path + "/memory.current", "1073741824\n");
        writeFile(cg + path + "/memory.stat", stat);
        writeFile(cg + path + "/memory.reclaim", "");
        ::chmod(QFile::encodeName(cg + path + "/memory.reclaim").constData(), mode);
    };
    group(slice, 0600, "inactive_file 999999999\n"); // above the user's group
    group(manager, 0400, "inactive_file 999999999\n"); // the manager's own: not delegated
    // Each holds its share above the reserve; no swap: anonymous pages are not asked.
    group(manager + "/app.slice", 0600,
        "inactive_file " + number(6 * MiB + UserMemoryReclaim::kReserve) + "inactive_anon 99999999\n");
    group(manager + "/session.slice", 0600, "inactive_file " + number(2 * MiB + UserMemoryReclaim::kReserve));
    group(other + "/app.slice", 0600, "inactive_file 999999999\n");

    platform::dispatch::ManualExecutor main;
    PurgeManager::Configuration c;
    c.statistics = std::make_shared<ScriptedMemorySource>(); // no swap: file cache only
    c.memorySize = 32 * MiB;
    c.blockSize = 1 * MiB;
    c.mainQueue = &main;
    c.sleep = [](double) {};
    c.mapBlock = [](size_t) -> void* { return nullptr; }; // a fill would stop at once
    c.reclaim = UserMemoryReclaim::ofUser(dir.path().toStdString(), uid);
    PurgeManager engine(c);
    bool done = false;
    engine.purgeWithCompletion([&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            main.drain();
            return done;
        },
        20000));

    const PurgeReport r = engine.lastReport();
    EXPECT_EQ(r.method, PurgeReport::Method::Reclaim);
    EXPECT_EQ(r.bytesPlanned, 8 * MiB);
    EXPECT_EQ(r.stopReason, PurgeReport::StopReason::None);
    EXPECT_EQ(r.blocksFilled, 0u);
    // Each group is asked for its own share, one block at a time.
    EXPECT_EQ(readAll(cg + manager + "/app.slice/memory.reclaim"), QByteArray("1048576"));
    EXPECT_EQ(readAll(cg + manager + "/session.slice/memory.reclaim"), QByteArray("1048576"));
    EXPECT_EQ(readAll(cg + manager + "/memory.reclaim"), QByteArray());
    EXPECT_EQ(readAll(cg + slice + "/memory.reclaim"), QByteArray());
    EXPECT_EQ(readAll(cg + other + "/app.slice/memory.reclaim"), QByteArray());
}

// The real thing, where the kernel offers it: a small reclaim of this user's own group.
TEST(UserMemoryReclaimOnThisMachine, SmallReclaimOfTheUsersGroup)
{
    auto reclaim = UserMemoryReclaim::ofUser("/", ::getuid());
    std::string why;
    if (!reclaim->begin(false, why))
        GTEST_SKIP() << "no proactive reclaim here: " << why;
    EXPECT_NE(reclaim->reclaim(1 * MiB, why).result, UserMemoryReclaim::Result::Refused) << why;
}

// The kernel refills a group's inactive list from its active pages as it reclaims it: in a group
// with a hot file, "what is inactive now" keeps growing back. Each group's share is fixed at the
// start, so the steps never follow the refill into the working set and ask no more in all than
// one write of the groups' inactive memory would.
TEST(UserMemoryReclaim, StepsSplitTheSharesFixedAtTheStart)
{
    UserTree t(
        QStringLiteral("/user.slice/user-%1.slice/user@%1.service/app.slice/app-virelle-1.scope").arg(::getuid()));
    const QString cold = t.manager + "/app.slice"; // an idle program's file cache
    const QString hot = t.manager + "/session.slice"; // a file read over and over
    constexpr uint64_t reserve = UserMemoryReclaim::kReserve;
    t.group(cold, 400 * MiB, 30 * MiB + reserve);
    t.group(hot, 300 * MiB, 10 * MiB + reserve);
    t.setSlice(700 * MiB);

    auto reclaim = UserMemoryReclaim::ofUser(t.root(), t.uid);
    std::string why;
    const auto groups = reclaim->begin(false, why);
    ASSERT_TRUE(groups) << why;
    EXPECT_EQ(groups->inactive, 40 * MiB);
    EXPECT_EQ(groups->reachable, 700 * MiB);
    EXPECT_EQ(groups->user.value_or(0), 700 * MiB);

    // As the engine drives it: steps until the planned total is asked or nothing is left.
    std::map<QString, uint64_t> askedOf;
    uint64_t coldInactive = 30 * MiB + reserve, hotInactive = 10 * MiB + reserve;
    uint64_t total = 0;
    int steps = 0;
    while (total < groups->inactive) {
        const auto step = reclaim->reclaim(2 * MiB, why);
        if (step.result == UserMemoryReclaim::Result::Spent)
            break;
        ASSERT_EQ(step.result, UserMemoryReclaim::Result::Done) << why;
        total += step.asked;
        ++steps;
        for (const QString& g : {cold, hot}) {
            const QByteArray w = t.written(g);
            if (w.isEmpty())
                continue;
            askedOf[g] += w.toULongLong();
            t.clearWritten(g);
            // The cold group's cache goes; the hot group's inactive list refills from its active
            // pages (the hot file) by more than was taken.
            if (g == cold)
                coldInactive -= std::min<uint64_t>(coldInactive, w.toULongLong());
            else
                hotInactive += 3 * MiB;
        }
        t.group(cold, 400 * MiB, coldInactive);
        t.group(hot, 300 * MiB, hotInactive);
    }
    EXPECT_EQ(askedOf[cold], 30 * MiB);
    EXPECT_EQ(askedOf[hot], 10 * MiB) << "the hot group is asked for no more than it held inactive at the start";
    EXPECT_EQ(steps, 20);
}

// Found once, the groups are not looked up again: a step reads the usage and lists of the one
// group it writes and writes it (no /proc/self/cgroup, no other group); each is asked no more
// than its share left.
TEST(UserMemoryReclaim, AStepReadsAndWritesOnlyItsGroup)
{
    UserTree t(QStringLiteral("/user.slice/user-%1.slice/user@%1.service/app.slice/x.scope").arg(::getuid()));
    const QString a = t.manager + "/app.slice";
    const QString b = t.manager + "/background.slice";
    t.group(a, 100 * MiB, 8 * MiB + UserMemoryReclaim::kReserve);
    t.group(b, 50 * MiB, 4 * MiB + UserMemoryReclaim::kReserve);
    auto reclaim = UserMemoryReclaim::ofUser(t.root(), t.uid);
    std::string why;
    ASSERT_TRUE(reclaim->begin(false, why)) << why;

    QFile::remove(t.dir.path() + "/proc/self/cgroup");
    QFile::remove(t.cg + "/cgroup.controllers");
    writeFile(t.cg + b + "/memory.stat", "inactive_file " + number(50 * MiB)); // the share stays
    auto step = reclaim->reclaim(6 * MiB, why);
    EXPECT_EQ(step.result, UserMemoryReclaim::Result::Done) << why;
    EXPECT_EQ(step.asked, 6 * MiB);
    EXPECT_EQ(t.written(a), QByteArray("6291456"));
    EXPECT_EQ(t.written(b), QByteArray());
    t.clearWritten(a);
    step = reclaim->reclaim(6 * MiB, why);
    EXPECT_EQ(step.asked, 4 * MiB) << "background.slice's whole share";
    EXPECT_EQ(t.written(b), QByteArray("4194304"));
    step = reclaim->reclaim(6 * MiB, why);
    EXPECT_EQ(step.asked, 2 * MiB) << "what is left of app.slice's share";
    step = reclaim->reclaim(6 * MiB, why);
    EXPECT_EQ(step.result, UserMemoryReclaim::Result::Spent);
}

// Both layouts a desktop gives its programs, through the whole engine: in the user manager's
// groups (GNOME, Plasma) the reclaim writes them; in a login session's scope (a display manager
// through pam_systemd: Xfce, MATE, Cinnamon, LXQt), which is not delegated and holds most of the
// user's memory, the fill runs and no memory.reclaim is written.
TEST(UserMemoryReclaim, TheLayoutDecidesBetweenReclaimAndFill)
{
    struct Case {
        const char* name;
        const char* processIn; // below the user's slice
        uint64_t sessionBytes; // memory.current of the session scope
        PurgeReport::Method method;
    };
    const Case cases[] = {
        {"programs in app.slice", "/user@%1.service/app.slice/app-virelle-1.scope", 80 * MiB,
            PurgeReport::Method::Reclaim},
        {"programs in a login session", "/session-2.scope", 3000 * MiB, PurgeReport::Method::Fill},
        {"a login session that holds little", "/session-2.scope", 80 * MiB, PurgeReport::Method::Reclaim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserTree t(QStringLiteral("/user.slice/user-%1.slice").arg(::getuid())
            + QString::fromLatin1(c.processIn).replace(QStringLiteral("%1"), QString::number(::getuid())));
        const QString session = t.slice + "/session-2.scope";
        t.group(t.manager + "/app.slice", 300 * MiB, 6 * MiB + UserMemoryReclaim::kReserve);
        t.group(t.manager + "/session.slice", 20 * MiB, 2 * MiB + UserMemoryReclaim::kReserve);
        t.group(session, c.sessionBytes, 900 * MiB, false);
        t.setSlice(320 * MiB + c.sessionBytes);

        platform::dispatch::ManualExecutor main;
        PurgeManager::Configuration config;
        config.statistics = std::make_shared<ScriptedMemorySource>();
        config.memorySize = 32 * MiB;
        config.blockSize = 1 * MiB;
        config.mainQueue = &main;
        config.sleep = [](double) {};
        config.mapBlock = [](size_t) -> void* { return nullptr; }; // a fill stops at its first block
        config.reclaim = UserMemoryReclaim::ofUser(t.root(), t.uid);
        PurgeManager engine(config);
        bool done = false;
        engine.purgeWithCompletion([&] { done = true; });
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                main.drain();
                return done;
            },
            20000));
        const PurgeReport r = engine.lastReport();
        EXPECT_EQ(r.method, c.method);
        const bool reclaimed = c.method == PurgeReport::Method::Reclaim;
        EXPECT_EQ(t.written(t.manager + "/app.slice").isEmpty(), !reclaimed);
        EXPECT_EQ(t.written(session), QByteArray()) << "a session scope is never written";
        EXPECT_EQ(t.written(t.manager), QByteArray());
        if (!reclaimed) {
            EXPECT_EQ(r.stopReason, PurgeReport::StopReason::MapFailed);
        }
    }
}

// The line past which the kernel moves a group's active file pages to its inactive list: the
// inactive part below active / sqrt(10 x GiB of the list). The cold part is what lies above it,
// less the reserve; anonymous pages are not counted.
TEST(UserMemoryReclaim, ColdIsWhatLiesAboveTheKernelsDeactivationLine)
{
    using Lists = platform::kernel::UserCgroup::Lists;
    constexpr uint64_t reserve = UserMemoryReclaim::kReserve;
    constexpr uint64_t GiB = 1024 * MiB;
    struct Case {
        const char* name;
        Lists lists;
        uint64_t cold;
    };
    const Case cases[] = {
        {"a cold file beside a hot one", {400 * MiB, 64 * MiB, 0, 0, 0, 0}, 400 * MiB - 64 * MiB - reserve},
        {"inactive below active", {60 * MiB, 64 * MiB, 0, 0, 0, 0}, 0},
        {"within the reserve of the line", {70 * MiB, 64 * MiB, 0, 0, 0, 0}, 0},
        // 4 GiB in the list: the kernel lets inactive fall to active / 6 before it deactivates.
        {"a large list", {2 * GiB, 2 * GiB, 0, 0, 0, 0}, 2 * GiB - (2 * GiB + 5) / 6 - reserve},
        {"idle anonymous memory", {100 * MiB, 0, 300 * MiB, 20 * MiB, 0, 0}, 100 * MiB - reserve},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserMemoryReclaim::cold(c.lists), c.cold);
    }
}

// A group whose inactive list shrank by more than was asked (the kernel took more, or a program
// read its cache back) leaves less room before the working set: a step asks only what is cold
// there now, and none once nothing is. A group that starts to read back what was just taken is
// not asked again.
TEST(UserMemoryReclaim, AStepStopsShortOfTheWorkingSet)
{
    constexpr uint64_t reserve = UserMemoryReclaim::kReserve;
    const QString in
        = QStringLiteral("/user.slice/user-%1.slice/user@%1.service/app.slice/app-virelle-1.scope").arg(::getuid());
    {
        UserTree t(in);
        const QString g = t.manager + "/app.slice";
        t.group(g, 500 * MiB, 0);
        t.setStat(g, 400 * MiB, 64 * MiB, 0);
        auto reclaim = UserMemoryReclaim::ofUser(t.root(), t.uid);
        std::string why;
        const auto groups = reclaim->begin(false, why);
        ASSERT_TRUE(groups) << why;
        EXPECT_EQ(groups->inactive, 400 * MiB - 64 * MiB - reserve);

        t.setStat(g, 64 * MiB + reserve + 5 * MiB, 64 * MiB, 0);
        auto step = reclaim->reclaim(20 * MiB, why);
        EXPECT_EQ(step.result, UserMemoryReclaim::Result::Done);
        EXPECT_EQ(step.asked, 5 * MiB) << "only what lies above the line now";
        EXPECT_EQ(t.written(g), QByteArray("5242880"));
        t.clearWritten(g);

        t.setStat(g, 64 * MiB + reserve + MiB / 2, 64 * MiB, 0);
        step = reclaim->reclaim(20 * MiB, why);
        EXPECT_EQ(step.result, UserMemoryReclaim::Result::Short);
        EXPECT_EQ(t.written(g), QByteArray()) << "nothing is written once less than a MiB is cold";
        EXPECT_EQ(reclaim->reclaim(20 * MiB, why).result, UserMemoryReclaim::Result::Spent);
    }
    {
        UserTree t(in);
        const QString g = t.manager + "/app.slice";
        t.group(g, 500 * MiB, 0);
        t.setStat(g, 400 * MiB, 64 * MiB, 1000);
        auto reclaim = UserMemoryReclaim::ofUser(t.root(), t.uid);
        std::string why;
        ASSERT_TRUE(reclaim->begin(false, why)) << why;
        // Refaults counted before the free-up are not its doing; a few pages read back are noise.
        t.setStat(g, 400 * MiB, 64 * MiB, 1000 + 16);
        EXPECT_EQ(reclaim->reclaim(20 * MiB, why).result, UserMemoryReclaim::Result::Done);
        t.clearWritten(g);
        t.setStat(g, 380 * MiB, 64 * MiB, 1000 + 16 + (reserve + 4 * MiB) / 4096);
        EXPECT_EQ(reclaim->reclaim(20 * MiB, why).result, UserMemoryReclaim::Result::WorkingSet);
        EXPECT_EQ(t.written(g), QByteArray());
        EXPECT_EQ(reclaim->reclaim(20 * MiB, why).result, UserMemoryReclaim::Result::Spent);
    }
}
