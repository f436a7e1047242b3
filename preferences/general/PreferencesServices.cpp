/*
 * Completes a set of services by putting the application's own object wherever a member is empty,
 * so callers may supply only what they want replaced.
 */
#include "preferences/general/PreferencesServices.h"

#include "alerts/alert/ZTAlert.h"
#include "platform/core/UserDefaults.h"
#include "preferences/login/RunAtLoginLoginItemService.h"
#include "preferences/settings/PreferencesModel.h"

using namespace alerts;

namespace preferences {

PreferencesServices PreferencesServices::resolved() const
{
    PreferencesServices s = *this;
    if (!s.model)
        s.model = &PreferencesModel::shared();
    if (!s.loginItems)
        s.loginItems = &RunAtLoginLoginItemService::shared();
    if (!s.defaults)
        s.defaults = &platform::UserDefaults::standard();
    if (!s.showAlert) {
        s.showAlert = [](const QString& message, const QString& informative, const QString& button) {
            auto alert = ZTAlert::make();
            alert->setMessageText(message);
            alert->setInformativeText(informative);
            alert->addButtonWithTitle(button);
            alert->runModal();
        };
    }
    return s;
}

} // namespace preferences
