#include <gtest/gtest.h>

#include "platform/core/KeyboardLeds.h"
#include "platform/core/MountedVolumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::MountedVolumes;

namespace {

const char* kMountInfo = R"(22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw,errors=remount-ro
23 22 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw
24 22 0:5 / /dev rw,nosuid shared:2 - devtmpfs udev rw,size=4000k
25 22 8:3 / /media/usb\040stick rw,relatime shared:40 - vfat /dev/sdb1 rw,uid=1000
26 22 8:4 / /mnt/cdrom ro,relatime shared:41 - iso9660 /dev/sr0 ro
27 22 0:50 / /net/share rw,relatime shared:42 - nfs4 server:/export rw,vers=4.2
28 22 0:51 / /home/me/remote rw,nosuid shared:43 - fuse.sshfs me@host:/ rw,user_id=1000
29 22 0:52 / /tank rw shared:44 - zfs tank/data rw,xattr
garbage line without fields
30 22 0:53 / relative rw - ext4 /dev/sdc1 rw
31 22 8:5 / /short rw
)";

} // namespace

TEST(MountedVolumes, ParsesTheTableAndKeepsOnlyLocalDisks)
{
    const auto all = MountedVolumes::parseMountInfo(QString::fromUtf8(kMountInfo));
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[3].mountPath, QStringLiteral("/media/usb stick"));
    EXPECT_EQ(all[3].source, QStringLiteral("/dev/sdb1"));
    EXPECT_TRUE(all[4].readOnlyMount);

    QStringList local;
    for (const auto& v : MountedVolumes::localVolumes(all))
        local << v.mountPath;
    EXPECT_EQ(local, (QStringList{"/", "/media/usb stick", "/mnt/cdrom", "/tank"}));
    EXPECT_TRUE(MountedVolumes::isNetworkFileSystem(QStringLiteral("cifs")));
    EXPECT_FALSE(MountedVolumes::isNetworkFileSystem(QStringLiteral("ext4")));
}

TEST(MountedVolumes, UnreadableTablesAndPathsGiveNothing)
{
    EXPECT_TRUE(MountedVolumes::read(QStringLiteral("/nonexistent/mountinfo")).empty());
    EXPECT_TRUE(MountedVolumes::parseMountInfo(QByteArray()).empty());
    EXPECT_FALSE(MountedVolumes::space(QStringLiteral("/nonexistent/path/for/statvfs")).has_value());
    EXPECT_FALSE(MountedVolumes::space(QString()).has_value());
    // A table read from a file is the table parsed; a folder that exists has a size.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile table(dir.filePath(QStringLiteral("mountinfo")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(kMountInfo);
    table.close();
    const auto read = MountedVolumes::read(table.fileName());
    ASSERT_EQ(read.size(), 8u);
    EXPECT_EQ(read[0].mountPath, QStringLiteral("/"));
    const auto space = MountedVolumes::space(dir.path());
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(space->size, 0u);
    EXPECT_LE(space->freeSize, space->size);
}

// The kernel writes a mount point's bytes as they are, escaping only blanks, tabs, newlines and
// backslashes: a name that is not UTF-8 keeps its bytes, so it can be opened again.
TEST(MountedVolumes, MountPointsKeepTheirBytes)
{
    const QByteArray table = "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                             "25 22 8:3 / /media/ana/caf\xe9 rw - vfat /dev/sdb1 rw\n"
                             "26 22 8:4 / /media/ana/a\\040b\\011c\\134d rw - ext4 /dev/sdb2 rw\n"
                             "27 22 8:5 / /mnt/\xff\xfe rw - xfs /dev/sdb3 rw\n";
    const auto all = MountedVolumes::parseMountInfo(table);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].mountPoint, QByteArray("/"));
    EXPECT_EQ(all[1].mountPoint, QByteArray("/media/ana/caf\xe9"));
    EXPECT_EQ(all[2].mountPoint, QByteArray("/media/ana/a b\tc\\d"));
    EXPECT_EQ(all[2].mountPath, QStringLiteral("/media/ana/a b\tc\\d"));
    EXPECT_EQ(all[3].mountPoint, QByteArray("/mnt/\xff\xfe"));
    for (const auto& v : all)
        EXPECT_TRUE(v.isLocal) << v.mountPoint.toStdString();
    // The file reader gives the same bytes.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("mountinfo")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(table);
    file.close();
    const auto read = MountedVolumes::read(file.fileName());
    ASSERT_EQ(read.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(read[i].mountPoint, all[i].mountPoint) << i;
}

