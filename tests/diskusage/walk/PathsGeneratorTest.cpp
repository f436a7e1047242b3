/*
 * Builds trash folders of differing mode, file type and nesting in a temporary tree and checks
 * which of them PathsGenerator opens for a given account. A hand-written mount table then goes
 * through MountedVolumes into volumeTopDirectories, to check which mount points count as local
 * volumes. The last part joins the two halves: it injects one volume top and asks for the trash
 * folders of the volumes. Paths are compared as encoded bytes, since a file name need not be valid
 * UTF-8.
 */
#include "tests/diskusage/TreeFixture.h"

#include "diskusage/walk/PathsGenerator.h"
#include "platform/core/MountedVolumes.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

using namespace diskusage;

namespace {

// A folder of the fixture with exactly `mode` (the umask left out).
void folderWithMode(const TreeFixture& t, const QString& relative, mode_t mode)
{
    t.folder(relative);
    // mkdir filters its mode through the umask, so 0777 under umask 022 would come out as 0755 and
    // the writable cases would test nothing; chmod sets the bits as given. A failed ASSERT returns
    // from this helper only, and the calling case goes on.
    ASSERT_EQ(::chmod(QFile::encodeName(t.path(relative)).constData(), mode), 0) << relative.toStdString();
}

// Keeps the order of the folders, so comparing the result also checks the order in which they were
// found.
std::vector<std::string> pathsOf(const std::vector<OpenFolder>& folders)
{
    std::vector<std::string> paths;
    for (const OpenFolder& f : folders)
        paths.push_back(f.path());
    return paths;
}

} // namespace

// As the freedesktop trash layout says and file managers do: a ".Trash-$uid" counts only as the
// user's own folder that group and others cannot write, a ".Trash/$uid" only as the user's own
// folder in a sticky ".Trash"; no link anywhere.
TEST(VolumeTrash, OnlyTheUsersOwnFoldersClosedToOthersCount)
{
    const uid_t me = ::getuid();
    const QString uid = QString::number(me);
    // An account that owns nothing in the fixtures: a folder named after it is not its own.
    const uid_t other = me + 4242;
    const QString otherUid = QString::number(other);
    struct Case {
        const char* name;
        // The account whose trash is sought. The folders belong to the user running the test, so
        // passing a different account gives a foreign owner without the root rights chown would
        // need.
        uid_t account;
        std::function<void(const TreeFixture&)> make;
        QStringList found; // below the top folder, in the order found
    };
    // The lambdas hold uid and otherUid by reference, which works because they run inside this
    // test body, while both strings are alive.
    const std::vector<Case> cases = {
        {"own .Trash-uid, private", me,
            [&](const TreeFixture& t) { folderWithMode(t, QStringLiteral(".Trash-") + uid, 0700); },
            {QStringLiteral(".Trash-") + uid}},
        {"own .Trash-uid, readable by others", me,
            [&](const TreeFixture& t) { folderWithMode(t, QStringLiteral(".Trash-") + uid, 0755); },
            {QStringLiteral(".Trash-") + uid}},
        {"group may write .Trash-uid", me,
            [&](const TreeFixture& t) { folderWithMode(t, QStringLiteral(".Trash-") + uid, 0770); }, {}},
        {"anyone may write .Trash-uid (planted in a shared folder)", me,
            [&](const TreeFixture& t) { folderWithMode(t, QStringLiteral(".Trash-") + uid, 0777); }, {}},
        {".Trash-uid of another owner", other,
            [&](const TreeFixture& t) { folderWithMode(t, QStringLiteral(".Trash-") + otherUid, 0700); }, {}},
        {".Trash-uid is a link to the user's own folder", me,
            [&](const TreeFixture& t) {
                folderWithMode(t, QStringLiteral("real"), 0700);
                // The link's target would pass every other check (own folder, 0700), so the link
                // alone must cause the refusal.
                t.symlink(t.path(QStringLiteral("real")), QStringLiteral(".Trash-") + uid);
            },
            {}},
        {".Trash-uid is a file", me, [&](const TreeFixture& t) { t.file(QStringLiteral(".Trash-") + uid, 10); }, {}},
        {"own folder in a sticky .Trash", me,
            [&](const TreeFixture& t) {
                folderWithMode(t, QStringLiteral(".Trash"), 01777);
                folderWithMode(t, QStringLiteral(".Trash/") + uid, 0700);
            },
            {QStringLiteral(".Trash/") + uid}},
        {".Trash without its sticky bit", me,
            [&](const TreeFixture& t) {
                // Differs from the accepted case by the sticky bit only: 0777 instead of 01777.
                folderWithMode(t, QStringLiteral(".Trash"), 0777);
                folderWithMode(t, QStringLiteral(".Trash/") + uid, 0700);
            },
            {}},
        {".Trash is a link to a sticky folder", me,
            [&](const TreeFixture& t) {
                folderWithMode(t, QStringLiteral("shared"), 01777);
                folderWithMode(t, QStringLiteral("shared/") + uid, 0700);
                t.symlink(t.path(QStringLiteral("shared")), QStringLiteral(".Trash"));
            },
            {}},
        {"the uid folder in .Trash is a link", me,
            [&](const TreeFixture& t) {
                folderWithMode(t, QStringLiteral(".Trash"), 01777);
                folderWithMode(t, QStringLiteral("mine"), 0700);
                t.symlink(t.path(QStringLiteral("mine")), QStringLiteral(".Trash/") + uid);
            },
            {}},
        {"the uid folder in .Trash belongs to another", other,
            [&](const TreeFixture& t) {
                // The parent is in order here; the inner folder carries the other account's number
                // but belongs to the running user, so ownership decides.
                folderWithMode(t, QStringLiteral(".Trash"), 01777);
                folderWithMode(t, QStringLiteral(".Trash/") + otherUid, 0700);
            },
            {}},
        {"both", me,
            [&](const TreeFixture& t) {
                // Both layouts may be present at once. The expected list puts the folder inside
                // .Trash before .Trash-uid.
                folderWithMode(t, QStringLiteral(".Trash"), 01777);
                folderWithMode(t, QStringLiteral(".Trash/") + uid, 0700);
                folderWithMode(t, QStringLiteral(".Trash-") + uid, 0700);
            },
            {QStringLiteral(".Trash/") + uid, QStringLiteral(".Trash-") + uid}},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so folders made by an earlier case cannot turn up in a later
        // one.
        TreeFixture top;
        c.make(top);
        const QByteArray topBytes = QFile::encodeName(top.root());
        std::vector<std::string> expected;
        for (const QString& f : c.found)
            expected.push_back((topBytes + '/' + QFile::encodeName(f)).toStdString());
        const std::vector<OpenFolder> found = PathsGenerator::openTrashDirectoriesIn(topBytes, c.account);
        EXPECT_EQ(pathsOf(found), expected) << c.name;
        // 0 is a valid descriptor, so only a negative one means that a path was reported without
        // an open folder behind it.
        for (const OpenFolder& f : found)
            EXPECT_GE(f.descriptor(), 0) << c.name;
    }
}

