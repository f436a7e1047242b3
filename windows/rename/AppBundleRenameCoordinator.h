/*
 * Declares the two static entry points to the main bundle's rename, one that renames at once and
 * one that asks on a window first.
 */
#pragma once

#include <functional>
#include <memory>

namespace ui {
class Window;
}

namespace windows {

class AppBundleRenameAlertPresenting;
class AppBundleRenameOfferSettings;
class AppBundlePrivilegedRenaming;

class AppBundleRenameCoordinator {
public:
    static bool relaunchIfRenamedWithEnableAutorename(bool enableAutorename);
    // Does nothing for a null window; both callbacks may be left empty.
    static void presentOfferIfNeeded(ui::Window* window, bool enableAutorename,
        std::shared_ptr<AppBundlePrivilegedRenaming> privilegedRenamer,
        std::shared_ptr<AppBundleRenameAlertPresenting> alertPresenter,
        std::shared_ptr<AppBundleRenameOfferSettings> settings, std::function<void()> willRelaunch = {},
        std::function<void()> relaunchFailed = {});
};

} // namespace windows
