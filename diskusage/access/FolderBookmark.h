#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace diskusage {

// A lasting reference to a folder: its canonical path with the device and inode it had when the
// bookmark was made. It resolves only while that path still leads to the same folder.
struct FolderBookmark {
    QString canonicalPath;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    static std::optional<FolderBookmark> create(const QString& path);
    static std::optional<FolderBookmark> decode(const QByteArray& data);
    QByteArray encode() const;
    // The path, when it still names the same file system object.
    std::optional<QString> resolve() const;
};

} // namespace diskusage
