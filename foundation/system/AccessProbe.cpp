/*
 * Tests folder access by really opening and listing each folder instead of judging permission
 * bits. probe() gathers the folders that fail with their errno, and settingsUrl() runs a new probe
 * to pick the folder to show. The only shared state is the test override, which a mutex guards so
 * that calls may come from several threads.
 */
#include "foundation/system/AccessProbe.h"

#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace foundation {

namespace {

std::mutex overrideMutex;
QStringList foldersOverride;

// 0 when the folder lists to its end or is not there; else the errno that stopped it.
int listError(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    // O_NONBLOCK: a FIFO put in a folder's place must not hang the probe.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    DIR* dir = ::fdopendir(fd);
    // fdopendir takes over the descriptor only on success, so on failure it is closed here, with
    // errno saved first because close may change it.
    if (!dir) {
        const int err = errno;
        ::close(fd);
        return err;
    }
    int err = 0;
    for (;;) {
        // readdir returns null both at the end and on an error; only errno tells them apart, so it
        // is cleared before each call.
        errno = 0;
        if (::readdir(dir))
            continue;
        err = errno;
        break;
    }
    ::closedir(dir);
    return err;
}

} // namespace

QStringList AccessProbe::Report::paths() const
{
    QStringList out;
    for (const Unreadable& u : unreadable)
        out << u.path;
    return out;
}

QStringList AccessProbe::folders()
{
    {
        std::lock_guard lock(overrideMutex);
        // Returns a copy made while the lock is held, so a later override cannot change the
        // caller's list.
        if (!foldersOverride.isEmpty())
            return foldersOverride;
    }
    QStringList list{
        platform::Paths::home(), platform::Paths::cacheHome(), platform::Paths::downloads(), platform::Paths::trash()};
    list.removeAll(QString());
    list.removeDuplicates(); // a missing download folder is the home folder
    return list;
}

AccessProbe::Report AccessProbe::probe()
{
    return probe(folders());
}

AccessProbe::Report AccessProbe::probe(const QStringList& folders)
{
    Report report;
    for (const QString& folder : folders) {
        if (const int err = listError(folder))
            report.unreadable.append({folder, err, QString::fromLocal8Bit(::strerror(err))});
    }
    return report;
}

QUrl AccessProbe::settingsUrl()
{
    const Report report = probe();
    QString folder = platform::Paths::home();
    // With "/home/u/Downloads" as the first failure, the result is "/home/u".
    if (!report.readable())
        folder = QFileInfo(report.unreadable.first().path).absolutePath();
    return QUrl::fromLocalFile(QDir::cleanPath(folder));
}

void AccessProbe::setFoldersForTesting(const QStringList& folders)
{
    std::lock_guard lock(overrideMutex);
    foldersOverride = folders;
}

} // namespace foundation
