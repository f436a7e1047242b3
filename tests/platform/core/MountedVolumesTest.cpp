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
    EXPECT_TRUE(MountedVolumes::parseMountInfo(QString()).empty());
    EXPECT_FALSE(MountedVolumes::space(QStringLiteral("/nonexistent/path/for/statvfs")).has_value());
    EXPECT_FALSE(MountedVolumes::space(QString()).has_value());
    // This process's own table holds its root.
    bool haveRoot = false;
    for (const auto& v : MountedVolumes::read())
        haveRoot = haveRoot || v.mountPath == QStringLiteral("/");
    EXPECT_TRUE(haveRoot);
    const auto root = MountedVolumes::space(QStringLiteral("/"));
    ASSERT_TRUE(root.has_value());
    EXPECT_GT(root->size, 0u);
    EXPECT_LE(root->freeSize, root->size);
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

TEST(MountedVolumes, SystemTableAgreesWithTheKernelsList)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto parsed = MountedVolumes::localVolumes(MountedVolumes::parseMountInfo(QString::fromUtf8(file.readAll())));
    const auto system = MountedVolumes::localVolumes(MountedVolumes::read());
    QStringList a, b;
    for (const auto& v : parsed)
        a << v.mountPath + QLatin1Char(' ') + v.fileSystemType;
    for (const auto& v : system)
        b << v.mountPath + QLatin1Char(' ') + v.fileSystemType;
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);
    EXPECT_FALSE(MountedVolumes::read().empty());
}
