#pragma once

namespace preferences {

// What every tab view of the preferences window answers.
class PreferencesViewProtocol {
public:
    virtual ~PreferencesViewProtocol() = default;
    // Once, when the window has loaded.
    virtual void loadDefaultInformation() = 0;
    // Each time the tab is shown.
    virtual void updateData() = 0;
};

} // namespace preferences
