#pragma once

#include "preferences/login/RunAtLoginManager.h"

namespace preferences {

// The application's launch-at-login manager; every caller reaches it through shared().
class VirelleRunAtLoginManager final : public RunAtLoginManager {
public:
    using RunAtLoginManager::RunAtLoginManager;

    // Made on first use (safe against concurrent first calls), never freed.
    static VirelleRunAtLoginManager& shared();

    QString launcherAppBundleIdentifier() const override;
};

} // namespace preferences
