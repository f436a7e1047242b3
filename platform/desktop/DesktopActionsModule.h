#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class DesktopActions;

// Loads the bundle's desktop module once, on first use, and keeps it for the process.
class DesktopActionsModule {
public:
    // None when the module is missing or is not this program's; `error` then says why.
    static const DesktopActions* actions(QString* error = nullptr);
    // Where the module is looked for: Contents/PlugIns of the main bundle, and for a program
    // inside another bundle's Contents/Library (the login launcher) that bundle's.
    static QStringList modulePaths();
    static constexpr char kModuleFileName[] = "libVirelleDesktop.so";
};

} // namespace platform
