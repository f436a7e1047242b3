/*
 * Looks for a named bundle folder through an ordered list of candidate folders and returns the
 * first valid one. locate() adds the ".bundle" ending and logs a miss, while find() stays silent.
 */
#include "foundation/system/ModuleBundleLocator.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/logging/Logger.h"

namespace foundation {

QStringList ModuleBundleLocator::candidateFolders(const platform::Bundle& mainBundle)
{
    QStringList folders;
    // An invalid main bundle gives no candidates, so a search over them finds nothing.
    if (!mainBundle.isValid())
        return folders;
    auto add = [&folders](const QString& folder) {
        // Duplicates are matched by exact text, so the second resources entry below adds nothing
        // and the order of first appearance stays.
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !folders.contains(folder))
            folders << folder;
    };
    add(mainBundle.resourcePath());
    // The module's code lives in the main program, so its bundle is the main bundle.
    add(mainBundle.resourcePath());
    add(mainBundle.bundlePath());
    return folders;
}

platform::Bundle ModuleBundleLocator::find(const QStringList& candidates, const QString& folderName)
{
    for (const QString& folder : candidates) {
        const QString path = QDir(folder).filePath(folderName);
        if (!QFileInfo(path).isDir())
            continue;
        platform::Bundle bundle = platform::Bundle::withPath(path);
        // A folder with the right name that is not a valid bundle does not end the search; later
        // candidates still get their turn.
        if (bundle.isValid())
            return bundle;
    }
    return platform::Bundle();
}

platform::Bundle ModuleBundleLocator::locate(
    const QStringList& candidates, const QString& bundleName, const QString& logCategory)
{
    platform::Bundle bundle = find(candidates, bundleName + QStringLiteral(".bundle"));
    if (!bundle.isValid())
        Logger::shared().error(logCategory, QStringLiteral("unable to find bundle named ") + bundleName);
    return bundle;
}

} // namespace foundation
