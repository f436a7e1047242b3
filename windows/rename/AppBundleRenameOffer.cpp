/*
 * Runs the offer from the check to the restart: it asks the renamer for a target, queues the
 * alert, records a suppression, and on consent renames, relaunches and quits. The callbacks
 * capture a shared pointer to the offer, so the object must be owned by a shared_ptr and stays
 * alive while one of them is held.
 */
#include "windows/rename/AppBundleRenameOffer.h"

#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Window.h"
#include "windows/rename/AppBundleRenameAlertPresenting.h"
#include "windows/rename/AppBundleRenameLocalizable.h"
#include "windows/rename/AppBundleRenameOfferSettings.h"
#include "windows/rename/AppBundleRenaming.h"

#include <QFileInfo>

namespace windows {

AppBundleRenameOffer::AppBundleRenameOffer(std::shared_ptr<AppBundleRenaming> renamer,
    std::shared_ptr<AppBundleRenameOfferSettings> settings,
    std::shared_ptr<AppBundleRenameAlertPresenting> alertPresenter, std::function<void()> willRelaunch,
    std::function<void()> relaunchFailed)
    : m_renamer(std::move(renamer)),
      m_settings(std::move(settings)),
      m_alertPresenter(std::move(alertPresenter)),
      m_willRelaunch(std::move(willRelaunch)),
      m_relaunchFailed(std::move(relaunchFailed))
{
}

// The name carries its version, as in "Virelle 5" from "Virelle 5.app", so a suppression for 5
// does not silence the offer for 6.
QString AppBundleRenameOffer::offerName(const QUrl& target)
{
    return QFileInfo(target.toLocalFile()).completeBaseName();
}

void AppBundleRenameOffer::presentIfNeeded(ui::Window* window)
{
    const auto target = m_renamer->offerTargetURL();
    if (!target)
        return;
    if (m_settings->isSuppressed(offerName(*target)))
        return;
    auto self = shared_from_this();
    // QPointer turns null when the window is destroyed, so the queued block can tell; a raw
    // pointer would dangle.
    QPointer<ui::Window> guard(window);
    const QUrl copy = *target;
    platform::dispatch::Queue& queue = m_queue ? *m_queue : platform::dispatch::main();
    queue.async([self, guard, copy] {
        // A window closed meanwhile gets no sheet.
        if (!guard)
            return;
        self->m_alertPresenter->present(self->makeAlertConfiguration(copy), guard.data(),
            [self, copy](const AppBundleRenameAlertResponse& response) { self->handleResponse(response, copy); });
    });
}

AppBundleRenameAlertConfiguration AppBundleRenameOffer::makeAlertConfiguration(const QUrl& target) const
{
    const QString shown = QFileInfo(m_renamer->bundleURL().toLocalFile()).completeBaseName();
    // The display name can be missing, and then the target's file name without its suffix stands
    // in.
    const QString display = m_renamer->localizedDisplayName().value_or(offerName(target));
    return AppBundleRenameAlertConfiguration{AppBundleRenameLocalizable::alertTitle(),
        AppBundleRenameLocalizable::alertMessageWithShownName(shown, display),
        AppBundleRenameLocalizable::renameButtonTitle(), AppBundleRenameLocalizable::laterButtonTitle(),
        AppBundleRenameLocalizable::suppressionCheckboxTitle()};
}

void AppBundleRenameOffer::handleResponse(const AppBundleRenameAlertResponse& response, const QUrl& target)
{
    // The suppression is stored whichever button was chosen, and before the rename can lead to the
    // end of the process.
    if (response.suppress)
        m_settings->setSuppressed(offerName(target));
    if (!response.rename)
        return;
    auto self = shared_from_this();
    m_renamer->rename(target, [self, target](bool renamed) {
        if (!renamed)
            return;
        // Before the start: the new copy must find the single-copy claim free.
        if (self->m_willRelaunch)
            self->m_willRelaunch();
        // The file keeps its new name when the start fails; relaunchFailed lets the caller take
        // back what willRelaunch gave up.
        if (!self->m_renamer->relaunch(target)) {
            qWarning("AppBundleRenameOffer: the renamed copy did not start; this one keeps running");
            if (self->m_relaunchFailed)
                self->m_relaunchFailed();
            return;
        }
        // Quitting comes after the new copy was started, so a failed start does not leave the user
        // without the app.
        if (self->m_terminate)
            self->m_terminate();
        else if (ui::Application::exists())
            ui::Application::shared().terminate(nullptr);
    });
}

} // namespace windows
