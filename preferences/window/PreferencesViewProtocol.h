#pragma once

#include "windows/preferencesshell/PreferencesViewProtocol.h"

namespace preferences {

// What every tab view of the preferences window answers. It is also the common shell's protocol,
// so a tab view handed to that shell gets the same two calls.
class PreferencesViewProtocol : public windows::PreferencesViewProtocol {
public:
    // Once, when the window has loaded.
    void loadDefaultInformation() override = 0;
    // Each time the tab is shown.
    void updateData() override = 0;
    // The common shell asks this of its tab controllers only, never of a tab view.
    bool isHeightResizable() const override { return false; }
};

} // namespace preferences
