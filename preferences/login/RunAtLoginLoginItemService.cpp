/*
 * Passes each login-item call unchanged to the manager, so the General tab depends on the small
 * interface alone.
 */
#include "preferences/login/RunAtLoginLoginItemService.h"

#include "preferences/login/VirelleRunAtLoginManager.h"

namespace preferences {

RunAtLoginLoginItemService& RunAtLoginLoginItemService::shared()
{
    // The static pointer is set once, on first use. Since the object is never deleted, references
    // to it stay valid during program exit.
    static RunAtLoginLoginItemService* service = new RunAtLoginLoginItemService(VirelleRunAtLoginManager::shared());
    return *service;
}

bool RunAtLoginLoginItemService::isLaunchAtStartup() const
{
    return m_manager.isLaunchAtStartup();
}

void RunAtLoginLoginItemService::toggleLaunchAtLoginValueWithoutHelperApp()
{
    m_manager.toggleLaunchAtLoginValueWithoutHelperApp();
}

void RunAtLoginLoginItemService::setIsEnabledForHelperApp(bool enabled, const FailedBlock& failed)
{
    m_manager.setIsEnabledForHelperApp(enabled, failed);
}

bool RunAtLoginLoginItemService::isEnabledToAutoLaunchWithHelperApp() const
{
    return m_manager.isEnabledToAutoLaunchWithHelperApp();
}

} // namespace preferences
