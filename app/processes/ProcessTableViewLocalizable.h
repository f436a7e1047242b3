#pragma once

#include <QString>

namespace app {

// Texts of the process table (table "ProcessTableViewLocalizable").
class ProcessTableViewLocalizable {
public:
    ProcessTableViewLocalizable() = delete;
    static QString unknownAppName();
    static QString activateMenuItemTitle();
    static QString quitMenuItemTitle();
    static QString forceQuitMenuItemTitle();
};

} // namespace app
