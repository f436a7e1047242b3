#include "platform/core/BundleModule.h"

#include <QFileInfo>
#include <QLibrary>

namespace platform {

QFunctionPointer BundleModule::entry(
    const QStringList& paths, const char* symbol, const QString& component, QString* error)
{
    QString path;
    for (const QString& candidate : paths)
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("the %1 component is not installed").arg(component);
        return nullptr;
    }
    // Never unloaded, nor is the library object freed.
    auto* library = new QLibrary(path);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer found = library->resolve(symbol);
    if (!found) {
        if (error)
            *error = QStringLiteral("the %1 component cannot be loaded: %2").arg(component, library->errorString());
        delete library;
    }
    return found;
}

} // namespace platform