// One list of what a walk stays off: the mount table's types and the statfs magic the walk sees
// name the same file systems.
TEST(MountedVolumes, NetworkAndFuseTypesByNameAndByMagic)
{
    const struct {
        const char* type;
        bool networkOrFuse;
        bool system;
    } types[] = {{"nfs4", true, false}, {"cifs", true, false}, {"smb3", true, false}, {"ceph", true, false},
        {"9p", true, false}, {"fuse.sshfs", true, false}, {"fuse.gvfsd-fuse", true, false}, {"fuseblk", true, false},
        {"fuse", true, false}, {"ext4", false, false}, {"btrfs", false, false}, {"vfat", false, false},
        {"tmpfs", false, true}, {"devtmpfs", false, true}, {"proc", false, true}, {"sysfs", false, true},
        {"fusectl", false, true}, {"overlay", false, true}};
    for (const auto& t : types) {
        EXPECT_EQ(MountedVolumes::isNetworkOrFuse(QString::fromLatin1(t.type)), t.networkOrFuse) << t.type;
        EXPECT_EQ(MountedVolumes::isSystemFileSystem(QString::fromLatin1(t.type)), t.system) << t.type;
    }
    const struct {
        unsigned long magic;
        const char* type; // empty: a type a walk may enter
    } magics[] = {{0x6969UL, "nfs"}, {0xFF534D42UL, "cifs"}, {0xFE534D42UL, "smb3"}, {0x65735546UL, "fuse"},
        {0x00C36400UL, "ceph"}, {0x01021997UL, "9p"}, {0xEF53UL, ""}, {0x01021994UL, ""}, {0x9123683EUL, ""}};
    for (const auto& m : magics) {
        const QString type = MountedVolumes::fileSystemTypeOfMagic(m.magic);
        EXPECT_EQ(type, QString::fromLatin1(m.type)) << std::hex << m.magic;
        EXPECT_EQ(MountedVolumes::isNetworkOrFuse(type), *m.type != 0) << std::hex << m.magic;
    }
}

TEST(KeyboardLeds, CapsLockFollowsAnyLitCapsLockLed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto led = [&](const QString& name, const char* value) {
        QDir(dir.path()).mkpath(name);
        QFile f(dir.filePath(name + QStringLiteral("/brightness")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(value);
    };
    led(QStringLiteral("input3::numlock"), "1\n");
    led(QStringLiteral("input3::capslock"), "0\n");
    EXPECT_FALSE(platform::KeyboardLeds::isCapsLockOn(dir.path()));
    led(QStringLiteral("input7::capslock"), "1\n");
    EXPECT_TRUE(platform::KeyboardLeds::isCapsLockOn(dir.path()));
    EXPECT_FALSE(platform::KeyboardLeds::isCapsLockOn(QStringLiteral("/nonexistent/leds")));
}

// Read-only comes from the mount or from the file system under it; system file systems are never
// local, whatever backs them.
TEST(MountedVolumes, ReadOnlyAndSystemFileSystems)
{
    const char* table = R"(40 1 8:2 / /data rw,relatime shared:1 - ext4 /dev/sda3 ro,errors=remount-ro
41 1 8:2 / /bind ro,relatime shared:1 - ext4 /dev/sda3 rw
42 1 8:2 / /plain rw,relatime shared:1 - ext4 /dev/sda4 rw
43 1 0:40 / /run/user/1000 rw,nosuid - tmpfs /dev/shm rw,size=100k
44 1 0:41 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw
45 1 0:42 / /merged rw - overlay /dev/overlay rw,lowerdir=/a
46 1 0:43 / /proc/sys/fs/binfmt_misc rw - autofs /dev/autofs rw
)";
    const auto all = MountedVolumes::parseMountInfo(QString::fromUtf8(table));
    ASSERT_EQ(all.size(), 7u);
    const bool readOnly[] = {true, true, false, false, false, false, false};
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].readOnlyMount, readOnly[i]) << all[i].mountPath.toStdString();
    EXPECT_EQ(all[0].mountOptions, (QStringList{"ro", "relatime", "errors=remount-ro"}));
    QStringList local;
    for (const auto& v : MountedVolumes::localVolumes(all))
        local << v.mountPath;
    // cgroup2 is not on the desktop's list, yet nothing local backs it.
    EXPECT_EQ(local, (QStringList{"/data", "/bind", "/plain"}));
    for (const char* type : {"proc", "sysfs", "tmpfs", "devtmpfs", "overlay", "autofs", "fusectl", "rootfs"})
        EXPECT_TRUE(MountedVolumes::isSystemFileSystem(QString::fromLatin1(type))) << type;
    for (const char* type : {"ext4", "btrfs", "vfat", "fuseblk", "nfs4", "squashfs", "cgroup2"})
        EXPECT_FALSE(MountedVolumes::isSystemFileSystem(QString::fromLatin1(type))) << type;
}
