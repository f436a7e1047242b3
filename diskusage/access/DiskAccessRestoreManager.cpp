/*
 * Answers whether a folder can be read, trying a direct access test first and a saved bookmark
 * when that fails. The root folder skips the direct test and depends on its bookmark. Saving and
 * restoring clean the path and derive the key in the same way, so both reach the same store entry.
 */
#include "diskusage/access/DiskAccessRestoreManager.h"

#include "diskusage/access/FolderBookmark.h"
#include "diskusage/walk/PathsGenerator.h"
#include "platform/core/UserDefaults.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace diskusage {

DiskAccessRestoreManager::DiskAccessRestoreManager(platform::UserDefaults* store, QString homeFolder)
    : m_store(store ? store : &platform::UserDefaults::standard()),
      m_home(homeFolder.isEmpty() ? PathsGenerator::GetInstance().getHomeDirectory() : homeFolder)
{
}

DiskAccessRestoreManager& DiskAccessRestoreManager::sharedManager()
{
    static DiskAccessRestoreManager manager;
    return manager;
}

bool DiskAccessRestoreManager::isPathAccessible(const QString& path, int mode)
{
    if (path.isEmpty())
        return false;
    const QByteArray bytes = QFile::encodeName(path);
    if (::faccessat(AT_FDCWD, bytes.constData(), F_OK, AT_EACCESS) != 0)
        return false;
    int flags = 0;
    if (mode & kRead)
        flags |= R_OK;
    if (mode & kWrite)
        flags |= W_OK;
    // The mode uses the digits of Unix permissions, so 5 (4 + 1) asks for R_OK and X_OK together.
    if (mode & 1)
        flags |= X_OK;
    return ::faccessat(AT_FDCWD, bytes.constData(), flags ? flags : F_OK, AT_EACCESS) == 0;
}

bool DiskAccessRestoreManager::isURLAccessible(const std::optional<QString>& path, int mode)
{
    return path && isPathAccessible(*path, mode);
}

QString DiskAccessRestoreManager::keyForPath(const QString& path)
{
    return path == QLatin1String("/") ? QString::fromLatin1(kDiskKey) : path;
}

std::optional<QString> DiskAccessRestoreManager::restoreAccessToPathIfNeeded(const QString& path) const
{
    if (path.isEmpty())
        return std::nullopt;
    const QString clean = QDir::cleanPath(path);
    // Ordinary accounts can usually read "/" itself, so a direct test would say nothing about
    // granted access.
    if (clean != QLatin1String("/") && isPathAccessible(clean, kRead))
        return clean;
    const auto bookmark = FolderBookmark::decode(m_store->dataForKey(keyForPath(clean)));
    if (!bookmark)
        return std::nullopt;
    // The result may differ from the path asked for: saved through a link "/data" to "/mnt/disk",
    // the entry sits under "/data" but yields "/mnt/disk".
    const auto resolved = bookmark->resolve();
    if (resolved && isPathAccessible(*resolved, kRead))
        return resolved;
    return std::nullopt;
}

std::optional<QString> DiskAccessRestoreManager::restoreAccessToDiskIfNeeded() const
{
    return restoreAccessToPathIfNeeded(QStringLiteral("/"));
}

bool DiskAccessRestoreManager::saveAccessToPath(const QString& path)
{
    // A folder that cannot be resolved leaves any earlier entry in the store untouched.
    const auto bookmark = FolderBookmark::create(path);
    if (!bookmark)
        return false;
    m_store->setObject(bookmark->encode(), keyForPath(QDir::cleanPath(path)));
    m_store->synchronize();
    return true;
}

} // namespace diskusage
