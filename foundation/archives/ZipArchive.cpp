/*
 * Unpacks a zip archive into a staging folder beside the destination and then renames the result
 * into place. unpack() loads the zip module before any helper calls zip(), opens the archive and
 * passes it to unpackInto(), which writes files and folders as it reads the entries but puts off
 * links and folder modes until the end. Files, folders and links are created relative to
 * descriptors opened from the staging root. A failed step hands its Status back up to unpack(),
 * which removes the staging folder.
 */
#include "foundation/archives/ZipArchive.h"

#include "foundation/archives/ZipFunctions.h"
#include "foundation/archives/ZipLibrary.h"
#include "platform/core/FileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>


#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace foundation {

namespace {

using platform::Status;

// Loaded by unpack() before anything here runs.
const ZipFunctions& zip()
{
    return *ZipLibrary::functions();
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Discarding closes the archive without writing anything back, which suits one opened read-only.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip().discard(archive); }
};
// Entry readers are local to calls made while unpack() holds the archive, so each one closes
// before the archive does.
struct FileCloser {
    void operator()(zip_file_t* file) const { zip().fclose(file); }
};

// Owns one file descriptor and closes it on destruction; -1 means none. It can be moved but not
// copied, and a move leaves -1 behind, so no descriptor is closed twice.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& o) noexcept : m_fd(o.m_fd) { o.m_fd = -1; }
    Fd& operator=(Fd&& o) noexcept
    {
        // Without this test, moving an object onto itself would close its descriptor and leave it
        // empty.
        if (this != &o) {
            reset();
            m_fd = o.m_fd;
            o.m_fd = -1;
        }
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// Normalises a path of components against a root: "." and empty parts go, ".." pops; none when
// it climbs above the root.
std::optional<QStringList> normalizedComponents(const QStringList& parts)
{
    // "a/./b/../c" gives a and c. "a/../../b" gives none: the second ".." finds nothing left to
    // pop, even though a later part would lead back down.
    QStringList out;
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (out.isEmpty())
                return std::nullopt;
            out.removeLast();
            continue;
        }
        out.push_back(part);
    }
    return out;
}

// Opens (creating when missing) each folder of `components` below `rootFd`, never following a
// symbolic link. Returns the innermost folder.
Fd openFolders(int rootFd, const QStringList& components, QString& error)
{
    // Walking a duplicate leaves the caller's root open, and an empty component list simply yields
    // the root folder.
    Fd current(::dup(rootFd));
    for (const QString& component : components) {
        const QByteArray name = QFile::encodeName(component);
        // O_NOFOLLOW guards only the last part of a path, so opening one component at a time
        // extends it to every level.
        int fd = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            // Folders the archive only implies get the usual folder mode, as an explicit entry would.
            if (::mkdirat(current.get(), name.constData(), 0755) != 0 && errno != EEXIST) {
                error = QStringLiteral("cannot create the folder %1: %2").arg(component, systemError(errno));
                return Fd();
            }
            // Something else may have created the name in between, which is why EEXIST is accepted
            // above; this open still insists on a real folder.
            fd = ::openat(current.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            error = QStringLiteral("cannot open the folder %1: %2").arg(component, systemError(errno));
            return Fd();
        }
        // The assignment closes the folder above, so a deep path does not pile up open
        // descriptors.
        current = Fd(fd);
    }
    return current;
}

// A folder's final mode, held back until its contents are written: 0555 set at once would keep
// later entries from being created inside it.
struct PendingMode {
    QStringList components;
    mode_t mode;
};

// The process's umask, read without changing it (umask() would race other threads creating files).
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            // The value is octal text: "0022" is read as 18, which is the mask 022.
            const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    return 022;
}

// An entry's mode as unpacked: permission bits only, the umask applied, never writable by group or
// others (a package must not leave files anyone can change).
mode_t unpackedMode(mode_t stored, mode_t umask)
{
    // A stored 0100775 with umask 022 becomes 0755, and 04777 with umask 077 becomes 0700.
    return stored & 0777 & ~umask & ~mode_t(022);
}

Status applyFolderModes(int rootFd, std::vector<PendingMode>& folders)
{
    // Deepest first, so a read-only folder never blocks setting the mode of one inside it.
    std::sort(folders.begin(), folders.end(),
        [](const PendingMode& a, const PendingMode& b) { return a.components.size() > b.components.size(); });
    for (const PendingMode& folder : folders) {
        QString error;
        Fd fd = openFolders(rootFd, folder.components, error);
        if (!fd.valid())
            return Status::failure(error);
        // fchmod ignores the umask, so the folder ends up with exactly the mode recorded for it.
        if (::fchmod(fd.get(), folder.mode) != 0)
            return Status::failure(QStringLiteral("cannot set the mode of %1: %2")
                                       .arg(folder.components.join(QLatin1Char('/')), systemError(errno)));
    }
    return Status::success();
}

