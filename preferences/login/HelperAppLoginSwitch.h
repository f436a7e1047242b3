#pragma once

#include <functional>

namespace preferences {

// Turns the launcher login item on or off; what the settings model needs of launch at login.
class HelperAppLoginSwitch {
public:
    using FailedBlock = std::function<void()>;
    virtual ~HelperAppLoginSwitch() = default;
    // `failed` runs before the call returns when the item could not be changed.
    virtual void setIsEnabledForHelperApp(bool enabled, const FailedBlock& failed) = 0;
};

} // namespace preferences
