/*
 * Finds application bundles, answers questions about the Trash, locks and links, and makes random
 * names and temporary files. The application search starts from the user's application folder and
 * calls itself for each subfolder, passing the depth along. Failures come back as an empty list,
 * none or false, except for temporary files, whose Result goes straight to the caller. The Trash
 * path is kept after the first success and reused.
 */
#include "preferences/extensions/FileManagerExtension.h"

#include "platform/core/FileManager.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace preferences {

namespace {

bool isApplicationBundle(const QFileInfo& info)
{
    // Only the name is tested, with case; the caller has already skipped links and anything that
    // is not a folder.
    return info.fileName().endsWith(QLatin1String(".app"));
}

// Folders that are one item to the user, not places to look inside.
bool isOtherPackage(const QFileInfo& info)
{
    static const QStringList suffixes{QStringLiteral("bundle"), QStringLiteral("framework"), QStringLiteral("plugin"),
        QStringLiteral("appex"), QStringLiteral("lproj")};
    return suffixes.contains(info.suffix());
}

} // namespace

QString FileManagerExtension::applicationFolderPath()
{
    const auto folder = platform::Paths::userApplications();
    return folder ? folder.value() : QString();
}

QStringList FileManagerExtension::applicationsPathsArrayFromApplicationFolder()
{
    const QString folder = applicationFolderPath();
    return folder.isEmpty() ? QStringList() : applicationsPathsArrayFromFolder(folder, 1);
}

QStringList FileManagerExtension::applicationsPathsArrayFromFolder(const QString& folder, int depth)
{
    QStringList found;
    // The starting folder is passed as depth 1, so a folder at depth 20 is still read and one at
    // 21 adds nothing.
    if (depth > kMaxApplicationDepth)
        return found;
    const auto names = platform::FileManager::contentsOfDirectory(folder);
    // An unreadable folder adds nothing, and the search goes on with its siblings.
    if (!names)
        return found;
    for (const QString& name : names.value()) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const QFileInfo info(path);
        // A link is never entered (it could lead back up the tree); a link to a bundle is not
        // the bundle itself.
        if (info.isSymLink() || !info.isDir())
            continue;
        // A bundle is listed but not entered, so applications nested inside another one are not
        // found.
        if (isApplicationBundle(info))
            found << path;
        else if (!isOtherPackage(info))
            found << applicationsPathsArrayFromFolder(path, depth + 1);
    }
    return found;
}

std::optional<QString> FileManagerExtension::getTrashPath()
{
    static std::optional<QString> cached;
    if (cached)
        return cached;
    const QString files = platform::Paths::trash() + QStringLiteral("/files");
    // A failure is not cached, so the next call tries to create the folder again.
    if (!platform::FileManager::createDirectory(files, true, 0700))
        return std::nullopt;
    cached = files + QLatin1Char('/');
    return cached;
}

bool FileManagerExtension::isFileInTrash(const QString& path)
{
    const auto trash = getTrashPath();
    // This compares text without resolving the path. The slash at the end of the Trash path keeps
    // out a sibling such as "files2", and also the folder itself.
    return trash && !path.isEmpty() && path.startsWith(*trash);
}

bool FileManagerExtension::isFileLocked(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting on a named pipe, and O_NOFOLLOW makes it fail on a
    // link, which therefore counts as not locked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // File systems without these flags fail the call, and the answer is then false.
    const bool read = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return read && (flags & FS_IMMUTABLE_FL);
}

platform::Result<QString> FileManagerExtension::getTempFilePathWithExt(const QString& extension)
{
    return platform::Paths::makeTemporaryFile(extension);
}

platform::Result<QString> FileManagerExtension::getTempFolderPath()
{
    return platform::Paths::makeTemporaryDirectory();
}

QString FileManagerExtension::randomStringWithLength(int count)
{
    return randomStringWithLength(
        count, QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
}

QString FileManagerExtension::randomStringWithLength(int count, const QString& alphabet)
{
    QString text;
    if (count <= 0 || alphabet.isEmpty())
        return text;
    text.reserve(count);
    // bounded() leaves out its upper limit, so the index stays inside the alphabet. A character
    // listed twice comes up twice as often.
    for (int i = 0; i < count; ++i)
        text += alphabet.at(qsizetype(QRandomGenerator::system()->bounded(quint32(alphabet.size()))));
    return text;
}

bool FileManagerExtension::fileExistsWithoutTraversingSymbolicLinkAtPath(const QString& path)
{
    return !path.isEmpty() && platform::FileManager::existsNoFollow(path);
}

bool FileManagerExtension::fileExistsWithoutTraversingSymbolicLinkAtPath(const QString& path, bool* isDirectory)
{
    if (isDirectory)
        *isDirectory = false;
    if (path.isEmpty())
        return false;
    if (!isDirectory)
        return fileExistsWithoutTraversingSymbolicLinkAtPath(path);
    // isDir() follows links, so a link to a folder is reported as a folder. A path that exists()
    // denies still counts when it is itself a link, and isDirectory then stays false.
    if (platform::FileManager::exists(path)) {
        *isDirectory = QFileInfo(path).isDir();
        return true;
    }
    return isFileAtPathSymbolicLink(path);
}

bool FileManagerExtension::isFileAtPathSymbolicLink(const QString& path)
{
    return !path.isEmpty() && platform::FileManager::isSymbolicLink(path);
}

} // namespace preferences
