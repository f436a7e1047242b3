#include "controls/colors/CocoaPackageBundle.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/logging/Logger.h"

const platform::Bundle& CocoaPackageBundle::module()
{
    // A function-local static: concurrent first uses compute it once.
    static const platform::Bundle bundle = locate(candidateFolders(platform::Bundle::main()));
    return bundle;
}

QStringList CocoaPackageBundle::candidateFolders(const platform::Bundle& mainBundle)
{
    QStringList folders;
    if (!mainBundle.isValid())
        return folders;
    auto add = [&folders](const QString& folder) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            folders << folder;
    };
    add(mainBundle.resourcePath());
    // The code of this library lives in the main program, so its bundle is the main bundle.
    add(mainBundle.resourcePath());
    add(mainBundle.bundlePath());
    return folders;
}

platform::Bundle CocoaPackageBundle::locate(const QStringList& candidates)
{
    for (const QString& folder : candidates) {
        const QString path = QDir(folder).filePath(bundleFolderName());
        if (!QFileInfo(path).isDir())
            continue;
        platform::Bundle bundle = platform::Bundle::withPath(path);
        if (bundle.isValid())
            return bundle;
    }
    Logger::shared().error(
        QStringLiteral("CocoaPackageBundle"), QStringLiteral("unable to find bundle named ") + bundleName());
    return platform::Bundle();
}
