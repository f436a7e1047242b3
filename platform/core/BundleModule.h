#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

class QLibrary;

namespace platform {

// A module of the bundle (a library under Contents/PlugIns) that the program loads on its first
// use, so what only it needs is not loaded at start. A module is never unloaded: what its entry
// returns lives as long as the process.
class BundleModule {
public:
    // Loads the library at `path` only when it and its folder belong to root or this user and
    // neither may be written by group or others. The file checked is the file loaded: opened
    // without following a link, checked on its descriptor, loaded through /proc/self/fd (so a
    // module finds its own dependencies by name, not through $ORIGIN). Stays loaded, never freed;
    // none with the reason in `error`.
    static QLibrary* load(const QString& path, QString* error = nullptr);

    // The entry function `symbol` of the first of `paths` that exists, or none with the reason in
    // `error`: "the <component> component is not installed" or "… cannot be loaded: <why>". Loaded
    // as load() does.
    static QFunctionPointer entry(
        const QStringList& paths, const char* symbol, const QString& component, QString* error = nullptr);

    // The table of functions a module's entry (`const T* entry()`) gives, loaded on the first call
    // and kept; later calls, from any thread, wait for that one. None with the reason in `error`,
    // also "the <component> component is not this program's" when the entry gives nothing. One
    // module per table type.
    template <typename T>
    static const T* table(
        QStringList (*paths)(), const char* symbol, const QString& component, QString* error = nullptr)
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