// Creates missing parent folders, then copies one entry into a new file. `components` must not be
// empty, which unpackInto() ensures by skipping names that normalise to nothing.
Status writeEntry(zip_t* archive, zip_uint64_t index, int rootFd, const QStringList& components, mode_t mode)
{
    QString error;
    Fd parent = openFolders(rootFd, components.mid(0, components.size() - 1), error);
    if (!parent.valid())
        return Status::failure(error);
    const QByteArray leaf = QFile::encodeName(components.last());

    std::unique_ptr<zip_file_t, FileCloser> in(zip().fopenIndex(archive, index, 0));
    if (!in)
        return Status::failure(QStringLiteral("cannot read the entry %1: %2")
                                   .arg(components.join(QLatin1Char('/')), QString::fromUtf8(zip().strerror(archive))));

    // A later entry of the same name replaces an earlier one; a folder is never replaced.
    int fd = ::openat(parent.get(), leaf.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) {
        // O_EXCL refuses an existing name instead of writing into it, so the old file is removed
        // and a new one created. Without AT_REMOVEDIR, unlinkat() fails on a folder; `fd` then
        // stays negative and the entry fails below.
        if (::unlinkat(parent.get(), leaf.constData(), 0) == 0)
            fd = ::openat(parent.get(), leaf.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (fd < 0)
        return Status::failure(
            QStringLiteral("cannot create %1: %2").arg(components.join(QLatin1Char('/')), systemError(errno)));
    Fd out(fd);

    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip().fread(in.get(), buffer, sizeof buffer);
        if (n < 0)
            return Status::failure(
                QStringLiteral("the entry %1 is damaged: %2")
                    .arg(components.join(QLatin1Char('/')), QString::fromUtf8(zip().fileStrerror(in.get()))));
        if (n == 0)
            break;
        zip_int64_t done = 0;
        // write() may take fewer bytes than offered: if 65536 were read and 40000 written, the
        // next round offers the remaining 25536 from buffer + 40000.
        while (done < n) {
            const ssize_t w = ::write(out.get(), buffer + done, size_t(n - done));
            if (w < 0) {
                // A signal arrived before any byte was written, so the same bytes are offered
                // again.
                if (errno == EINTR)
                    continue;
                return Status::failure(
                    QStringLiteral("cannot write %1: %2").arg(components.join(QLatin1Char('/')), systemError(errno)));
            }
            done += w;
        }
    }
    // The file was created as 0600, so other users could not open it while it was incomplete. Its
    // real mode is set once all data is written, through the descriptor and free of the umask.
    if (::fchmod(out.get(), mode) != 0)
        return Status::failure(QStringLiteral("cannot set the mode of %1").arg(components.join(QLatin1Char('/'))));
    return Status::success();
}

// Zip stores a link's target as the data of its entry. The bytes are appended to `target`
// undecoded, so symlinkat() later gets them just as stored; the caller passes in an empty array.
Status readLinkTarget(zip_t* archive, zip_uint64_t index, QByteArray& target)
{
    std::unique_ptr<zip_file_t, FileCloser> in(zip().fopenIndex(archive, index, 0));
    if (!in)
        return Status::failure(QString::fromUtf8(zip().strerror(archive)));
    char buffer[4096];
    for (;;) {
        const zip_int64_t n = zip().fread(in.get(), buffer, sizeof buffer);
        if (n < 0)
            return Status::failure(QString::fromUtf8(zip().fileStrerror(in.get())));
        if (n == 0)
            break;
        target.append(buffer, int(n));
        // Testing after each read bounds the memory used: the array never exceeds PATH_MAX plus
        // one 4096-byte chunk, however large the entry is.
        if (target.size() > PATH_MAX)
            return Status::failure(QStringLiteral("link target too long"));
    }
    return Status::success();
}

// Follows `target` from the folder `parent` (real folders below `rootFd`) the way the kernel
// would, through the links already unpacked; false when it climbs above the root, is absolute
// somewhere along the way or loops. Parts that do not exist yet are taken as written.
bool staysInside(int rootFd, QStringList resolved, const QByteArray& target)
{
    // Linux also gives up after 40 links in one lookup. The limit ends cycles such as a -> b -> a,
    // which would otherwise keep refilling `pending`.
    constexpr int kMaxLinkHops = 40;
    // `pending` holds the parts still to follow and `resolved` the place reached so far. From
    // folder a, the target "../b/c" first empties `resolved`, then looks up b below the root and c
    // below b.
    QStringList pending = QFile::decodeName(target).split(QLatin1Char('/'));
    if (target.startsWith('/'))
        return false;
    bool onDisk = true;
    int hops = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (resolved.isEmpty())
                return false;
            resolved.removeLast();
            continue;
        }
        // Once a part is missing or is not a folder, the remaining parts are taken as written,
        // without looking at the disk.
        if (!onDisk) {
            resolved.push_back(part);
            continue;
        }
        // Everything in `resolved` is a real folder at this point, so only the last part can be a
        // link, and AT_SYMLINK_NOFOLLOW reports it instead of following it.
        const QByteArray relative = QFile::encodeName((resolved + QStringList{part}).join(QLatin1Char('/')));
        struct stat st {};
        if (::fstatat(rootFd, relative.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            onDisk = false;
            resolved.push_back(part);
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            if (++hops > kMaxLinkHops)
                return false;
            char buffer[PATH_MAX + 1];
            const ssize_t n = ::readlinkat(rootFd, relative.constData(), buffer, PATH_MAX);
            if (n <= 0 || buffer[0] == '/')
                return false;
            // The link's own parts go in front of the rest: for a link to "../y" with z still
            // pending, the next parts are "..", y and z. The link's name is not added to
            // `resolved`, because its target starts from the folder that holds it.
            pending = QFile::decodeName(QByteArray(buffer, int(n))).split(QLatin1Char('/')) + pending;
            continue;
        }
        // Only real folders stay in `resolved`, so a later ".." climbs as the kernel would.
        onDisk = S_ISDIR(st.st_mode);
        resolved.push_back(part);
    }
    return true;
}

