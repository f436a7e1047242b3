#include "foundation/archives/ZipLibrary.h"

#include "foundation/archives/ZipFunctions.h"
#include "platform/core/Bundle.h"
#include "platform/core/BundleModule.h"

#include <QDir>

#include <mutex>

namespace foundation {

QString ZipLibrary::modulePath()
{
    const QString contents = platform::Bundle::main().contentsPath();
    if (contents.isEmpty())
        return {};
    return QDir(contents).filePath(QStringLiteral("PlugIns/") + QLatin1String(kModuleFileName));
}

const ZipFunctions* ZipLibrary::functions(QString* error)
{
    // Unpacks run on background queues: the first one loads, the others wait for it.
    static std::once_flag once;
    static const ZipFunctions* loaded = nullptr;
    static QString failure;
    std::call_once(once, [] {
        const auto entry = reinterpret_cast<ZipFunctionsEntry>(
            platform::BundleModule::entry({modulePath()}, kZipFunctionsSymbol, QStringLiteral("zip"), &failure));
        if (!entry)
            return;
        loaded = entry();
        if (!loaded)
            failure = QStringLiteral("the zip component is not this program's");
    });
    if (!loaded && error)
        *error = failure;
    return loaded;
}

} // namespace foundation
