#include "diskusage/walk/PathsGenerator.h"

#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace diskusage {

namespace {
// A folder and the home folder are the same, or the folder holds the home folder.
bool coversHome(const QString& folder, const QString& home)
{
    const QString f = QFileInfo(folder).canonicalFilePath().isEmpty() ? QDir::cleanPath(folder)
                                                                      : QFileInfo(folder).canonicalFilePath();
    const QString h
        = QFileInfo(home).canonicalFilePath().isEmpty() ? QDir::cleanPath(home) : QFileInfo(home).canonicalFilePath();
    return f == h || f == QStringLiteral("/") || h.startsWith(f + u'/');
}
} // namespace

PathsGenerator& PathsGenerator::GetInstance()
{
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

QStringList PathsGenerator::localMountPoints()
{
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return {};
    return localMountPointsIn(info.readAll());
}

QStringList PathsGenerator::localMountPointsIn(const QByteArray& mountinfo)
{
    // Told by the table alone: a network mount whose server is gone would hang a look at it.
    static const QList<QByteArray> remote = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "afs", "ceph", "glusterfs",
        "lustre", "gpfs", "ncpfs", "coda", "autofs", "9p", "beegfs", "davfs"};
    QStringList tops;
    for (const QByteArray& line : mountinfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const int dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 1 >= fields.size())
            continue;
        const QByteArray& type = fields[dash + 1];
        if (remote.contains(type) || type.startsWith("fuse"))
            continue;
        // Octal escapes (\040 for a space) stand for the bytes of the mount point.
        QByteArray point;
        const QByteArray& raw = fields[4];
        for (int i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 3 < raw.size()) {
                bool ok = false;
                const int value = raw.mid(i + 1, 3).toInt(&ok, 8);
                if (ok) {
                    point += char(value);
                    i += 3;
                    continue;
                }
            }
            point += raw[i];
        }
        const QString top = QFile::decodeName(point);
        if (!tops.contains(top))
            tops << top;
    }
    return tops;
}

QStringList PathsGenerator::buildVolumeTrashDirectories() const
{
    const QStringList tops = m_volumeTops ? *m_volumeTops : (m_followEnvironment ? localMountPoints() : QStringList());
    const QString uid = QString::number(::getuid());
    QStringList found;
    auto add = [&found](const QString& folder) {
        struct stat st;
        if (::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && !found.contains(folder))
            found << folder;
    };
    for (const QString& top : tops) {
        const QString base = top == QLatin1String("/") ? QString() : top;
        struct stat shared;
        const QByteArray trash = QFile::encodeName(base + QStringLiteral("/.Trash"));
        if (::lstat(trash.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX))
            add(base + QStringLiteral("/.Trash/") + uid);
        add(base + QStringLiteral("/.Trash-") + uid);
    }
    return found;
}

} // namespace diskusage
