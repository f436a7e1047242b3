#include "foundation/archives/ZipLibrary.h"

#include "foundation/archives/ZipFunctions.h"
#include "platform/core/Bundle.h"
#include "platform/core/BundleModule.h"

#include <QDir>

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
    return platform::BundleModule::table<ZipFunctions>(
        [] { return QStringList{modulePath()}; }, kZipFunctionsSymbol, QStringLiteral("zip"), error);
}

} // namespace foundation