// The volumes looked at are the local disks of the mount table, by their bytes: no system, network
// or FUSE file system, and a mount point whose name is not UTF-8 is still opened.
TEST(VolumeTrash, LocalDiskVolumesOfTheMountTableByTheirBytes)
{
    // Rows in the format of /proc/self/mountinfo: the mount point is the fifth field and the file
    // system type follows the lone dash. A space in a mount point is written as the octal escape
    // \040, here with a doubled backslash for the C++ literal.
    const QByteArray table = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                             "23 22 0:21 / /proc rw,nosuid - proc proc rw\n"
                             "24 22 0:5 / /dev rw,nosuid - devtmpfs udev rw\n"
                             "25 24 0:24 / /dev/shm rw,nosuid,nodev - tmpfs tmpfs rw\n"
                             "26 22 0:25 / /run rw - tmpfs tmpfs rw\n"
                             "27 22 0:26 / /sys rw - sysfs sysfs rw\n"
                             "28 27 0:27 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
                             "40 22 8:17 / /media/ana/USB\\040Stick rw shared:2 - vfat /dev/sdb1 rw\n"
                             "41 22 0:50 / /mnt/server rw shared:3 - nfs4 srv:/export rw\n"
                             "42 22 0:51 / /home/ana/remote rw shared:4 - fuse.sshfs ana@host: rw\n"
                             "43 22 0:52 / /media/ana/Windows rw - fuseblk /dev/sdc1 rw\n"
                             "44 22 8:33 / /media/ana/caf\xe9 rw - ext4 /dev/sdd1 rw\n"
                             "45 22 8:1 /srv /srv rw - ext4 /dev/sda1 rw\n"
                             "46 22 8:1 / / rw - ext4 /dev/sda1 rw\n";
    // The escaped name comes back with a real space and the byte e9 is unchanged. The second row
    // for / adds no second entry, /srv counts although it shares device 8:1 with /, and fuseblk is
    // left out like fuse.sshfs.
    EXPECT_EQ(PathsGenerator::volumeTopDirectories(platform::MountedVolumes::parseMountInfo(table)),
        (QList<QByteArray>{"/", "/media/ana/USB Stick", "/media/ana/caf\xe9", "/srv"}));

    // A top folder named so keeps its trash.
    TreeFixture t;
    // A lone byte e9 is not valid UTF-8 and would not survive a trip through QString, so the
    // folder is made with mkdir from raw bytes instead of through the fixture.
    const QByteArray volume = QFile::encodeName(t.root()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(volume.constData(), 0755), 0);
    const QByteArray trash = volume + "/.Trash-" + QByteArray::number(::getuid());
    ASSERT_EQ(::mkdir(trash.constData(), 0700), 0);
    PathsGenerator paths(t.root());
    // Stands in for the machine's own mounts, so the result holds this volume's trash and nothing
    // else.
    paths.setVolumeTopDirectoriesForTesting({volume});
    EXPECT_EQ(pathsOf(paths.openVolumeTrashDirectories()), std::vector<std::string>{trash.toStdString()});
    ::rmdir(trash.constData());
    ::rmdir(volume.constData());
}
