/*
 * Turns the kernel's mount table into MountedVolume records and sorts file systems into local,
 * network, FUSE and system ones by name. `read` hands the raw bytes to `parseMountInfo`, which
 * splits each line, decodes names and then sets `isLocal` from the type and source; `localVolumes`
 * later filters on that flag alone. `fileSystemTypeOfMagic` turns a statfs magic into a name that
 * the same type tests accept. `space` stands apart and asks the file system directly. Nothing is
 * cached between calls, so a result is a snapshot of the table when it was read.
 */
#include "platform/core/MountedVolumes.h"

#include <QFile>
#include <QSet>

#include <sys/statvfs.h>

namespace platform {

namespace {

// Octal escapes (\040 for a blank, \134 for a backslash) stand for the bytes of the name.
QByteArray unescape(const QByteArray& field)
{
    // Works on bytes, since a name need not be UTF-8. With "a\040b" the backslash is at 1, "040"
    // gives 32, and `i` moves to 4 so that the loop resumes at "b". A backslash without three
    // characters after it, or with a value past one byte such as \777 (511), is copied as it
    // stands.
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return out;
}

bool isLocalDiskType(const QString& type)
{
    // Types that count as local whatever their source looks like: a zfs mount names a pool such as
    // "tank", not a path under /dev. A type left out here can still be local through its /dev/
    // source.
    static const QSet<QString> types{QStringLiteral("ext2"), QStringLiteral("ext3"), QStringLiteral("ext4"),
        QStringLiteral("xfs"), QStringLiteral("btrfs"), QStringLiteral("zfs"), QStringLiteral("f2fs"),
        QStringLiteral("bcachefs"), QStringLiteral("jfs"), QStringLiteral("reiserfs"), QStringLiteral("vfat"),
        QStringLiteral("exfat"), QStringLiteral("ntfs"), QStringLiteral("ntfs3"), QStringLiteral("fuseblk"),
        QStringLiteral("hfsplus"), QStringLiteral("udf"), QStringLiteral("iso9660")};
    return types.contains(type);
}

// Local: not a network file system, not a system file system (proc, tmpfs, …), and a disk file
// system or backed by a device.
bool isLocalVolume(const MountedVolume& v)
{
    // The two exclusions come first and outweigh the source: gfs2 on /dev/sdb1 is a network type
    // and so not local, while squashfs on /dev/loop0 is local by its source alone.
    return !MountedVolumes::isNetworkFileSystem(v.fileSystemType)
        && !MountedVolumes::isSystemFileSystem(v.fileSystemType)
        && (isLocalDiskType(v.fileSystemType) || v.source.startsWith(QStringLiteral("/dev/")));
}

} // namespace

bool MountedVolumes::isSystemFileSystem(const QString& type)
{
    // The desktop's own list (what its file managers never show as a volume), kernel and BSD
    // pseudo file systems alike.
    static const QSet<QString> types{QStringLiteral("adfs"), QStringLiteral("afs"), QStringLiteral("auto"),
        QStringLiteral("autofs"), QStringLiteral("autofs4"), QStringLiteral("cgroup"), QStringLiteral("configfs"),
        QStringLiteral("cxfs"), QStringLiteral("debugfs"), QStringLiteral("devfs"), QStringLiteral("devpts"),
        QStringLiteral("devtmpfs"), QStringLiteral("ecryptfs"), QStringLiteral("fdescfs"), QStringLiteral("fusectl"),
        QStringLiteral("gfs"), QStringLiteral("gfs2"), QStringLiteral("gpfs"), QStringLiteral("hugetlbfs"),
        QStringLiteral("kernfs"), QStringLiteral("linprocfs"), QStringLiteral("linsysfs"), QStringLiteral("lustre"),
        QStringLiteral("lustre_lite"), QStringLiteral("mfs"), QStringLiteral("mqueue"), QStringLiteral("ncpfs"),
        QStringLiteral("nfsd"), QStringLiteral("nullfs"), QStringLiteral("ocfs2"), QStringLiteral("overlay"),
        QStringLiteral("proc"), QStringLiteral("procfs"), QStringLiteral("pstore"), QStringLiteral("ptyfs"),
        QStringLiteral("rootfs"), QStringLiteral("rpc_pipefs"), QStringLiteral("securityfs"),
        QStringLiteral("selinuxfs"), QStringLiteral("sysfs"), QStringLiteral("tmpfs"), QStringLiteral("usbfs")};
    // Whole-name, case-sensitive match. Some cluster types (gfs2, ocfs2, lustre) are also in the
    // network list; a volume in either list is not local, so the overlap does no harm.
    return types.contains(type);
}

// FUSE programs are listed by their full "fuse.<program>" name. One that is not listed is no
// network type here, though `isNetworkOrFuse` still catches it through the FUSE test.
bool MountedVolumes::isNetworkFileSystem(const QString& type)
{
    static const QSet<QString> types{QStringLiteral("nfs"), QStringLiteral("nfs4"), QStringLiteral("cifs"),
        QStringLiteral("smb3"), QStringLiteral("smbfs"), QStringLiteral("ncpfs"), QStringLiteral("ncp"),
        QStringLiteral("afs"), QStringLiteral("ceph"), QStringLiteral("coda"), QStringLiteral("glusterfs"),
        QStringLiteral("9p"), QStringLiteral("davfs"), QStringLiteral("lustre"), QStringLiteral("gpfs"),
        QStringLiteral("beegfs"), QStringLiteral("gfs2"), QStringLiteral("ocfs2"), QStringLiteral("fuse.sshfs"),
        QStringLiteral("fuse.rclone"), QStringLiteral("fuse.s3fs"), QStringLiteral("fuse.glusterfs")};
    return types.contains(type);
}

bool MountedVolumes::isFuseFileSystem(const QString& type)
{
    // The dot in the prefix matters: "fuse.sshfs" matches, but "fusectl", a kernel control file
    // system, does not.
    return type == QLatin1String("fuse") || type == QLatin1String("fuseblk") || type.startsWith(QLatin1String("fuse."));
}

QString MountedVolumes::fileSystemTypeOfMagic(unsigned long magic)
{
    // The kernel's statfs magic numbers of the types above.
    static const struct {
        unsigned long magic;
        const char* type;
    } known[] = {{0x6969UL, "nfs"}, {0x517BUL, "smbfs"}, {0xFF534D42UL, "cifs"}, {0xFE534D42UL, "smb3"},
        {0x564CUL, "ncpfs"}, {0x5346414FUL, "afs"}, {0x6B414653UL, "afs"}, {0x00C36400UL, "ceph"},
        {0x73757245UL, "coda"}, {0x01021997UL, "9p"}, {0x0BD00BD0UL, "lustre"}, {0x47504653UL, "gpfs"},
        {0x19830326UL, "beegfs"}, {0x01161970UL, "gfs2"}, {0x7461636FUL, "ocfs2"}, {0x65735546UL, "fuse"}};
    // A FUSE magic yields plain "fuse", without the program's name, so `isFuseFileSystem` accepts
    // the result but `isNetworkFileSystem` does not. Callers that want to avoid both kinds need
    // `isNetworkOrFuse`.
    for (const auto& k : known)
        if (k.magic == magic)
            return QString::fromLatin1(k.type);
    return {};
}

// Splits on blanks before unescaping; the other way round, a mount point such as "/mnt/my\040disk"
// would fall into two fields. Volumes keep the order of the table.
std::vector<MountedVolume> MountedVolumes::parseMountInfo(const QByteArray& table)
{
    std::vector<MountedVolume> volumes;
    for (const QByteArray& line : table.split('\n')) {
        // id parent major:minor root mount-point options [optional fields] - type source super-options
        QList<QByteArray> f = line.split(' ');
        f.removeAll(QByteArray());
        // The number of optional fields varies, so type and source are found from the lone "-". In
        // "25 1 8:2 / / rw shared:1 - ext4 /dev/sda2 rw" it is field 7, which puts the type at 8,
        // the source at 9 and the super options at 10.
        const qsizetype dash = f.indexOf("-");
        // `dash < 6` also covers -1 (no separator) and keeps f[4] and f[5] ahead of it; the last
        // test makes sure that type and source exist. The blank piece after the final newline is
        // dropped here too.
        if (f.size() < 6 || dash < 6 || dash + 2 >= f.size())
            continue;
        MountedVolume v;
        v.mountPoint = unescape(f[4]);
        if (!v.mountPoint.startsWith('/'))
            continue;
        v.mountPath = QFile::decodeName(v.mountPoint);
        v.fileSystemType = QString::fromUtf8(unescape(f[dash + 1]));
        v.source = QString::fromUtf8(unescape(f[dash + 2]));
        // The mount's options, then its file system's (the super options), with one "ro" or "rw"
        // in front: read-only when the mount is, or the file system under it.
        const QStringList mount = QString::fromUtf8(f[5]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Super options may be absent; the list is then empty and the mount's own options decide
        // alone.
        const QStringList super = dash + 3 < f.size()
            ? QString::fromUtf8(f[dash + 3]).split(QLatin1Char(','), Qt::SkipEmptyParts)
            : QStringList();
        // Options are compared whole, so "errors=remount-ro" does not make a mount read-only.
        // Mount "ro,noatime" over super "rw,errors=remount-ro" gives "ro", "noatime",
        // "errors=remount-ro".
        v.readOnlyMount = mount.contains(QStringLiteral("ro")) || super.contains(QStringLiteral("ro"));
        v.mountOptions = QStringList{v.readOnlyMount ? QStringLiteral("ro") : QStringLiteral("rw")};
        for (const QStringList* options : {&mount, &super})
            for (const QString& option : *options)
                if (option != QLatin1String("ro") && option != QLatin1String("rw"))
                    v.mountOptions << option;
        // Must follow the assignments of `fileSystemType` and `source`, which the test reads.
        v.isLocal = isLocalVolume(v);
        volumes.push_back(v);
    }
    return volumes;
}

std::vector<MountedVolume> MountedVolumes::read(const QString& mountInfoPath)
{
    QFile file(mountInfoPath);
    // A table that cannot be opened gives the same empty list as a table without usable lines;
    // callers cannot tell the two apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Procfs files report no size: read to the end in one go.
    return parseMountInfo(file.readAll());
}

std::vector<MountedVolume> MountedVolumes::localVolumes(const std::vector<MountedVolume>& all)
{
    std::vector<MountedVolume> local;
    // Trusts the stored flag and does not classify again, so a MountedVolume built by hand needs
    // `isLocal` set.
    for (const MountedVolume& v : all)
        if (v.isLocal)
            local.push_back(v);
    return local;
}

std::optional<VolumeSpace> MountedVolumes::space(const QString& path)
{
    struct statvfs st {};
    // Any path on the file system will do, not just its mount point. The call can block while a
    // network server does not answer.
    if (path.isEmpty() || ::statvfs(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    VolumeSpace s;
    // Block counts are in units of `f_frsize`: 1000 blocks of 4096 give 4096000 bytes. Both
    // factors are widened first so that the product is not cut to a narrower type.
    s.size = quint64(st.f_blocks) * quint64(st.f_frsize);
    s.freeSize = quint64(st.f_bavail) * quint64(st.f_frsize);
    // Tells only whether the file system is mounted read-only, not whether this user has
    // permission to write at the path.
    s.writable = (st.f_flag & ST_RDONLY) == 0;
    return s;
}

} // namespace platform
