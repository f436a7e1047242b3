#pragma once

#include "platform/core/Bundle.h"

#include <QStringList>

namespace app {

// The main-menu localizer's resource bundle "ZTLocalizedMenu_ZTLocalizedMenu.bundle", looked for
// in the main bundle's resources folder, the resources folder of the bundle that holds this code
// (the main bundle: the code is linked in), then the main bundle's own folder.
class LocalizedMenuBundle {
public:
    LocalizedMenuBundle() = delete;

    static QString bundleName() { return QStringLiteral("ZTLocalizedMenu_ZTLocalizedMenu"); }
    // Found once and kept. When no copy exists the failure is logged and the bundle is invalid,
    // so the menu keeps its development-language titles rather than the program ending.
    static const platform::Bundle& module();
    static platform::Bundle locate(const platform::Bundle& mainBundle);
};

} // namespace app
