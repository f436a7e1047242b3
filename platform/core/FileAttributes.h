#pragma once

#include <QDateTime>

#include <optional>

namespace platform {

enum class FileType { Regular, Directory, SymbolicLink, Socket, CharacterDevice, BlockDevice, Fifo, Unknown };

// What statx says about one path (never followed through a final link unless asked).
struct FileAttributes {
    FileType type = FileType::Unknown;
    quint64 size = 0;
    quint64 allocatedSize = 0; // blocks × 512
    unsigned permissions = 0; // mode & 07777
    quint64 linkCount = 0;
    quint64 inode = 0;
    quint64 device = 0; // makedev(major, minor)
    unsigned ownerId = 0;
    unsigned groupId = 0;
    bool isMountRoot = false;
    QDateTime modificationDate;
    QDateTime statusChangeDate; // the attribute modification date (ctime)
    QDateTime accessDate;
    std::optional<QDateTime> creationDate; // absent where the file system has no birth time
};

} // namespace platform