// Moves the unpacked items into the destination; an item of the same name is set aside first
// and put back when a later move fails.
Status moveIntoPlace(const QString& staging, const QString& destination)
{
    // Hidden brings in dot files and System brings in links whose target does not exist; Qt would
    // otherwise leave both out, and they would be lost with the staging folder.
    const QStringList items
        = QDir(staging).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    struct Moved {
        QString name;
        QString setAside; // empty when nothing was there
    };
    std::vector<Moved> done;
    QString asideFolder;
    auto rollBack = [&] {
        // Goes backwards through the finished moves. Each new item returns to staging first, which
        // frees its name for the item set aside. An item whose move has just failed is not in
        // `done`, so it is handled where it fails.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            const QByteArray target = QFile::encodeName(destination + QLatin1Char('/') + it->name);
            const QByteArray back = QFile::encodeName(staging + QLatin1Char('/') + it->name);
            ::rename(target.constData(), back.constData());
            if (!it->setAside.isEmpty())
                ::rename(QFile::encodeName(it->setAside).constData(), target.constData());
        }
        if (!asideFolder.isEmpty())
            platform::FileManager::removeItem(asideFolder);
    };
    for (const QString& name : items) {
        const QString target = destination + QLatin1Char('/') + name;
        Moved moved{name, {}};
        if (platform::FileManager::existsNoFollow(target)) {
            // Made at the first clash and shared by later ones. Names within one folder are
            // unique, so items set aside cannot collide.
            if (asideFolder.isEmpty()) {
                QByteArray templ = QFile::encodeName(QFileInfo(staging).path() + QStringLiteral("/.")
                    + QFileInfo(destination).fileName() + QStringLiteral(".replaced-XXXXXX"));
                if (::mkdtemp(templ.data()))
                    asideFolder = QFile::decodeName(templ);
            }
            if (asideFolder.isEmpty()) {
                rollBack();
                return Status::failure(QStringLiteral("cannot set aside %1").arg(target));
            }
            moved.setAside = asideFolder + QLatin1Char('/') + name;
            if (::rename(QFile::encodeName(target).constData(), QFile::encodeName(moved.setAside).constData()) != 0) {
                // errno is saved first because the system calls in rollBack() may overwrite it.
                const int error = errno;
                rollBack();
                return Status::failure(QStringLiteral("cannot replace %1: %2").arg(target, systemError(error)));
            }
        }
        if (::rename(
                QFile::encodeName(staging + QLatin1Char('/') + name).constData(), QFile::encodeName(target).constData())
            != 0) {
            const int error = errno;
            // This item is not in `done` yet, so rollBack() would not restore its predecessor.
            if (!moved.setAside.isEmpty())
                ::rename(QFile::encodeName(moved.setAside).constData(), QFile::encodeName(target).constData());
            rollBack();
            return Status::failure(QStringLiteral("cannot move %1 into place: %2").arg(target, systemError(error)));
        }
        done.push_back(moved);
    }
    if (!asideFolder.isEmpty())
        platform::FileManager::removeItem(asideFolder);
    return Status::success();
}

