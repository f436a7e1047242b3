#pragma once

#include "platform/core/FileAttributes.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// File-system helpers. None throws; failures come back as a Status/Result with the path and the
// system's reason. None follows a final symbolic link unless it says so.
class FileManager {
public:
    // lstat: true for a dangling link too.
    static bool existsNoFollow(const QString& path);
    // Follows links.
    static bool exists(const QString& path);
    static bool isDirectory(const QString& path); // a real folder, not a link to one
    static bool isSymbolicLink(const QString& path);
    static bool isWritable(const QString& path);
    static bool isReadable(const QString& path);

    // A regular file (a link to one is followed) of at most `maxBytes`; anything else (a folder,
    // FIFO, device, a larger file) is an error, and opening never blocks.
    static constexpr qint64 kDefaultReadLimit = 64 * 1024 * 1024;
    static Result<QByteArray> readData(const QString& path, qint64 maxBytes = kDefaultReadLimit);
    // Invalid UTF-8 is an error.
    static Result<QString> readText(const QString& path);

    // Temp file in the same folder, fsync, rename over the target, fsync of the folder.
    // A symbolic link at `path` is replaced, never written through.
    static Status writeDataAtomically(const QString& path, const QByteArray& data, unsigned mode = 0644);
    static Status writeTextAtomically(const QString& path, const QString& text, unsigned mode = 0644);

    // Creates the folder (and missing parents when asked). Succeeds when a real folder is
    // already there; a symbolic link or a file in its place is an error. Existing parents may be
    // links to folders (a linked /home is common); a parent that is not a folder is an error.
    static Status createDirectory(const QString& path, bool withIntermediates = true, unsigned mode = 0755);
    // Removes a file, a link (not its target) or a folder tree. Links inside the tree are removed
    // as links; nothing outside the tree is touched. A missing path is an error.
    static Status removeItem(const QString& path);
    // Entry names of a folder (a link to a folder is followed), sorted, without "." and "..".
    static Result<QStringList> contentsOfDirectory(const QString& path);
    static Result<FileAttributes> attributes(const QString& path, bool followLinks = false);
    static Status setPermissions(const QString& path, unsigned mode);

    // Copies a file, link or folder tree; fails when the destination exists.
    static Status copyItem(const QString& from, const QString& to);
    // Renames; fails when the destination exists. Across file systems: copy, then remove.
    static Status moveItem(const QString& from, const QString& to);

    // The path with links resolved ("realpath"); error when it does not exist.
    static Result<QString> resolvingSymlinks(const QString& path);
};

} // namespace platform
