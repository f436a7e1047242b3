/*
 * Builds the container path for two spellings of an application name and moves the folder found at
 * each to the Trash. An attempt ends quietly when the folder is absent or the access test refuses,
 * and a failed move is only logged, so the first spelling's result does not affect the second.
 */
#include "preferences/login/TarnwickMistakenFoldersRemover.h"

#include "platform/core/FileManager.h"
#include "platform/core/Paths.h"
#include "platform/desktop/Trash.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMistakenFolders, "virelle.mistakenfolders")

namespace {
const QString kBundleIdentifier = QStringLiteral("com.zeltrano.Tarnwick");
}

QString TarnwickMistakenFoldersRemover::containerPath(
    const QString& appName, const QString& bundleIdentifier, const QString& home)
{
    // Both values go into a single arg() call, so a percent sequence inside the identifier is not
    // replaced by the application name.
    const QString base = home.isEmpty() ? platform::Paths::accountHome() : home;
    return base
        + QStringLiteral("/Library/Containers/%1/Data/Library/Application Support/%2").arg(bundleIdentifier, appName);
}

void TarnwickMistakenFoldersRemover::remove(const AccessTest& isPathAccessible, const QString& home)
{
    // The first name carries a zero-width non-joiner before its last three letters.
    removeContainerWithAppName(
        QStringLiteral("Tarnw") + QChar(0x200C) + QStringLiteral("ick"), kBundleIdentifier, isPathAccessible, home);
    removeContainerWithAppName(QStringLiteral("Tarnwick"), kBundleIdentifier, isPathAccessible, home);
}

bool TarnwickMistakenFoldersRemover::removeContainerWithAppName(const QString& appName,
    const QString& bundleIdentifier, const AccessTest& isPathAccessible, const QString& home)
{
    const QString path = containerPath(appName, bundleIdentifier, home);
    if (!platform::FileManager::existsNoFollow(path))
        return false;
    // Moving an item away changes its parent folder, so the parent is tested and not the item. An
    // empty function counts as a refusal, since calling it would throw.
    if (!isPathAccessible || !isPathAccessible(QFileInfo(path).path(), kWriteMode))
        return false;
    const platform::Status trashed = platform::Trash::trashItem(path);
    if (!trashed) {
        qCWarning(lcMistakenFolders) << "could not move to the Trash:" << trashed.error();
        return false;
    }
    qCInfo(lcMistakenFolders) << "moved to the Trash:" << path;
    return true;
}
