#include "diskusage/walk/PathsGenerator.h"

#include "platform/core/Paths.h"

#include <QDir>
#include <QFileInfo>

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
