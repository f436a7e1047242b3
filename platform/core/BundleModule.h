#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {

// A module of the bundle (a library under Contents/PlugIns) that the program loads on its first
// use, so what only it needs is not loaded at start. A module is never unloaded: what its entry
// returns lives as long as the process.
class BundleModule {
public:
    // The entry function `symbol` of the first of `paths` that exists, or none with the reason in
    // `error`: "the <component> component is not installed" or "… cannot be loaded: <why>".
    static QFunctionPointer entry(const QStringList& paths, const char* symbol, const QString& component,
        QString* error = nullptr);
};

} // namespace platform
