#pragma once

#include "platform/core/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace preferences {

// File helpers of the shell and the disk searchers, in their Linux meaning: applications are
// ".app" bundle folders in ~/Applications, the Trash is the freedesktop one, and temporary
// files are created at once in a private folder instead of being named in advance.
class FileManagerExtension {
public:
    FileManagerExtension() = delete;

    static constexpr int kMaxApplicationDepth = 20;

    static QString applicationFolderPath();
    static QStringList applicationsPathsArrayFromApplicationFolder();
    // Application bundles below `folder`, in the order found; hidden entries, links and other
    // bundles are not entered, and nothing deeper than kMaxApplicationDepth is read.
    static QStringList applicationsPathsArrayFromFolder(const QString& folder, int depth);

    // The user's Trash folder followed by "/", made when missing; none when it cannot be.
    static std::optional<QString> getTrashPath();
    static bool isFileInTrash(const QString& path);
    // The item's immutable flag; false when it cannot be read.
    static bool isFileLocked(const QString& path);

    // A new empty temporary file (or folder) of this user only; see Paths::makeTemporaryFile.
    static platform::Result<QString> getTempFilePathWithExt(const QString& extension = {});
    static platform::Result<QString> getTempFolderPath();

    // Characters drawn uniformly from the alphabet by the system's secure generator.
    static QString randomStringWithLength(int count);
    static QString randomStringWithLength(int count, const QString& alphabet);

    // True for a dangling link too.
    static bool fileExistsWithoutTraversingSymbolicLinkAtPath(const QString& path);
    static bool fileExistsWithoutTraversingSymbolicLinkAtPath(const QString& path, bool* isDirectory);
    static bool isFileAtPathSymbolicLink(const QString& path);
};

} // namespace preferences
