#include "platform/core/MountedVolumes.h"

#include <QFile>
#include <QSet>

#include <sys/statvfs.h>

namespace platform {

namespace {

QString unescape(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(QChar(code));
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
    return types.contains(type);
}

bool MountedVolumes::isNetworkFileSystem(const QString& type)
{
    static const QSet<QString> types{QStringLiteral("nfs"), QStringLiteral("nfs4"), QStringLiteral("cifs"),
        QStringLiteral("smb3"), QStringLiteral("smbfs"), QStringLiteral("ncpfs"), QStringLiteral("afs"),
        QStringLiteral("ceph"), QStringLiteral("glusterfs"), QStringLiteral("9p"), QStringLiteral("davfs"),
        QStringLiteral("lustre"), QStringLiteral("gfs2"), QStringLiteral("ocfs2"), QStringLiteral("fuse.sshfs"),
        QStringLiteral("fuse.rclone"), QStringLiteral("fuse.s3fs"), QStringLiteral("fuse.glusterfs")};
    return types.contains(type);
}

std::vector<MountedVolume> MountedVolumes::parseMountInfo(const QString& text)
{
    std::vector<MountedVolume> volumes;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // id parent major:minor root mount-point options [optional fields] - type source super-options
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype dash = f.indexOf(QStringLiteral("-"));
        if (f.size() < 6 || dash < 6 || dash + 2 >= f.size())
            continue;
        MountedVolume v;
        v.mountPath = unescape(f[4]);
        if (!v.mountPath.startsWith(QLatin1Char('/')))
            continue;
        v.fileSystemType = unescape(f[dash + 1]);
        v.source = unescape(f[dash + 2]);
        // The mount's options, then its file system's (the super options), with one "ro" or "rw"
        // in front: read-only when the mount is, or the file system under it.
        const QStringList mount = f[5].split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList super = dash + 3 < f.size() ? f[dash + 3].split(QLatin1Char(','), Qt::SkipEmptyParts)
                                                      : QStringList();
        v.readOnlyMount = mount.contains(QStringLiteral("ro")) || super.contains(QStringLiteral("ro"));
        v.mountOptions = QStringList{v.readOnlyMount ? QStringLiteral("ro") : QStringLiteral("rw")};
        for (const QStringList* options : {&mount, &super})
            for (const QString& option : *options)
                if (option != QLatin1String("ro") && option != QLatin1String("rw"))
                    v.mountOptions << option;
        v.isLocal = isLocalVolume(v);
        volumes.push_back(v);
    }
    return volumes;
}

std::vector<MountedVolume> MountedVolumes::read(const QString& mountInfoPath)
{
    QFile file(mountInfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Procfs files report no size: read to the end in one go.
    return parseMountInfo(QString::fromUtf8(file.readAll()));
}

std::vector<MountedVolume> MountedVolumes::localVolumes(const std::vector<MountedVolume>& all)
{
    std::vector<MountedVolume> local;
    for (const MountedVolume& v : all)
        if (v.isLocal)
            local.push_back(v);
    return local;
}

std::optional<VolumeSpace> MountedVolumes::space(const QString& path)
{
    struct statvfs st {};
    if (path.isEmpty() || ::statvfs(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    VolumeSpace s;
    s.size = quint64(st.f_blocks) * quint64(st.f_frsize);
    s.freeSize = quint64(st.f_bavail) * quint64(st.f_frsize);
    s.writable = (st.f_flag & ST_RDONLY) == 0;
    return s;
}

} // namespace platform
