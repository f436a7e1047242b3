#include "platform/desktop/DesktopActionsModule.h"

#include "platform/core/Bundle.h"
#include "platform/core/BundleModule.h"
#include "platform/desktop/DesktopActions.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace platform {

QStringList DesktopActionsModule::modulePaths()
{
    const QString contents = Bundle::main().contentsPath();
    if (contents.isEmpty())
        return {};
    const QString file = QStringLiteral("PlugIns/") + QLatin1String(kModuleFileName);
    QStringList paths{QDir(contents).filePath(file)};
    // <outer>.app/Contents/Library/<kind>/<own>.app/Contents
    const QString library = QDir::cleanPath(contents + QStringLiteral("/../../.."));
    if (QFileInfo(library).fileName() == QLatin1String("Library")
        && QFileInfo(QFileInfo(library).path()).fileName() == QLatin1String("Contents"))
        paths << QDir::cleanPath(library + QStringLiteral("/../") + file);
    return paths;
}

const DesktopActions* DesktopActionsModule::actions(QString* error)
{
    // Trash moves may run on background queues: the first call loads, the others wait for it.
    static std::once_flag once;
    static const DesktopActions* loaded = nullptr;
    static QString failure;
    std::call_once(once, [] {
        const auto entry = reinterpret_cast<DesktopActionsEntry>(
            BundleModule::entry(modulePaths(), kDesktopActionsSymbol, QStringLiteral("desktop"), &failure));
        if (!entry)
            return;
        loaded = entry();
        if (!loaded)
            failure = QStringLiteral("the desktop component is not this program's");
    });
    if (!loaded && error)
        *error = failure;
    return loaded;
}

} // namespace platform
