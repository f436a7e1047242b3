#pragma once

#include "preferences/login/LoginItemService.h"

namespace preferences {

class RunAtLoginManager;

// The login-item service over a launch-at-login manager (the application's by default).
class RunAtLoginLoginItemService final : public LoginItemService {
public:
    explicit RunAtLoginLoginItemService(RunAtLoginManager& manager) : m_manager(manager) {}
    // Over VirelleRunAtLoginManager::shared(); never freed.
    static RunAtLoginLoginItemService& shared();

    bool isLaunchAtStartup() const override;
    void toggleLaunchAtLoginValueWithoutHelperApp() override;
    void setIsEnabledForHelperApp(bool enabled, const FailedBlock& failed) override;
    bool isEnabledToAutoLaunchWithHelperApp() const override;

private:
    RunAtLoginManager& m_manager;
};

} // namespace preferences
