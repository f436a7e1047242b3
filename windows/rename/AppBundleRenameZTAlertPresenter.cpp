/*
 * Fills an alert with the texts of the configuration, shows it as a sheet on the window and
 * translates the way it ended into a rename flag and a suppress flag. The call itself returns no
 * answer; the completion receives both flags once the sheet's handler runs.
 */
#include "windows/rename/AppBundleRenameZTAlertPresenter.h"

#include "alerts/alert/ZTAlert.h"
#include "platform/ui/controls/Button.h"

using namespace alerts;

namespace windows {

void AppBundleRenameZTAlertPresenter::present(const AppBundleRenameAlertConfiguration& configuration,
    ui::Window* window, std::function<void(const AppBundleRenameAlertResponse&)> completion)
{
    auto alert = ZTAlert::make();
    alert->setMessageText(configuration.title);
    alert->setInformativeText(configuration.message);
    alert->addButtonWithTitle(configuration.renameButtonTitle);
    alert->addButtonWithTitle(configuration.laterButtonTitle);
    alert->setShowsSuppressionButton(true);
    if (ui::Button* box = alert->suppressionButton())
        box->setTitle(configuration.suppressionTitle);
    // The handler keeps the alert alive until the sheet ends.
    alert->beginSheetModalForWindow(window, [alert, completion](int response) {
        AppBundleRenameAlertResponse answer;
        // Every response other than 1000 leaves rename false.
        answer.rename = response == 1000;
        const ui::Button* box = alert->suppressionButton();
        // The box is read whichever button ended the sheet, so declining can still suppress;
        // without a box the flag is false.
        answer.suppress = box && box->state() == ui::ControlStateValue::On;
        completion(answer);
    });
}

} // namespace windows
