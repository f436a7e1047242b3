/*
 * Checks, inside a fake root directory, how UserCgroup chooses the control groups it may ask the
 * kernel to reclaim memory from, and how it reads and writes their files. Each test builds a
 * UserCgroupTree, which writes the process's cgroup line and the group files, and then hands its
 * root and uid to find() or one group's path to the static readers. The outcome of find() depends
 * on where the process sits and on the modes of the memory.reclaim files. When it finds nothing,
 * the reason comes back in the string passed by the caller.
 */
#include "platform/kernel/UserCgroup.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform::kernel;
using virelle::test::writeFile;

namespace {

// A fixture root with the unified hierarchy at `mount` and this process in `path`. The files are
// this test's own, so "the user" is whoever runs it.
class UserCgroupTree {
public:
    // Deleted with its contents when the tree goes out of scope, so a case that builds its own
    // tree starts from an empty root.
    QTemporaryDir dir;
    const uid_t uid = ::getuid();
    // group() reads this at each call, so a test that changes it must do so before make() or
    // addGroup(), or the files land under the old mount.
    QString mount = QStringLiteral("/sys/fs/cgroup");

    QString manager() const { return QStringLiteral("/user.slice/user-%1.slice/user@%1.service").arg(uid); }
    QString at(const QString& kernelPath) const { return dir.path() + kernelPath; }
    QString group(const QString& path) const { return at(mount + path); }

    // The "0::" line names the group in the unified hierarchy. By default a version 1 memory line
    // stands before it, so a lookup that took the first line would get "/" instead of procPath.
    void make(const QString& procPath, const QByteArray& v1Lines = "4:memory:/\n")
    {
        writeFile(at(QStringLiteral("/proc/self/cgroup")), v1Lines + "0::" + procPath.toUtf8() + "\n");
        writeFile(group(QStringLiteral("/cgroup.controllers")), "cpu io memory pids\n");
    }
    // A group with a memory.reclaim of `mode` (0 = none).
    void addGroup(const QString& path, mode_t mode, const QByteArray& stat = {}, const QByteArray& current = "0\n")
    {
        const QString g = group(path);
        // Missing parents are created too, so groups can be added in any order; a parent made this
        // way has none of the group files until it is added itself.
        QDir().mkpath(g);
        writeFile(g + "/memory.current", current);
        if (!stat.isEmpty())
            writeFile(g + "/memory.stat", stat);
        if (mode) {
            // The file is written before its mode is set, because a mode such as 0400 would refuse
            // the write to an ordinary user.
            writeFile(g + "/memory.reclaim", "");
            ::chmod(QFile::encodeName(g + "/memory.reclaim").constData(), mode);
        }
    }
    std::filesystem::path root() const { return dir.path().toStdString(); }
    std::filesystem::path fs(const QString& path) const { return group(path).toStdString(); }
};

} // namespace

