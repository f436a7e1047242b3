#pragma once

#include <QObject>
#include <QPointer>

#include "foundation/settings/PreferenceItemListener.h"
#include "platform/ui/controls/Button.h"
#include "preferences/general/PreferencesServices.h"

namespace preferences {

// Binds the General tab's three check boxes: launch at login (through the login-item service),
// the disk-usage scan at start-up and the notification after a free-up. Setting up also moves a
// launch-at-login choice of older versions ("AutoStart") to the launcher's login item, once.
class PreferencesController : public QObject, public foundation::PreferenceItemListener {
    Q_OBJECT
public:
    static constexpr const char* kOlderAutoStartKey = "AutoStart";

    PreferencesController(ui::Button* launchAtLoginButton, ui::Button* showNotificationAfreFreeUpButton,
        ui::Button* scanDiskUsageCheckBox, const PreferencesServices& services = {});
    ~PreferencesController() override;

    void setup();
    void launchAtLoginChanged(ui::Button& box);
    void scanDiskUsageChanged(ui::Button& box);
    void showNotificationChanged(ui::Button& box);
    void updateShowNotificationBox();

    void preferenceItemValueChanged(foundation::PreferenceItemBase& item) override;
    void preferenceItemValueChangeRejected(foundation::PreferenceItemBase&) override {}

private:
    void retickLaunchAtLogin();

    QPointer<ui::Button> m_launchAtLoginButton;
    QPointer<ui::Button> m_scanDiskUsageCheckBox;
    QPointer<ui::Button> m_showNotificationAfreFreeUpButton;
    PreferencesServices m_services;
    bool m_listening = false;
};

} // namespace preferences
