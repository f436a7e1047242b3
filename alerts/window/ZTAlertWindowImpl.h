/*
 * Declares the older alert window as both a window controller and a ZTAlertWindow. A caller stores
 * a configuration with setConfig and shows it with applyConfig; the plain button actions are just
 * stored and read at the press, while the check box and link setters also lay the window out
 * again. Frames come from named constants kept in a map, which can be read back by name.
 */
#pragma once

#include <QPointer>

#include <map>
#include <memory>

#include "alerts/window/AlertWindowConfig.h"
#include "alerts/window/ZTAlertWindow.h"
#include "alerts/window/ZTAlertsControllerDelegate.h"
#include "controls/buttons/CustomButton.h"
#include "controls/buttons/HoverCustomButton.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"

namespace alerts {

// The module's earlier alert window: icon, title, text, up to three buttons, a check box and a
// read-more link, from one AlertWindowConfig, in one of four fixed sizes. Each press goes to its
// callbacks and to a weak controller; no press closes the window. Main thread only.
class ZTAlertWindowImpl : public ui::WindowController, public ZTAlertWindow {
    Q_OBJECT
public:
    // resolveLayoutSize picks one of these from the configuration, the check box callback and the
    // link state; the order of its tests decides when more than one fits.
    enum class AlertWindowLayoutSize { standard, withOneActionButton, withCheckbox, withReadMoreLink };
    struct LayoutConstraint {
        double constant = 0;
    };

    static QString nibName() { return QStringLiteral("AlertWindowLayout2"); }
    // Has to run before loadNib; the constructor sees to that, so callers need not.
    static void registerNib();

    explicit ZTAlertWindowImpl(QObject* parent = nullptr);
    ~ZTAlertWindowImpl() override;

    // --- ZTAlertWindow -----------------------------------------------------------------------
    ui::Window* window() override { return ui::WindowController::window(); }
    const Action& firstButtonAction() const override { return m_firstButtonAction; }
    void setFirstButtonAction(Action action) override { m_firstButtonAction = std::move(action); }
    const Action& secondButtonAction() const override { return m_secondButtonAction; }
    void setSecondButtonAction(Action action) override { m_secondButtonAction = std::move(action); }
    const Action& escAction() const override { return m_escAction; }
    void setEscAction(Action action) override { m_escAction = std::move(action); }
    const std::function<void(bool)>& checkboxActionWithUserDesision() const override
    {
        return m_checkboxActionWithUserDesision;
    }
    void setCheckboxActionWithUserDesision(std::function<void(bool)> action) override;
    void setReadMoreButton(std::optional<QString> title, Action action) override;

    // --- the rest ----------------------------------------------------------------------------
    const AlertWindowConfig& config() const { return m_config; }
    // Stores only. The views keep showing the earlier configuration until applyConfig runs.
    void setConfig(AlertWindowConfig config) { m_config = std::move(config); }
    const Action& thirdButtonAction() const { return m_thirdButtonAction; }
    void setThirdButtonAction(Action action) { m_thirdButtonAction = std::move(action); }
    const Action& infoButtonAction() const { return m_infoButtonAction; }
    std::weak_ptr<ZTAlertsControllerDelegate> controller() const { return m_controller; }
    // The window does not keep the controller alive; once it is gone, presses still reach the
    // button actions.
    void setController(std::weak_ptr<ZTAlertsControllerDelegate> controller) { m_controller = std::move(controller); }
    bool isReadMoreButtonPresent() const { return m_isReadMoreButtonPresent; }
    bool closeByPressingEnter() const { return m_closeByPressingEnter; }
    AlertWindowLayoutSize layoutSize() const { return m_layoutSize; }

    void applyConfig();
    // Sets visibility, look and titles but no frames; applyLayoutSize has to follow, as it does in
    // applyConfig.
    void configureButtons(const std::map<AlertWindowButtonType, AlertWindowButtonConfig>& buttons);
    AlertWindowLayoutSize resolveLayoutSize() const;
    void applyLayoutSize();
    ui::Size windowSize() const;
    // Null for a name that is not in the map. The pointer leads into the map, whose entries do not
    // move when others are added.
    const LayoutConstraint* constraint(const QString& name) const;

    // Button actions, as the layout connects them.
    void okButtonPressed();
    void cancelButtonPressed();
    void thirdButtonPressed();
    void escPressed();
    void readMoreButtonSelector();

    ui::TextField* alertTitleField() const { return m_alertTitleField; }
    ui::TextField* alertSubtitleField() const { return m_alertSubtitleField; }
    controls::HoverCustomButton* firstButton() const { return m_firstButton; }
    controls::HoverCustomButton* secondButton() const { return m_secondButton; }
    controls::HoverCustomButton* thirdButton() const { return m_thirdButton; }
    ui::Button* checkboxButton() const { return m_checkboxButton; }
    ui::Button* escButton() const { return m_escButton; }
    ui::ImageView* alertIcon() const { return m_alertIcon; }
    controls::CustomButton* readMoreButton() const { return m_readMoreButton; }
    ui::View* backgroundContainerView() const { return m_backgroundContainerView; }
    ui::View* backgroundView() const { return m_backgroundView; }

private:
    void build(std::vector<QObject*>& topLevelObjects);
    void setBackgroundView(ui::View* view);
    // decision is what a ticked check box's callback is told; reportsCheckbox false leaves that
    // callback out.
    void pressed(bool decision, const Action& action, bool reportsCheckbox);
    void layoutViews();
    // Creates a missing entry with constant 0, so a misspelt name gives a silent new entry and not
    // an error.
    LayoutConstraint& c(const char* name) { return m_constraints[QString::fromLatin1(name)]; }

    // The views sit in the window's view tree; these pointers turn null when a view is destroyed,
    // which is why the code tests them before use.
    QPointer<ui::TextField> m_alertTitleField;
    QPointer<ui::TextField> m_alertSubtitleField;
    QPointer<controls::HoverCustomButton> m_firstButton;
    QPointer<controls::HoverCustomButton> m_secondButton;
    QPointer<controls::HoverCustomButton> m_thirdButton;
    QPointer<ui::Button> m_checkboxButton;
    QPointer<ui::Button> m_escButton;
    QPointer<ui::ImageView> m_alertIcon;
    QPointer<controls::CustomButton> m_readMoreButton;
    QPointer<ui::View> m_backgroundContainerView;
    QPointer<ui::View> m_backgroundView;
    std::map<QString, LayoutConstraint> m_constraints;

    bool m_closeByPressingEnter = false;
    std::weak_ptr<ZTAlertsControllerDelegate> m_controller;
    bool m_isReadMoreButtonPresent = false;
    // Read again by later layout passes, for the text, the buttons and the check box, so replacing
    // it without applyConfig mixes old views with new sizes.
    AlertWindowConfig m_config;
    Action m_firstButtonAction;
    Action m_secondButtonAction;
    Action m_thirdButtonAction;
    Action m_infoButtonAction;
    Action m_escAction;
    std::function<void(bool)> m_checkboxActionWithUserDesision;
    AlertWindowLayoutSize m_layoutSize = AlertWindowLayoutSize::standard;
};

} // namespace alerts
