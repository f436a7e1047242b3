#pragma once

#include <QString>

namespace foundation {

struct ZipFunctions;

// Loads the bundle's zip module once, on first use, and keeps it for the process.
class ZipLibrary {
public:
    // None when the module is missing or is not this program's; `error` then says why.
    static const ZipFunctions* functions(QString* error = nullptr);
    // Where the module is looked for: Contents/PlugIns of the main bundle.
    static QString modulePath();
    static constexpr char kModuleFileName[] = "libVirelleZip.so";
};

} // namespace foundation
