#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// One mounted file system, as /proc/self/mountinfo lists it. System file systems (proc, tmpfs,
// cgroup, …) are never local.
struct MountedVolume {
    QString mountPath;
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

class MountedVolumes {
public:
    // Lines that cannot be read are skipped; escaped blanks (\040 …) are decoded.
    static std::vector<MountedVolume> parseMountInfo(const QString& text);
    static constexpr const char* kSystemMountInfo = "/proc/self/mountinfo";
    // The mount table of this process, or of a mountinfo file given by another path; empty when
    // it cannot be read.
    static std::vector<MountedVolume> read(const QString& mountInfoPath = QString::fromLatin1(kSystemMountInfo));
    // Local file systems only.
    static std::vector<MountedVolume> localVolumes(const std::vector<MountedVolume>& all);
    static bool isNetworkFileSystem(const QString& type);
    // Pseudo and system file systems that are never a volume (proc, sysfs, tmpfs, overlay, …).
    static bool isSystemFileSystem(const QString& type);
    // None when statvfs fails for the path.
    static std::optional<VolumeSpace> space(const QString& path);
};

} // namespace platform
