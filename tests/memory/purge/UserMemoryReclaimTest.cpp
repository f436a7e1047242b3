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
    group(manager + "/app.slice", 0600, "inactive_file 6291456\ninactive_anon 99999999\n"); // no swap: not asked
    group(manager + "/session.slice", 0600, "inactive_file 2097152\n");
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
    // Each step goes to the group with the most cold memory (here always the same).
    EXPECT_EQ(readAll(cg + manager + "/app.slice/memory.reclaim"), QByteArray("1048576"));
    EXPECT_EQ(readAll(cg + manager + "/memory.reclaim"), QByteArray());
    EXPECT_EQ(readAll(cg + slice + "/memory.reclaim"), QByteArray());
    EXPECT_EQ(readAll(cg + other + "/app.slice/memory.reclaim"), QByteArray());
}

// The real thing, where the kernel offers it: a small reclaim of this user's own group.
TEST(UserMemoryReclaimOnThisMachine, SmallReclaimOfTheUsersGroup)
{
    auto reclaim = UserMemoryReclaim::ofUser("/", ::getuid());
    std::string why;
    if (!reclaim->available(why))
        GTEST_SKIP() << "no proactive reclaim here: " << why;
    EXPECT_NE(reclaim->reclaim(1 * MiB, why), UserMemoryReclaim::Result::Refused) << why;
}
