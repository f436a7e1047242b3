#include "platform/core/MountedVolumes.h"

#include <QFile>
#include <QSet>

#include <sys/statvfs.h>

#undef signals
#include <gio/gunixmounts.h>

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

// Local: not a network file system, not one of GIO's system file systems (proc, tmpfs, …), and
// a disk file system or backed by a device.
bool isLocalVolume(const MountedVolume& v)
{
    return !MountedVolumes::isNetworkFileSystem(v.fileSystemType)
        && !g_unix_is_system_fs_type(v.fileSystemType.toUtf8().constData())
        && (isLocalDiskType(v.fileSystemType) || v.source.startsWith(QStringLiteral("/dev/")));
}

// This process's mount table through GIO (libmount underneath).
std::vector<MountedVolume> systemMounts()
{
    std::vector<MountedVolume> volumes;
    GList* mounts = g_unix_mounts_get(nullptr);
    for (GList* l = mounts; l; l = l->next) {
        auto* entry = static_cast<GUnixMountEntry*>(l->data);
        MountedVolume v;
        v.mountPath = QString::fromUtf8(g_unix_mount_get_mount_path(entry));
        if (!v.mountPath.startsWith(QLatin1Char('/')))
            continue;
        v.source = QString::fromUtf8(g_unix_mount_get_device_path(entry));
        v.fileSystemType = QString::fromUtf8(g_unix_mount_get_fs_type(entry));
        v.mountOptions = QString::fromUtf8(g_unix_mount_get_options(entry)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        v.readOnlyMount = g_unix_mount_is_readonly(entry);
        v.isLocal = isLocalVolume(v);
        volumes.push_back(v);
    }
    g_list_free_full(mounts, reinterpret_cast<GDestroyNotify>(g_unix_mount_free));
    return volumes;
}

} // namespace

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
        v.mountOptions = f[5].split(QLatin1Char(','));
        v.readOnlyMount = v.mountOptions.contains(QStringLiteral("ro"));
        v.fileSystemType = unescape(f[dash + 1]);
        v.source = unescape(f[dash + 2]);
        v.isLocal = isLocalVolume(v);
        volumes.push_back(v);
    }
    return volumes;
}

std::vector<MountedVolume> MountedVolumes::read(const QString& mountInfoPath)
{
    if (mountInfoPath == QLatin1String(kSystemMountInfo))
        return systemMounts();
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
