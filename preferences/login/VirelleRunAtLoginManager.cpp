/*
 * Provides one process-wide launch-at-login manager, built on the first shared() call, and takes
 * the launcher's bundle identifier unchanged from the base class.
 */
#include "preferences/login/VirelleRunAtLoginManager.h"

namespace preferences {

VirelleRunAtLoginManager& VirelleRunAtLoginManager::shared()
{
    static VirelleRunAtLoginManager* manager = new VirelleRunAtLoginManager();
    return *manager;
}

QString VirelleRunAtLoginManager::launcherAppBundleIdentifier() const
{
    return RunAtLoginManager::launcherAppBundleIdentifier();
}

} // namespace preferences
