#include "app/menu/LocalizedMenuBundle.h"

#include "foundation/logging/Logger.h"

#include <QDir>
#include <QFileInfo>

using namespace foundation;

namespace app {

const platform::Bundle& LocalizedMenuBundle::module()
{
    static const platform::Bundle bundle = locate(platform::Bundle::main());
    return bundle;
}

platform::Bundle LocalizedMenuBundle::locate(const platform::Bundle& mainBundle)
{
    if (mainBundle.isValid()) {
        const QStringList folders{mainBundle.resourcePath(), mainBundle.resourcePath(), mainBundle.bundlePath()};
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(bundleName() + QStringLiteral(".bundle"));
            if (!QFileInfo(path).isDir())
                continue;
            platform::Bundle bundle = platform::Bundle::withPath(path);
            if (bundle.isValid())
                return bundle;
        }
    }
    Logger::shared().error(
        QStringLiteral("MainMenuLocalizer"), QStringLiteral("unable to find bundle named ") + bundleName());
    return platform::Bundle();
}

} // namespace app
