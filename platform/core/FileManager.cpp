/*
 * Wraps Linux file calls for reading, atomic writing, creating, copying, moving and removing
 * files, and turns failures into messages that name the action, the path and the system's reason.
 * Operations return a Result or Status, while the yes/no tests answer false on any error. Removal
 * walks a tree through folder descriptors and copying walks it by path; both treat a link inside
 * the tree as an item of its own. moveItem() falls back on copyItem() and removeItem() when a
 * rename cannot cross file systems.
 */
#include "platform/core/FileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <unistd.h>

namespace platform {
namespace {

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString errorText(const QString& what, const QString& path, int err)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)));
}

// The default for err is errno as it stands at the call, so a caller that closes or unlinks
// something first has to save errno and pass it in.
Status fail(const QString& what, const QString& path, int err = errno)
{
    return Status::failure(errorText(what, path, err));
}

// Writes the whole buffer, retrying short writes and interruptions.
bool writeAll(int fd, const char* data, std::size_t size)
{
    // A short write of 60 out of 100 bytes moves data on by 60 and leaves 40 for the next round.
    // On false, errno still holds the failed write's error.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// A rename is durable only once its folder is flushed. Errors are ignored, since the new file is
// already in place when this runs.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QDateTime fromStatx(const struct statx_timestamp& t)
{
    // Nanoseconds are cut to milliseconds: 5 s and 123456789 ns give 5123.
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000, QTimeZone::utc());
}

FileType typeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileType::Regular;
    if (S_ISDIR(mode))
        return FileType::Directory;
    if (S_ISLNK(mode))
        return FileType::SymbolicLink;
    if (S_ISSOCK(mode))
        return FileType::Socket;
    if (S_ISCHR(mode))
        return FileType::CharacterDevice;
    if (S_ISBLK(mode))
        return FileType::BlockDevice;
    if (S_ISFIFO(mode))
        return FileType::Fifo;
    return FileType::Unknown;
}

// Removes `name` inside the folder `parentFd` without following any link.
bool removeAt(int parentFd, const char* name, QString* error, const QString& shownPath)
{
    struct stat st {};
    // A link is inspected as itself, so it is unlinked below and its target stays untouched.
    if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        *error = errorText(QStringLiteral("cannot inspect"), shownPath, errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parentFd, name, 0) != 0) {
            *error = errorText(QStringLiteral("cannot remove"), shownPath, errno);
            return false;
        }
        return true;
    }
    // O_NOFOLLOW covers a change since fstatat(): if a link has taken the folder's place, the open
    // fails instead of leading elsewhere.
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = errorText(QStringLiteral("cannot open"), shownPath, errno);
        return false;
    }
    // On success dir owns fd, and closedir() closes both; only the failure branch closes fd
    // itself.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        *error = errorText(QStringLiteral("cannot open"), shownPath, errno);
        return false;
    }
    bool ok = true;
    while (struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // A failed entry does not stop the loop: the rest is still removed, and error ends up with
        // the last failure met.
        if (!removeAt(::dirfd(dir), entry->d_name, error, shownPath + u'/' + QFile::decodeName(entry->d_name)))
            ok = false;
    }
    ::closedir(dir);
    if (!ok)
        return false;
    if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0) {
        *error = errorText(QStringLiteral("cannot remove"), shownPath, errno);
        return false;
    }
    return true;
}

Status copyFile(const QByteArray& from, const QByteArray& to, const struct stat& st, const QString& shownFrom)
{
    const int in = ::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return fail(QStringLiteral("cannot open"), shownFrom);
    // O_EXCL refuses an existing destination. Only the rwx bits are passed, cut further by the
    // umask, so set-user-ID, set-group-ID and sticky bits are not copied.
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        const int err = errno;
        ::close(in);
        return fail(QStringLiteral("cannot create"), QFile::decodeName(to), err);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n > 0 && !writeAll(out, buffer, std::size_t(n)))) {
            const int err = errno;
            ::close(in);
            ::close(out);
            ::unlink(to.constData());
            return fail(QStringLiteral("cannot copy"), shownFrom, err);
        }
        if (n == 0)
            break;
    }
    // Set after the last write, which would otherwise renew the modification time.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out, times);
    ::close(in);
    // Some file systems report a failed write only at close.
    if (::close(out) != 0)
        return fail(QStringLiteral("cannot write"), QFile::decodeName(to));
    return Status::success();
}

