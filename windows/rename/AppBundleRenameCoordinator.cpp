/*
 * Wires the rename classes to the main bundle for two entry points: a direct rename with relaunch,
 * and an offer on a window.
 */
#include "windows/rename/AppBundleRenameCoordinator.h"

#include "platform/core/Bundle.h"
#include "windows/rename/AppBundleNameNormalizer.h"
#include "windows/rename/AppBundleRenameOffer.h"

namespace windows {

bool AppBundleRenameCoordinator::relaunchIfRenamedWithEnableAutorename(bool enableAutorename)
{
    // No privileged renamer is passed, as this route renames with the user's own rights.
    AppBundleNameNormalizer normalizer(platform::Bundle::main(), enableAutorename);
    return normalizer.relaunchIfRenamed();
}

void AppBundleRenameCoordinator::presentOfferIfNeeded(ui::Window* window, bool enableAutorename,
    std::shared_ptr<AppBundlePrivilegedRenaming> privilegedRenamer,
    std::shared_ptr<AppBundleRenameAlertPresenting> alertPresenter,
    std::shared_ptr<AppBundleRenameOfferSettings> settings, std::function<void()> willRelaunch,
    std::function<void()> relaunchFailed)
{
    if (!window)
        return;
    auto normalizer = std::make_shared<AppBundleNameNormalizer>(
        platform::Bundle::main(), enableAutorename, std::move(privilegedRenamer));
    // The offer is held here by a local pointer; after this call, the copies captured by its own
    // callbacks keep it alive.
    auto offer = std::make_shared<AppBundleRenameOffer>(
        normalizer, std::move(settings), std::move(alertPresenter), std::move(willRelaunch), std::move(relaunchFailed));
    offer->presentIfNeeded(window);
}

} // namespace windows