// The order matters: files and folders first, then links, then the check of link targets, and
// folder modes last, since a link could not be created in a folder already made read-only.
Status unpackInto(zip_t* archive, const QString& staging)
{
    Fd root(::open(QFile::encodeName(staging).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.valid())
        return Status::failure(QStringLiteral("cannot open %1: %2").arg(staging, systemError(errno)));

    struct Link {
        QStringList components;
        QByteArray target;
    };
    std::vector<Link> links;
    std::vector<PendingMode> folders;
    const mode_t umask = currentUmask();

    const zip_int64_t count = zip().getNumEntries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip().getName(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!rawName)
            return Status::failure(QStringLiteral("entry %1 has no name").arg(i));
        const QString name = QString::fromUtf8(rawName);
        const std::optional<QString> path = ZipArchive::normalizedEntryPath(name);
        if (!path)
            return Status::failure(QStringLiteral("refused the unsafe entry \"%1\"").arg(name));
        // Names such as "./" or "a/.." come down to the staging folder itself, which already
        // exists.
        if (path->isEmpty())
            continue;
        const QStringList components = path->split(QLatin1Char('/'));

        zip_stat_t st;
        zip().statInit(&st);
        if (zip().statIndex(archive, zip_uint64_t(i), 0, &st) != 0)
            return Status::failure(QStringLiteral("cannot read the entry \"%1\"").arg(name));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return Status::failure(QStringLiteral("the entry \"%1\" is encrypted").arg(name));

        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        zip().fileGetExternalAttributes(archive, zip_uint64_t(i), 0, &opsys, &attributes);
        // Unix writers keep the file's st_mode in the upper 16 bits: 0x81A40000 shifted by 16 is
        // 0x81A4, or 0100644, a regular file with mode 0644. If the attributes cannot be read,
        // both values stay 0 and the entry counts as having no Unix mode.
        const bool unixMode = opsys == ZIP_OPSYS_UNIX && (attributes >> 16) != 0;
        const mode_t mode = unixMode ? mode_t(attributes >> 16) : 0;
        // This looks at the raw name because normalising drops the trailing slash, the only folder
        // mark on entries without a Unix mode.
        const bool isFolder = name.endsWith(QLatin1Char('/')) || (unixMode && S_ISDIR(mode));

        if (isFolder) {
            QString error;
            if (!openFolders(root.get(), components, error).valid())
                return Status::failure(error);
            folders.push_back({components, unixMode ? unpackedMode(mode, umask) : mode_t(0755)});
        } else if (unixMode && S_ISLNK(mode)) {
            Link link{components, {}};
            if (Status s = readLinkTarget(archive, zip_uint64_t(i), link.target); !s)
                return Status::failure(QStringLiteral("cannot read the link \"%1\": %2").arg(name, s.error()));
            const QString target = QFile::decodeName(link.target);
            if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
                return Status::failure(QStringLiteral("refused the link \"%1\" to \"%2\"").arg(name, target));
            // The target is resolved from the link's own folder: for a/b/link, "../../x" comes to
            // x and passes, while "../../../x" climbs out. This test goes by the text alone;
            // staysInside() follows the links on disk later.
            if (!normalizedComponents(components.mid(0, components.size() - 1) + target.split(QLatin1Char('/'))))
                return Status::failure(QStringLiteral("refused the link \"%1\" leaving the folder").arg(name));
            links.push_back(std::move(link));
        } else if (unixMode && (mode & S_IFMT) != 0 && !S_ISREG(mode)) {
            // No file-type bits at all is how many writers store a plain file.
            return Status::failure(QStringLiteral("refused the special file \"%1\"").arg(name));
        } else {
            const mode_t fileMode = unixMode ? unpackedMode(mode, umask) : mode_t(0644);
            if (Status s = writeEntry(archive, zip_uint64_t(i), root.get(), components, fileMode); !s)
                return s;
        }
    }

    // Links last, so no file or folder of the archive is ever reached through one.
    for (const Link& link : links) {
        QString error;
        Fd parent = openFolders(root.get(), link.components.mid(0, link.components.size() - 1), error);
        if (!parent.valid())
            return Status::failure(error);
        // A file or earlier link at this name gives way to the link. A folder stays, and
        // symlinkat() then fails because the name is taken.
        const QByteArray leaf = QFile::encodeName(link.components.last());
        ::unlinkat(parent.get(), leaf.constData(), 0);
        if (::symlinkat(link.target.constData(), parent.get(), leaf.constData()) != 0)
            return Status::failure(QStringLiteral("cannot create the link %1: %2")
                                       .arg(link.components.join(QLatin1Char('/')), systemError(errno)));
    }
    // A target that resolves through other links of the archive must still stay inside, now that
    // every link is in place.
    for (const Link& link : links) {
        // With links d -> "." and e -> "d/..", the text of e's target comes to the root and passes
        // the first test. Followed on disk, d leads to the root and the ".." climbs above it, so e
        // is refused here.
        if (!staysInside(root.get(), link.components.mid(0, link.components.size() - 1), link.target))
            return Status::failure(QStringLiteral("refused the link \"%1\" leaving the folder")
                                       .arg(link.components.join(QLatin1Char('/'))));
    }
    return applyFolderModes(root.get(), folders);
}

} // namespace

