#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// One mounted file system, as /proc/self/mountinfo lists it. System file systems (proc, tmpfs,
// cgroup, …) are never local.
struct MountedVolume {
    QString mountPath; // decoded, for showing and for Qt's file classes
    QByteArray mountPoint; // the kernel's bytes: a name that is not UTF-8 still opens
    QString source;
    QString fileSystemType;
    QStringList mountOptions; // "ro" or "rw", the mount's own options, then its file system's
    bool readOnlyMount = false;
    // A real local disk: block-device backed or a local disk file system; neither a pseudo nor
    // a network file system.
    bool isLocal = false;
};

// Sizes of a mounted file system, from statvfs.
struct VolumeSpace {
    quint64 size = 0;
    // Bytes an unprivileged user may still write.
    quint64 freeSize = 0;
    bool writable = false;
};

// The one reader of the mount table and the one list of what is local, network, FUSE or a
// system file system; the disk walk asks the same lists by statfs magic.
class MountedVolumes {
public:
    // Lines that cannot be read are skipped; escaped bytes (\040 for a blank, …) are decoded.
    static std::vector<MountedVolume> parseMountInfo(const QByteArray& table);
    // For a table that is UTF-8 text already.
    static std::vector<MountedVolume> parseMountInfo(const QString& text) { return parseMountInfo(text.toUtf8()); }
    static constexpr const char* kSystemMountInfo = "/proc/self/mountinfo";
    // The mount table of this process, or of a mountinfo file given by another path; empty when
    // it cannot be read.
    static std::vector<MountedVolume> read(const QString& mountInfoPath = QString::fromLatin1(kSystemMountInfo));
    // Local file systems only.
    static std::vector<MountedVolume> localVolumes(const std::vector<MountedVolume>& all);
    static bool isNetworkFileSystem(const QString& type);
    // "fuse", "fuseblk" and every "fuse.<program>": a file system served by a user's process.
    static bool isFuseFileSystem(const QString& type);
    // What a walk stays out of by default: a server or a process that stops answering hangs it.
    static bool isNetworkOrFuse(const QString& type) { return isNetworkFileSystem(type) || isFuseFileSystem(type); }
    // Pseudo and system file systems that are never a volume (proc, sysfs, tmpfs, overlay, …).
    static bool isSystemFileSystem(const QString& type);
    // The type name of a file system by its statfs magic (f_type), for the network and FUSE
    // types (a walk knows its file system only so); empty for any other.
    static QString fileSystemTypeOfMagic(unsigned long magic);
    // None when statvfs fails for the path.
    static std::optional<VolumeSpace> space(const QString& path);
};

} // namespace platform
