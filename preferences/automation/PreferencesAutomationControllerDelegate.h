#pragma once

namespace preferences {

// Told when automatic free-up was switched on or off.
class PreferencesAutomationControllerDelegate {
public:
    virtual ~PreferencesAutomationControllerDelegate() = default;
    virtual void autoFreeStateDidChange() = 0;
};

} // namespace preferences