Status copyTree(const QString& from, const QString& to)
{
    const QByteArray src = native(from);
    const QByteArray dst = native(to);
    struct stat st {};
    if (::lstat(src.constData(), &st) != 0)
        return fail(QStringLiteral("cannot inspect"), from);
    // A link is recreated with the same target text, so a relative link may point elsewhere from
    // its new place.
    if (S_ISLNK(st.st_mode)) {
        // readlink() adds no terminator: the 6-byte target "../lib" gets a buffer of 7, at most 6
        // bytes are read, and the zero goes in at index 6. A reported size of 0, as some /proc
        // links have, falls back to 4096.
        std::vector<char> target(std::size_t(st.st_size > 0 ? st.st_size + 1 : 4096));
        const ssize_t n = ::readlink(src.constData(), target.data(), target.size() - 1);
        if (n < 0)
            return fail(QStringLiteral("cannot read link"), from);
        target[std::size_t(n)] = '\0';
        if (::symlink(target.data(), dst.constData()) != 0)
            return fail(QStringLiteral("cannot create link"), to);
        return Status::success();
    }
    if (S_ISREG(st.st_mode))
        return copyFile(src, dst, st, from);
    if (!S_ISDIR(st.st_mode))
        return Status::failure(QStringLiteral("cannot copy %1: not a file, folder or link").arg(from));
    // Owner-only rights let the folder be filled even when the source is read-only, such as 0555;
    // the source's mode is applied once the children are in.
    if (::mkdir(dst.constData(), 0700) != 0)
        return fail(QStringLiteral("cannot create folder"), to);
    auto names = FileManager::contentsOfDirectory(from);
    if (!names)
        return Status::failure(names.error());
    for (const QString& name : names.value()) {
        Status s = copyTree(from + u'/' + name, to + u'/' + name);
        // The first failure ends the copy; copyItem() then clears away what was made.
        if (!s)
            return s;
    }
    ::chmod(dst.constData(), st.st_mode & 07777);
    return Status::success();
}

} // namespace

bool FileManager::existsNoFollow(const QString& path)
{
    // A dangling link counts as existing here, but not in exists(), which asks about the target.
    struct stat st {};
    return !path.isEmpty() && ::lstat(native(path).constData(), &st) == 0;
}

bool FileManager::exists(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::stat(native(path).constData(), &st) == 0;
}

