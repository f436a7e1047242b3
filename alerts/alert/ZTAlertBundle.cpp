#include "alerts/alert/ZTAlertBundle.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/logging/Logger.h"

const platform::Bundle& ZTAlertBundle::module()
{
    static const platform::Bundle bundle = locate(candidateFolders(platform::Bundle::main()));
    return bundle;
}

QStringList ZTAlertBundle::candidateFolders(const platform::Bundle& mainBundle)
{
    QStringList folders;
    if (!mainBundle.isValid())
        return folders;
    auto add = [&folders](const QString& folder) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !folders.contains(folder))
            folders << folder;
    };
    add(mainBundle.resourcePath());
    add(mainBundle.resourcePath());
    add(mainBundle.bundlePath());
    return folders;
}

platform::Bundle ZTAlertBundle::locate(const QStringList& candidates)
{
    for (const QString& folder : candidates) {
        const QString path = QDir(folder).filePath(bundleName() + QStringLiteral(".bundle"));
        if (!QFileInfo(path).isDir())
            continue;
        platform::Bundle bundle = platform::Bundle::withPath(path);
        if (bundle.isValid())
            return bundle;
    }
    Logger::shared().error(QStringLiteral("ZTAlert"), QStringLiteral("unable to find bundle named ") + bundleName());
    return platform::Bundle();
}
