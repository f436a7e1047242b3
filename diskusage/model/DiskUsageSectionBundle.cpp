/*
 * Finds the section's resource bundle by trying the main bundle's folders in order and taking the
 * first valid match. module() searches once and keeps the outcome, even a failure, so a bundle
 * that appears later is not noticed until a restart.
 */
#include "diskusage/model/DiskUsageSectionBundle.h"

#include "foundation/logging/Logger.h"

#include <QDir>
#include <QFileInfo>

using namespace foundation;

namespace diskusage {

const platform::Bundle& DiskUsageSectionBundle::module()
{
    static const platform::Bundle bundle = locate(candidateFolders(platform::Bundle::main()));
    return bundle;
}

QStringList DiskUsageSectionBundle::candidateFolders(const platform::Bundle& mainBundle)
{
    QStringList folders;
    // With an empty list, locate() logs the failure and returns an invalid bundle.
    if (!mainBundle.isValid())
        return folders;
    for (const QString& folder : {mainBundle.resourcePath(), mainBundle.resourcePath(), mainBundle.bundlePath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            folders << folder;
    }
    return folders;
}

platform::Bundle DiskUsageSectionBundle::locate(const QStringList& candidates)
{
    for (const QString& folder : candidates) {
        const QString path = QDir(folder).filePath(bundleFolderName());
        if (!QFileInfo(path).isDir())
            continue;
        // A folder with the right name may still be no valid bundle; the search then goes on.
        platform::Bundle bundle = platform::Bundle::withPath(path);
        if (bundle.isValid())
            return bundle;
    }
    Logger::shared().error(
        QStringLiteral("DiskUsageSectionBundle"), QStringLiteral("unable to find bundle named ") + bundleName());
    return platform::Bundle();
}

} // namespace diskusage
