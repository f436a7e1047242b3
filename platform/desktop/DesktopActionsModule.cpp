/*
 * Works out the candidate paths of the desktop module and gives them to BundleModule, which looks
 * up the exported symbol and returns the actions.
 */
#include "platform/desktop/DesktopActionsModule.h"

#include "platform/core/Bundle.h"
#include "platform/core/BundleModule.h"
#include "platform/desktop/DesktopActions.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QStringList DesktopActionsModule::modulePaths()
{
    const QString contents = Bundle::main().contentsPath();
    // Without this return, an empty contents path would yield a path relative to the working
    // directory.
    if (contents.isEmpty())
        return {};
    const QString file = QStringLiteral("PlugIns/") + QLatin1String(kModuleFileName);
    QStringList paths{QDir(contents).filePath(file)};
    // <outer>.app/Contents/Library/<kind>/<own>.app/Contents
    const QString library = QDir::cleanPath(contents + QStringLiteral("/../../.."));
    // From /x/A.app/Contents/Library/L/B.app/Contents, three steps up is A.app's Library; other
    // layouts keep only their own path, which comes first in both cases.
    if (QFileInfo(library).fileName() == QLatin1String("Library")
        && QFileInfo(QFileInfo(library).path()).fileName() == QLatin1String("Contents"))
        paths << QDir::cleanPath(library + QStringLiteral("/../") + file);
    return paths;
}

const DesktopActions* DesktopActionsModule::actions(QString* error)
{
    // Trash moves may run on background queues: the first call loads, the others wait for it.
    return BundleModule::table<DesktopActions>(modulePaths, kDesktopActionsSymbol, QStringLiteral("desktop"), error);
}

} // namespace platform
