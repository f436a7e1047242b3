#pragma once

#include <functional>

namespace preferences {

// What the General tab needs of launch at login: the launcher's login item and the older entry
// of the application itself (only read and removed, to move an older choice over).
class LoginItemService {
public:
    using FailedBlock = std::function<void()>;
    virtual ~LoginItemService() = default;

    virtual bool isLaunchAtStartup() const = 0;
    virtual void toggleLaunchAtLoginValueWithoutHelperApp() = 0;
    // `failed` runs when the item could not be changed.
    virtual void setIsEnabledForHelperApp(bool enabled, const FailedBlock& failed) = 0;
    virtual bool isEnabledToAutoLaunchWithHelperApp() const = 0;
};

} // namespace preferences
