/*
 * Gives the application the rename feature with autorename switched on and the parts filled in:
 * the pkexec renamer, the alert presenter and the standard user defaults.
 */
#include "windows/rename/AppBundleRenameService.h"

#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Window.h"
#include "windows/rename/AppBundlePrivilegedRenamer.h"
#include "windows/rename/AppBundleRenameCoordinator.h"
#include "windows/rename/AppBundleRenameOfferUserDefaults.h"
#include "windows/rename/AppBundleRenameZTAlertPresenter.h"

bool AppBundleRenameService::relaunchIfRenamed()
{
    return AppBundleRenameCoordinator::relaunchIfRenamedWithEnableAutorename(true);
}

void AppBundleRenameService::presentOfferIfNeededIn(
    ui::Window* window, std::function<void()> willRelaunch, std::function<void()> relaunchFailed)
{
    // An alert on a hidden window would go unseen, so the offer is dropped for this call; nothing
    // here tries again later.
    if (!window || !window->isVisible())
        return;
    AppBundleRenameCoordinator::presentOfferIfNeeded(window, true, std::make_shared<AppBundlePrivilegedRenamer>(),
        std::make_shared<AppBundleRenameZTAlertPresenter>(),
        std::make_shared<AppBundleRenameOfferUserDefaults>(platform::UserDefaults::standard()), std::move(willRelaunch),
        std::move(relaunchFailed));
}
