#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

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

    // The table of functions a module's entry (`const T* entry()`) gives, loaded on the first call
    // and kept; later calls, from any thread, wait for that one. None with the reason in `error`,
    // also "the <component> component is not this program's" when the entry gives nothing. One
    // module per table type.
    template <typename T>
    static const T* table(QStringList (*paths)(), const char* symbol, const QString& component,
        QString* error = nullptr)
    {
        static std::once_flag once;
        static const T* loaded = nullptr;
        static QString failure;
        std::call_once(once, [&] {
            using Entry = const T* (*)();
            if (const auto found = reinterpret_cast<Entry>(entry(paths(), symbol, component, &failure))) {
                loaded = found();
                if (!loaded)
                    failure = QStringLiteral("the %1 component is not this program's").arg(component);
            }
        });
        if (!loaded && error)
            *error = failure;
        return loaded;
    }
};

} // namespace platform
