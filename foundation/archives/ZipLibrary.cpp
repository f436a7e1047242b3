#include "foundation/archives/ZipLibrary.h"

#include "foundation/archives/ZipFunctions.h"
#include "platform/core/Bundle.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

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
        const QString path = modulePath();
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            failure = QStringLiteral("the zip component is not installed");
            return;
        }
        // Never unloaded, nor is the library object freed: the functions live as long as the process.
        auto* library = new QLibrary(path);
        library->setLoadHints(QLibrary::PreventUnloadHint);
        const auto entry = reinterpret_cast<ZipFunctionsEntry>(library->resolve(kZipFunctionsSymbol));
        if (!entry) {
            failure = QStringLiteral("the zip component cannot be loaded: %1").arg(library->errorString());
            delete library;
            return;
        }
        loaded = entry();
        if (!loaded)
            failure = QStringLiteral("the zip component is not this program's");
    });
    if (!loaded && error)
        *error = failure;
    return loaded;
}

} // namespace foundation
