#pragma once

#include <functional>
#include <memory>

class AppBundleRenameAlertPresenting;
class AppBundleRenameOfferSettings;
class AppBundlePrivilegedRenaming;

namespace ui {
class Window;
}

class AppBundleRenameCoordinator {
public:
    static bool relaunchIfRenamedWithEnableAutorename(bool enableAutorename);
    static void presentOfferIfNeeded(ui::Window* window, bool enableAutorename,
        std::shared_ptr<AppBundlePrivilegedRenaming> privilegedRenamer,
        std::shared_ptr<AppBundleRenameAlertPresenting> alertPresenter,
        std::shared_ptr<AppBundleRenameOfferSettings> settings, std::function<void()> willRelaunch = {});
};