TEST(UserCgroup, FindsTheUserManagersGroupAndWritesOnlyWhatIsTheUsers)
{
    struct Case {
        const char* name;
        const char* processIn; // below the manager's group unless it starts with '/'
        bool managerFileOurs;
        std::vector<const char*> targets; // below the manager's group; "." is the group itself
    };
    const Case cases[] = {
        {"the whole group when its file is the user's", "/app.slice/app-org.gnome.Terminal-42.scope", true, {"."}},
        {"else the children the user may write", "/app.slice/app-editor-7.scope", false,
            {"app.slice", "session.slice"}},
        {"a login session is given the user manager of its slice", "/../session-2.scope", false,
            {"app.slice", "session.slice"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserCgroupTree t;
        // A leading "/.." stands for the user's slice and is replaced, not resolved. With uid
        // 1000, "/../session-2.scope" loses three characters and becomes
        // "/user.slice/user-1000.slice/session-2.scope"; other values are appended to the
        // manager's path.
        QString in = QString::fromUtf8(c.processIn);
        in = in.startsWith(QStringLiteral("/..")) ? QStringLiteral("/user.slice/user-%1.slice").arg(t.uid) + in.mid(3)
                                                  : t.manager() + in;
        t.make(in);
        t.addGroup(t.manager(), c.managerFileOurs ? 0600 : 0400);
        t.addGroup(t.manager() + "/app.slice", 0600);
        // Write permission alone is enough: 0200 cannot be read, yet this group is expected among
        // the targets.
        t.addGroup(t.manager() + "/session.slice", 0200);
        t.addGroup(t.manager() + "/background.slice", 0444); // read-only
        t.addGroup(t.manager() + "/init.scope", 0); // no file
        // Writable by whoever runs the test, but under the next uid's manager, so it must not turn
        // up among the targets.
        t.addGroup(QStringLiteral("/user.slice/user-%1.slice/user@%1.service/app.slice").arg(t.uid + 1), 0600);

        std::string why;
        auto found = UserCgroup::find(t.root(), t.uid, why);
        ASSERT_TRUE(found) << why;
        EXPECT_EQ(found->group(), t.fs(t.manager()));
        EXPECT_EQ(found->slice(), t.fs(QStringLiteral("/user.slice/user-%1.slice").arg(t.uid)));
        EXPECT_EQ(found->processGroup(), t.fs(in));
        std::vector<std::filesystem::path> expected;
        for (const char* target : c.targets)
            expected.push_back(std::string(target) == "." ? t.fs(t.manager()) : t.fs(t.manager() + "/" + target));
        // Compares order as well as content, so app.slice comes before session.slice. It also
        // proves that the read-only group and the one without a file are left out, and that a
        // writable manager group stands alone without its children.
        EXPECT_EQ(found->targets(), expected);
    }
}

TEST(UserCgroup, NoGroupToReclaimSaysWhy)
{
    struct Case {
        const char* name;
        std::function<void(UserCgroupTree&)> build;
        const char* because;
    };
    const Case cases[] = {
        {"memory controller on version 1 only",
            [](UserCgroupTree& t) { writeFile(t.at("/proc/self/cgroup"), "4:memory:/process_api/x\n0::/\n"); },
            "no unified"},
        {"a system service, not the user's",
            [](UserCgroupTree& t) { t.make(QStringLiteral("/system.slice/virelle.service")); },
            "not in the group of the user's service manager"},
        {"another user's manager",
            [](UserCgroupTree& t) {
                t.make(QStringLiteral("/user.slice/user-%1.slice/user@%1.service/app.slice").arg(t.uid + 1));
                // The file is writable here, so the refusal has to come from the uid in the path
                // and not from the file's mode.
                t.addGroup(QStringLiteral("/user.slice/user-%1.slice/user@%1.service/app.slice").arg(t.uid + 1), 0600);
            },
            "not in the group of the user's service manager"},
        {"a path that climbs out", [](UserCgroupTree& t) { t.make(t.manager() + "/../../../system.slice"); },
            "not in the group"},
        {"kernel without memory.reclaim",
            [](UserCgroupTree& t) {
                t.make(t.manager() + "/app.slice/x.scope");
                // Mode 0 leaves memory.reclaim out altogether. The next case has the files without
                // a write bit and expects the same message.
                t.addGroup(t.manager(), 0);
                t.addGroup(t.manager() + "/app.slice", 0);
            },
            "no memory.reclaim of the user's own"},
        {"read-only files",
            [](UserCgroupTree& t) {
                t.make(t.manager() + "/app.slice/x.scope");
                t.addGroup(t.manager(), 0400);
                t.addGroup(t.manager() + "/app.slice", 0444);
            },
            "no memory.reclaim of the user's own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserCgroupTree t;
        c.build(t);
        std::string why;
        EXPECT_FALSE(UserCgroup::find(t.root(), t.uid, why));
        EXPECT_NE(why.find(c.because), std::string::npos) << why;
    }
}

TEST(UserCgroup, HybridHierarchyIsBesideTheVersionOneControllers)
{
    UserCgroupTree t;
    // make() puts cgroup.controllers only under this mount, so find() has to look in the "unified"
    // directory as well as at /sys/fs/cgroup itself.
    t.mount = QStringLiteral("/sys/fs/cgroup/unified");
    t.make(t.manager() + "/app.slice/x.scope");
    t.addGroup(t.manager(), 0600);
    std::string why;
    auto found = UserCgroup::find(t.root(), t.uid, why);
    ASSERT_TRUE(found) << why;
    EXPECT_EQ(found->targets(), std::vector<std::filesystem::path>{t.fs(t.manager())});

    // A manager's group outside a user slice has no slice to measure the user's memory by.
    UserCgroupTree bare;
    const QString manager = QStringLiteral("/user@%1.service").arg(bare.uid);
    bare.make(manager + "/app.slice/x.scope");
    bare.addGroup(manager, 0600);
    found = UserCgroup::find(bare.root(), bare.uid, why);
    ASSERT_TRUE(found) << why;
    EXPECT_TRUE(found->slice().empty());
}

TEST(UserCgroup, ReadsUsageListsAndRefaultsAndWritesTheAmount)
{
    UserCgroupTree t;
    t.make(t.manager());
    // The lines "anon", "file" and "workingset_activate_file" are there to be passed over.
    // Matching by the end of a name would confuse "file 9000" with "inactive_file 8192", so names
    // must match in full.
    t.addGroup(t.manager(), 0600,
        "anon 1000\nfile 9000\ninactive_anon 4096\nactive_anon 1\ninactive_file 8192\nactive_file 2\n"
        "workingset_refault_anon 5\nworkingset_refault_file 7\nworkingset_activate_file 3\n",
        "123456\n");
    const auto g = t.fs(t.manager());
    EXPECT_EQ(UserCgroup::current(g).value_or(0), 123456u);
    const auto lists = UserCgroup::lists(g);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->inactiveFile, 8192u);
    EXPECT_EQ(lists->activeFile, 2u);
    EXPECT_EQ(lists->inactiveAnon, 4096u);
    EXPECT_EQ(lists->activeAnon, 1u);
    EXPECT_EQ(lists->refaultFile, 7u);
    EXPECT_EQ(lists->refaultAnon, 5u);
    EXPECT_EQ(UserCgroup::reclaim(g, 1048576), UserCgroup::ReclaimResult::Done);
    QFile written(t.group(t.manager() + "/memory.reclaim"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file was created empty, so this is exactly what reclaim() wrote: the amount in decimal,
    // with no unit or newline.
    EXPECT_EQ(written.readAll(), QByteArray("1048576"));

    int error = 0;
    // A group can vanish between being found and being used. Reclaim then reports Refused with the
    // errno, and the readers return no value, which callers can tell from a usage of 0.
    EXPECT_EQ(UserCgroup::reclaim(t.fs(t.manager() + "/gone.scope"), 4096, &error), UserCgroup::ReclaimResult::Refused);
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(UserCgroup::current(t.fs(t.manager() + "/gone.scope")));
    EXPECT_FALSE(UserCgroup::lists(t.fs(t.manager() + "/gone.scope")));
}