std::optional<QString> ZipArchive::normalizedEntryPath(const QString& name)
{
    // This must come before the split, which would drop the empty first part and turn "/a/b" into
    // "a/b".
    if (name.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const std::optional<QStringList> parts = normalizedComponents(name.split(QLatin1Char('/')));
    if (!parts)
        return std::nullopt;
    return parts->join(QLatin1Char('/'));
}

platform::Status ZipArchive::unpack(const QString& archivePath, const QString& destinationFolder)
{
    QString missing;
    // Besides reporting a missing module, this call makes zip() usable for everything below,
    // including the closers.
    if (!ZipLibrary::functions(&missing))
        return Status::failure(QStringLiteral("cannot unpack %1: %2").arg(archivePath, missing));
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip().open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        zip_error_t ze;
        // A failed open leaves no archive to ask for its message, so the code is wrapped in a
        // temporary error object. The text is copied into `why` before that object is released.
        zip().errorInitWithCode(&ze, error);
        const QString why = QString::fromUtf8(zip().errorStrerror(&ze));
        zip().errorFini(&ze);
        return Status::failure(QStringLiteral("cannot open the archive %1: %2").arg(archivePath, why));
    }

    // An absolute path without a trailing slash splits properly into parent and name: "/x/y" gives
    // "/x" and "y", from which the staging name is built.
    const QString destination = QDir::cleanPath(QDir(destinationFolder).absolutePath());
    if (platform::FileManager::existsNoFollow(destination) && !platform::FileManager::isDirectory(destination))
        return Status::failure(QStringLiteral("%1 is not a folder").arg(destination));
    const QString parent = QFileInfo(destination).path();
    if (Status s = platform::FileManager::createDirectory(parent, true); !s)
        return s;

    // Staging shares the destination's parent, so a new destination can be put in place by a
    // single rename. mkdtemp() fills in the X's within `templ` itself, which afterwards holds the
    // real path.
    QByteArray templ = QFile::encodeName(
        parent + QStringLiteral("/.") + QFileInfo(destination).fileName() + QStringLiteral(".unpacking-XXXXXX"));
    if (!::mkdtemp(templ.data()))
        return Status::failure(
            QStringLiteral("cannot make a folder beside %1: %2").arg(destination, systemError(errno)));
    const QString staging = QFile::decodeName(templ);

    Status result = unpackInto(archive.get(), staging);
    if (result) {
        // A new destination is the staging folder renamed whole; mkdtemp() made it 0700, hence the
        // chmod first. An existing destination is merged item by item to keep its other contents.
        if (!platform::FileManager::existsNoFollow(destination)) {
            ::chmod(templ.constData(), 0755);
            if (::rename(templ.constData(), QFile::encodeName(destination).constData()) != 0)
                result = Status::failure(
                    QStringLiteral("cannot move the unpacked folder to %1: %2").arg(destination, systemError(errno)));
            else
                return Status::success();
        } else {
            result = moveIntoPlace(staging, destination);
        }
    }
    // Reached after a failure or a merge. A successful whole-folder rename has already returned,
    // as nothing is left under the staging name.
    platform::FileManager::removeItem(staging);
    return result;
}

} // namespace foundation
