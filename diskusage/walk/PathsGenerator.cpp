/*
 * Works out the folders to measure, as path strings for the home-based ones and as open
 * descriptors for trash on other volumes. The string builders either ask the platform's path
 * settings or append a fixed name to the stored home folder, depending on one flag set at
 * construction. Volume trash goes through three steps: pick top folders from the mount table, open
 * and check the candidates below each, then gather them without repeats. A folder that fails to
 * open or fails its check is left out without an error.
 */
#include "diskusage/walk/PathsGenerator.h"

#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace diskusage {

namespace {
// A folder and the home folder are the same, or the folder holds the home folder.
bool coversHome(const QString& folder, const QString& home)
{
    // The canonical path is empty when the folder does not exist; the cleaned path then stands in,
    // so a missing folder can still be compared.
    const QString f = QFileInfo(folder).canonicalFilePath().isEmpty() ? QDir::cleanPath(folder)
                                                                      : QFileInfo(folder).canonicalFilePath();
    const QString h
        = QFileInfo(home).canonicalFilePath().isEmpty() ? QDir::cleanPath(home) : QFileInfo(home).canonicalFilePath();
    // The added slash keeps the match to whole names: "/home" covers "/home/user", but "/home/us"
    // does not. "/" needs its own test because adding a slash would give "//".
    return f == h || f == QStringLiteral("/") || h.startsWith(f + u'/');
}
} // namespace

PathsGenerator& PathsGenerator::GetInstance()
{
    // Built on the first call, so the home folder is looked up once and kept for the life of the
    // process.
    static PathsGenerator instance(findHomeDirectory(), true);
    return instance;
}

PathsGenerator::PathsGenerator(QString homeDirectory, bool followEnvironment)
    : m_followEnvironment(followEnvironment), m_sHomeDirectory(QDir::cleanPath(homeDirectory))
{
}

QString PathsGenerator::findHomeDirectory()
{
    // The home the XDG folders and the used share are taken from, so every category agrees.
    return platform::Paths::home();
}

QString PathsGenerator::buildTrashDirectory() const
{
    return m_followEnvironment ? platform::Paths::trash() : m_sHomeDirectory + QStringLiteral("/.local/share/Trash");
}

QString PathsGenerator::buildUserApplicationsDirectory() const
{
    return m_sHomeDirectory + QStringLiteral("/Applications");
}

QString PathsGenerator::buildCacheDirectory() const
{
    return m_followEnvironment ? platform::Paths::cacheHome() : m_sHomeDirectory + QStringLiteral("/.cache");
}

QString PathsGenerator::buildDownloadsDirectory() const
{
    const QString folder
        = m_followEnvironment ? platform::Paths::downloads() : m_sHomeDirectory + QStringLiteral("/Downloads");
    return coversHome(folder, m_sHomeDirectory) ? QString() : folder;
}

} // namespace diskusage

namespace diskusage {

namespace {

// O_NOFOLLOW makes the open fail when the last part of the path is a link, and O_CLOEXEC keeps the
// descriptor out of programs started later.
constexpr int kTrashOpenFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// `name` in the folder open at `parent`, when it is a folder (no link) that passes `check`.
int openCheckedFolder(int parent, const char* name, const std::function<bool(const struct stat&)>& check)
{
    const int fd = ::openat(parent, name, kTrashOpenFlags);
    if (fd < 0)
        return -1;
    struct stat st;
    // The check reads the folder already open, so renaming or replacing the name afterwards cannot
    // change what was checked.
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || !check(st)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QList<QByteArray> PathsGenerator::volumeTopDirectories(const std::vector<platform::MountedVolume>& table)
{
    QList<QByteArray> tops;
    for (const platform::MountedVolume& v : table) {
        if (v.isLocal && !platform::MountedVolumes::isFuseFileSystem(v.fileSystemType) && !tops.contains(v.mountPoint))
            tops << v.mountPoint;
    }
    return tops;
}

std::vector<OpenFolder> PathsGenerator::openTrashDirectoriesIn(const QByteArray& topDirectory, uid_t uid)
{
    std::vector<OpenFolder> found;
    const int top = ::open(topDirectory.constData(), kTrashOpenFlags);
    if (top < 0)
        return found;
    // An empty base for "/" gives "/.Trash-1000" for uid 1000 rather than "//.Trash-1000".
    const std::string base = topDirectory == "/" ? std::string() : topDirectory.toStdString();
    const std::string id = std::to_string(uid);
    // "$topdir/.Trash/$uid": a sticky ".Trash" keeps others from replacing the user's folder.
    const int shared
        = openCheckedFolder(top, ".Trash", [](const struct stat& st) { return (st.st_mode & S_ISVTX) != 0; });
    if (shared >= 0) {
        const int own
            = openCheckedFolder(shared, id.c_str(), [uid](const struct stat& st) { return st.st_uid == uid; });
        // The new OpenFolder takes over the descriptor, which stays valid after the parents are
        // closed below.
        if (own >= 0)
            found.emplace_back(base + "/.Trash/" + id, own);
        ::close(shared);
    }
    // "$topdir/.Trash-$uid": anyone may make that name; only the user's own, closed to others, counts.
    const int own = openCheckedFolder(top, (".Trash-" + id).c_str(),
        [uid](const struct stat& st) { return st.st_uid == uid && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0; });
    if (own >= 0)
        found.emplace_back(base + "/.Trash-" + id, own);
    ::close(top);
    return found;
}

std::vector<OpenFolder> PathsGenerator::openVolumeTrashDirectories() const
{
    // A list that was set wins even when it is empty; otherwise the mount table is read only when
    // the environment is followed.
    const QList<QByteArray> tops = m_volumeTops
        ? *m_volumeTops
        : (m_followEnvironment ? volumeTopDirectories(platform::MountedVolumes::read()) : QList<QByteArray>());
    std::vector<OpenFolder> found;
    for (const QByteArray& top : tops) {
        for (OpenFolder& folder : openTrashDirectoriesIn(top, ::getuid())) {
            // A repeated path is not moved out, so its descriptor is closed with the temporary
            // list.
            const bool twice = std::any_of(
                found.begin(), found.end(), [&folder](const OpenFolder& f) { return f.path() == folder.path(); });
            if (!twice)
                found.push_back(std::move(folder));
        }
    }
    return found;
}

} // namespace diskusage
