#include "preferences/login/VirelleRunAtLoginManager.h"

VirelleRunAtLoginManager& VirelleRunAtLoginManager::shared()
{
    static VirelleRunAtLoginManager* manager = new VirelleRunAtLoginManager();
    return *manager;
}

QString VirelleRunAtLoginManager::launcherAppBundleIdentifier() const
{
    return RunAtLoginManager::launcherAppBundleIdentifier();
}
