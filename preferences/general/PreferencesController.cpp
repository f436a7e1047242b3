/*
 * Ties three check boxes to their sources and keeps both sides in step. The constructor fills in
 * the services, binds titles and actions, then runs the set-up, which moves an older
 * launch-at-login choice, ticks the boxes and starts listening to the scan setting. Clicks travel
 * from a box to the model or login-item service. Ticks travel back through the set-up, the failure
 * callback or the model's change notice.
 */
#include "preferences/general/PreferencesController.h"

#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "controls/buttons/ButtonAvoidSettingSameValue.h"
#include "platform/core/UserDefaults.h"
#include "preferences/login/LoginItemService.h"
#include "preferences/settings/PreferencesModel.h"
#include "preferences/state/ShellDefaults.h"
#include "preferences/strings/AlertsStringsPaleteLocalizable.h"
#include "preferences/strings/PreferencesStringsLocalizable.h"
#include "preferences/window/PreferencesViewsFactory.h"

using namespace foundation;
using namespace controls;
using namespace styles;
using namespace alerts;

namespace preferences {

namespace {

// Gives a box its styled title and its click action. A null box is skipped, so the controller also
// works with fewer than three boxes.
void bind(ui::Button* box, const QString& title, QObject* target, std::function<void(ui::Button&)> action)
{
    if (!box)
        return;
    box->setAttributedTitle(
        PreferencesViewsFactory::styledText(title, FigmaTextStyle::caption, FigmaColor::popups_text_2));
    box->setTarget(target);
    // The action is moved into the stored closure, which keeps it alive as long as the box holds
    // it. A sender that is not a button is ignored.
    box->setAction([action = std::move(action)](QObject* sender) {
        if (auto* b = qobject_cast<ui::Button*>(sender))
            action(*b);
    });
}

} // namespace

PreferencesController::PreferencesController(ui::Button* launchAtLoginButton,
    ui::Button* showNotificationAfreFreeUpButton, ui::Button* scanDiskUsageCheckBox,
    const PreferencesServices& services)
    : m_launchAtLoginButton(launchAtLoginButton),
      m_scanDiskUsageCheckBox(scanDiskUsageCheckBox),
      m_showNotificationAfreFreeUpButton(showNotificationAfreFreeUpButton),
      m_services(services.resolved())
{
    // Binding comes before the set-up, so each box has its title and action by the time it is
    // ticked.
    bind(m_scanDiskUsageCheckBox, PreferencesStringsLocalizable::scanDiskUsageAppStartupCheckboxTitle(), this,
        [this](ui::Button& b) { scanDiskUsageChanged(b); });
    bind(m_showNotificationAfreFreeUpButton,
        PreferencesStringsLocalizable::checkboxTitleShowNotificationWhenMemoryIsCleaned(), this,
        [this](ui::Button& b) { showNotificationChanged(b); });
    bind(m_launchAtLoginButton, PreferencesStringsLocalizable::checkboxTitleLaunchAtSystemStartup(), this,
        [this](ui::Button& b) { launchAtLoginChanged(b); });
    setup();
}

PreferencesController::~PreferencesController()
{
    // Only a controller that registered itself takes itself off the list, which must happen before
    // the item could notify a destroyed listener.
    if (m_listening)
        m_services.model->scanDiskUsageAtAppStartUp()->listeners().remove(this);
}

void PreferencesController::retickLaunchAtLogin()
{
    if (m_launchAtLoginButton)
        ButtonAvoidSettingSameValue::setCheckBoxTicked(
            *m_launchAtLoginButton, m_services.loginItems->isEnabledToAutoLaunchWithHelperApp());
}

void PreferencesController::setup()
{
    platform::UserDefaults& defaults = *m_services.defaults;
    const QString olderKey = QString::fromLatin1(kOlderAutoStartKey);
    // The key's presence decides, not its value: a stored false also enters this block and is
    // removed below.
    if (defaults.object(olderKey).isValid()) {
        LoginItemService& items = *m_services.loginItems;
        // The toggle flips the present state, so it may be called only while the older entry is
        // on; otherwise it would turn it on.
        if (items.isLaunchAtStartup()) {
            items.toggleLaunchAtLoginValueWithoutHelperApp();
            QPointer<PreferencesController> self(this);
            items.setIsEnabledForHelperApp(true, [self] {
                if (self)
                    self->retickLaunchAtLogin();
            });
        }
        // Removing the key makes the move a one-time step: the next set-up finds no valid object
        // and goes straight to ticking the boxes.
        defaults.removeObject(olderKey);
        defaults.synchronize();
    }
    // Ticking follows the move, so the box shows the state the move left behind.
    retickLaunchAtLogin();
    updateShowNotificationBox();
    if (m_scanDiskUsageCheckBox)
        ButtonAvoidSettingSameValue::setCheckBoxTicked(
            *m_scanDiskUsageCheckBox, m_services.model->scanDiskUsageAtAppStartUp()->value());
    // The set-up is public and may run again; the flag keeps the controller from being added as a
    // listener twice.
    if (!m_listening) {
        m_services.model->scanDiskUsageAtAppStartUp()->listeners().add(this, this);
        m_listening = true;
    }
}

void PreferencesController::launchAtLoginChanged(ui::Button& box)
{
    const bool ticked = ButtonAvoidSettingSameValue::checkBoxTicked(box);
    QPointer<PreferencesController> self(this);
    // The callback holds its own copy of the presenter, so showing the alert does not need the
    // controller. The guarded pointer is tested only after the alert returns, as the controller
    // may be gone by then.
    const PreferencesServices::AlertPresenter showAlert = m_services.showAlert;
    m_services.loginItems->setIsEnabledForHelperApp(ticked, [self, ticked, showAlert] {
        showAlert(AlertsStringsPaleteLocalizable::prefLaunchAtLoginMText(),
            ticked ? AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledYesI()
                   : AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledNoI(),
            ZTCustomAlertWindowLocalizable::okButtonTitle());
        // The box shows what the login item really is, not what was clicked.
        if (self)
            self->retickLaunchAtLogin();
    });
    // The user has made the choice the prompt after a free-up would offer.
    ShellDefaults(m_services.defaults).setShowAutostartPopupAfterPurge(false);
}

void PreferencesController::scanDiskUsageChanged(ui::Button& box)
{
    m_services.model->scanDiskUsageAtAppStartUp()->setValue(ButtonAvoidSettingSameValue::checkBoxTicked(box));
}

void PreferencesController::showNotificationChanged(ui::Button& box)
{
    m_services.model->showNotificationAfreFreeUp()->setValue(ButtonAvoidSettingSameValue::checkBoxTicked(box));
}

// The controller does not listen to this setting, so a change made elsewhere shows only when this
// method or the set-up runs.
void PreferencesController::updateShowNotificationBox()
{
    if (m_showNotificationAfreFreeUpButton)
        ButtonAvoidSettingSameValue::setCheckBoxTicked(
            *m_showNotificationAfreFreeUpButton, m_services.model->showNotificationAfreFreeUp()->value());
}

// Items are matched by key, and changes of other items are ignored.
void PreferencesController::preferenceItemValueChanged(PreferenceItemBase& item)
{
    if (item.key() == m_services.model->scanDiskUsageAtAppStartUp()->key() && m_scanDiskUsageCheckBox)
        ButtonAvoidSettingSameValue::setCheckBoxTicked(
            *m_scanDiskUsageCheckBox, m_services.model->scanDiskUsageAtAppStartUp()->value());
}

} // namespace preferences