bool FileManager::isDirectory(const QString& path)
{
    struct stat st {};
    // A link to a folder does not count as a directory; createDirectory() relies on that to tell
    // the two apart.
    return !path.isEmpty() && ::lstat(native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileManager::isSymbolicLink(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(native(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FileManager::isWritable(const QString& path)
{
    // access() checks the real user, not the effective one, and follows links.
    return !path.isEmpty() && ::access(native(path).constData(), W_OK) == 0;
}

bool FileManager::isReadable(const QString& path)
{
    return !path.isEmpty() && ::access(native(path).constData(), R_OK) == 0;
}

Result<QByteArray> FileManager::readData(const QString& path, qint64 maxBytes)
{
    // Without blocking: a FIFO or a device in the file's place must not hang the caller.
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Result<QByteArray>::failure(errorText(QStringLiteral("cannot open"), path, errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return Result<QByteArray>::failure(errorText(QStringLiteral("cannot inspect"), path, err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result<QByteArray>::failure(QStringLiteral("cannot read %1: not a plain file").arg(path));
    }
    auto tooLarge = [&] {
        ::close(fd);
        return Result<QByteArray>::failure(
            QStringLiteral("cannot read %1: larger than %2 bytes").arg(path).arg(maxBytes));
    };
    // A file of exactly maxBytes passes; a negative limit refuses every file.
    if (maxBytes < 0 || st.st_size > maxBytes)
        return tooLarge();
    QByteArray data;
    data.reserve(qsizetype(st.st_size));
    char buffer[65536];
    // Reads to the end of the file, not to st_size, which serves as a hint: many /proc files
    // report 0 and still have content.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return Result<QByteArray>::failure(errorText(QStringLiteral("cannot read"), path, err));
        }
        if (n == 0)
            break;
        // The file may grow while it is read.
        if (data.size() + n > maxBytes)
            return tooLarge();
        data.append(buffer, n);
    }
    ::close(fd);
    return data;
}

Result<QString> FileManager::readText(const QString& path)
{
    auto data = readData(path);
    if (!data)
        return Result<QString>::failure(data.error());
    // Stateless makes a multi-byte character cut off at the end an error, instead of leaving it
    // pending for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result of decode() becomes a QString, so hasError() has to come
    // after this line.
    QString text = decoder.decode(data.value());
    if (decoder.hasError())
        return Result<QString>::failure(QStringLiteral("%1 is not valid UTF-8").arg(path));
    return text;
}

// Readers see the old file or the whole new one. The order carries this: fill the temporary file,
// set its mode, flush, close, rename over path, then flush the folder. With the flush after the
// rename, a crash could leave an empty file under the final name.
Status FileManager::writeDataAtomically(const QString& path, const QByteArray& data, unsigned mode)
{
    if (path.isEmpty())
        return Status::failure(QStringLiteral("cannot write: empty path"));
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // The temporary file sits beside the target because rename() cannot cross file systems. For
    // /a/cfg the template is /a/.cfg.XXXXXX; mkostemp() writes the chosen name into tmpl, which
    // the clean-up and the rename then use.
    QByteArray tmpl = native(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(QStringLiteral("cannot create a temporary file in"), folder);
    // For failures while fd is open. From close() on, the branches clean up for themselves, as
    // closing fd twice could hit a descriptor that another thread has just been given.
    auto abandon = [&](const QString& what) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmpl.constData());
        return fail(what, path, err);
    };
    if (!writeAll(fd, data.constData(), std::size_t(data.size())))
        return abandon(QStringLiteral("cannot write"));
    // mkostemp() creates the file with 0600; fchmod() sets the exact mode, which the umask does
    // not reduce.
    if (::fchmod(fd, mode_t(mode)) != 0)
        return abandon(QStringLiteral("cannot set permissions of"));
    if (::fsync(fd) != 0)
        return abandon(QStringLiteral("cannot flush"));
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.constData());
        return fail(QStringLiteral("cannot write"), path, err);
    }
    // If path is a link, the link itself is replaced, not its target.
    if (::rename(tmpl.constData(), native(path).constData()) != 0) {
        const int err = errno;
        ::unlink(tmpl.constData());
        return fail(QStringLiteral("cannot replace"), path, err);
    }
    syncFolder(native(folder));
    return Status::success();
}

Status FileManager::writeTextAtomically(const QString& path, const QString& text, unsigned mode)
{
    return writeDataAtomically(path, text.toUtf8(), mode);
}

Status FileManager::createDirectory(const QString& path, bool withIntermediates, unsigned mode)
{
    if (path.isEmpty())
        return Status::failure(QStringLiteral("cannot create folder: empty path"));
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList toCreate;
    if (withIntermediates) {
        // Walk up to the first part that exists; it must be a folder (links to folders are fine
        // above the target, e.g. a linked /home).
        QString current = clean;
        for (;;) {
            struct stat st {};
            if (::lstat(native(current).constData(), &st) == 0) {
                if (current == clean) {
                    // An existing folder is a success and keeps its mode.
                    if (S_ISDIR(st.st_mode))
                        return Status::success();
                    if (S_ISLNK(st.st_mode))
                        return Status::failure(
                            QStringLiteral("cannot use %1 as a folder: it is a symbolic link").arg(clean));
                    return Status::failure(
                        QStringLiteral("cannot create folder %1: a file is in its place").arg(clean));
                }
                struct stat followed {};
                if (::stat(native(current).constData(), &followed) != 0 || !S_ISDIR(followed.st_mode))
                    return Status::failure(
                        QStringLiteral("cannot create folder %1: %2 is not a folder").arg(clean, current));
                break;
            }
            if (errno != ENOENT)
                return fail(QStringLiteral("cannot inspect"), current);
            // Prepending puts parents first: for /a/b/c with only /a present, the list becomes
            // /a/b, /a/b/c.
            toCreate.prepend(current);
            const QString parent = QFileInfo(current).path();
            if (parent == current)
                break;
            current = parent;
        }
    } else {
        toCreate.append(clean);
    }
    for (const QString& part : toCreate) {
        // The umask cuts mode, which applies to the intermediate folders too.
        if (::mkdir(native(part).constData(), mode_t(mode)) != 0) {
            const int err = errno;
            if (err == EEXIST && isDirectory(part))
                continue; // made by someone else meanwhile
            if (err == EEXIST && isSymbolicLink(part))
                return Status::failure(QStringLiteral("cannot use %1 as a folder: it is a symbolic link").arg(part));
            return fail(QStringLiteral("cannot create folder"), part, err);
        }
    }
    return Status::success();
}

Status FileManager::removeItem(const QString& path)
{
    if (path.isEmpty())
        return Status::failure(QStringLiteral("cannot remove: empty path"));
    // Cleaning drops a trailing slash, so /a/b/ splits into the parent /a and the name b. Links in
    // the parent part are followed; a link in the last part is not.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (clean == QStringLiteral("/"))
        return Status::failure(QStringLiteral("refusing to remove /"));
    const QFileInfo info(clean);
    const int parentFd = ::open(native(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return fail(QStringLiteral("cannot open"), info.path());
    QString error;
    const bool ok = removeAt(parentFd, native(info.fileName()).constData(), &error, clean);
    ::close(parentFd);
    return ok ? Status::success() : Status::failure(error);
}

Result<QStringList> FileManager::contentsOfDirectory(const QString& path)
{
    DIR* dir = ::opendir(native(path).constData());
    if (!dir)
        return Result<QStringList>::failure(errorText(QStringLiteral("cannot list"), path, errno));
    QStringList names;
    while (struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    // readdir() gives no fixed order; sorting makes listings and copies repeatable. Hidden names
    // are included.
    std::sort(names.begin(), names.end());
    return names;
}

Result<FileAttributes> FileManager::attributes(const QString& path, bool followLinks)
{
    struct statx sx {};
    const int flags = (followLinks ? 0 : AT_SYMLINK_NOFOLLOW) | AT_STATX_SYNC_AS_STAT;
    if (path.isEmpty() || ::statx(AT_FDCWD, native(path).constData(), flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return Result<FileAttributes>::failure(
            errorText(QStringLiteral("cannot inspect"), path, path.isEmpty() ? ENOENT : errno));
    FileAttributes a;
    a.type = typeOf(sx.stx_mode);
    a.size = sx.stx_size;
    a.allocatedSize = quint64(sx.stx_blocks) * 512;
    a.permissions = sx.stx_mode & 07777;
    a.linkCount = sx.stx_nlink;
    a.inode = sx.stx_ino;
    a.device = quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor));
    a.ownerId = sx.stx_uid;
    a.groupId = sx.stx_gid;
    // The mask says which attributes are reported at all; without its bit the answer is unknown
    // and stays false.
    a.isMountRoot = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) && (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    a.modificationDate = fromStatx(sx.stx_mtime);
    a.statusChangeDate = fromStatx(sx.stx_ctime);
    a.accessDate = fromStatx(sx.stx_atime);
    // A clear bit means that no birth time was given, so creationDate stays unset instead of
    // showing 1970.
    if (sx.stx_mask & STATX_BTIME)
        a.creationDate = fromStatx(sx.stx_btime);
    return a;
}

Status FileManager::setPermissions(const QString& path, unsigned mode)
{
    // chmod() would follow the link and change its target.
    if (isSymbolicLink(path))
        return Status::failure(QStringLiteral("cannot set permissions of %1: it is a symbolic link").arg(path));
    if (::chmod(native(path).constData(), mode_t(mode & 07777)) != 0)
        return fail(QStringLiteral("cannot set permissions of"), path);
    return Status::success();
}

Status FileManager::copyItem(const QString& from, const QString& to)
{
    // Checked without following, so a dangling link can be copied, and one at the destination
    // blocks the copy.
    if (!existsNoFollow(from))
        return fail(QStringLiteral("cannot copy"), from, ENOENT);
    if (existsNoFollow(to))
        return fail(QStringLiteral("cannot copy to"), to, EEXIST);
    const QString src = QDir::cleanPath(QFileInfo(from).absoluteFilePath());
    const QString dst = QDir::cleanPath(QFileInfo(to).absoluteFilePath());
    // Copying /a to /a/b would find the new folder while listing /a and nest copies until the path
    // grew too long. The added slash keeps /ab allowed.
    if (dst.startsWith(src + u'/'))
        return Status::failure(QStringLiteral("cannot copy %1 into itself").arg(from));
    Status s = copyTree(src, dst);
    if (!s && existsNoFollow(dst))
        removeItem(dst); // leave no half copy behind
    return s;
}

Status FileManager::moveItem(const QString& from, const QString& to)
{
    const QByteArray src = native(from);
    const QByteArray dst = native(to);
    // Checks and renames in one step, so a file created at the destination meanwhile is not
    // overwritten.
    if (::renameat2(AT_FDCWD, src.constData(), AT_FDCWD, dst.constData(), RENAME_NOREPLACE) == 0)
        return Status::success();
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // File systems without the no-replace flag: check, then rename.
        if (existsNoFollow(to))
            return fail(QStringLiteral("cannot move to"), to, EEXIST);
        if (::rename(src.constData(), dst.constData()) == 0)
            return Status::success();
        err = errno;
    }
    // Across file systems the source is removed only after a full copy. If that removal fails, the
    // copy stays and the failure is returned.
    if (err == EXDEV) {
        Status copied = copyItem(from, to);
        if (!copied)
            return copied;
        return removeItem(from);
    }
    if (err == EEXIST)
        return fail(QStringLiteral("cannot move to"), to, err);
    return fail(QStringLiteral("cannot move"), from, err);
}

Result<QString> FileManager::resolvingSymlinks(const QString& path)
{
    // With a null buffer realpath() allocates the result, which is why free() follows. Every part
    // of the path has to exist.
    char* resolved = ::realpath(native(path).constData(), nullptr);
    if (!resolved)
        return Result<QString>::failure(errorText(QStringLiteral("cannot resolve"), path, errno));
    QString result = QFile::decodeName(resolved);
    std::free(resolved);
    return result;
}

} // namespace platform
