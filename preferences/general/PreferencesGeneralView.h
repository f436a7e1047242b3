#pragma once

#include <QPointer>
#include <QStringList>

#include <memory>

#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/View.h"
#include "preferences/general/PreferencesServices.h"
#include "preferences/window/PreferencesViewProtocol.h"

#include "controls/buttons/ZTCheckBox.h"
#include "controls/views/ColoredView.h"
#include "preferences/controls/ZTPopupButton.h"

namespace controls {
class ColoredView;
class ZTCheckBox;
} // namespace controls

namespace preferences {

class PreferencesController;
class ZTPopupButton;

// The General tab: launch at login, the disk-usage scan at start-up, the notification after a
// free-up, and the menu-bar title mode. Each set-up builds a fresh controller, which reads the
// boxes from their sources again.
class PreferencesGeneralView : public ui::View, public PreferencesViewProtocol {
    Q_OBJECT
public:
    explicit PreferencesGeneralView(
        const PreferencesServices& services = {}, const ui::Rect& frame = ui::Rect(0, 0, 620, 430));
    ~PreferencesGeneralView() override;

    bool isFlipped() const override { return true; }
    void layout() override;

    controls::ZTCheckBox* firstCheckboxButton() const { return m_firstCheckboxButton; }
    controls::ZTCheckBox* secondCheckboxButton() const { return m_secondCheckboxButton; }
    controls::ZTCheckBox* thirdCheckboxButton() const { return m_thirdCheckboxButton; }
    ZTPopupButton* titleSwitchPopUpButton() const { return m_titleSwitchPopUpButton; }
    ui::TextField* switchTitleTextField() const { return m_switchTitleTextField; }
    PreferencesController* controller() const { return m_controller.get(); }
    const QStringList& titleSwitchTitles() const { return m_titleSwitchTitles; }

    void loadDefaultInformation() override { setUpController(); }
    void updateData() override { setUpController(); }
    void setUpController();
    // The popup's action: an index within the titles becomes the title mode.
    void titleSwitchChanged();

private:
    void awakeFromNib();

    PreferencesServices m_services;
    QPointer<controls::ZTCheckBox> m_firstCheckboxButton;
    QPointer<controls::ZTCheckBox> m_secondCheckboxButton;
    QPointer<controls::ZTCheckBox> m_thirdCheckboxButton;
    QPointer<controls::ColoredView> m_separatorView;
    QPointer<ZTPopupButton> m_titleSwitchPopUpButton;
    QPointer<ui::TextField> m_switchTitleTextField;
    std::unique_ptr<PreferencesController> m_controller;
    QStringList m_titleSwitchTitles;
};

} // namespace preferences
