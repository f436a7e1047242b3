#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "alerts/alert/ZTCustomAlertWindow.h"
#include "alerts/cells/ZTCustomAlertSuppressionButton.h"
#include "alerts/styles/ZTCustomAlertWindowConfig.h"
#include "alerts/window/TouchBarButton.h"
#include "alerts/window/ZTCustomAlertIconLayoutConfig.h"
#include "alerts/window/ZTCustomAlertWindowLayoutType.h"
#include "controls/buttons/HoverCustomButton.h"
#include "platform/ui/app/TouchBar.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"

namespace ui {
class Button;
class Event;
class EventMonitor;
class ImageView;
class TextField;
class View;
} // namespace ui

namespace controls {
class CustomButton;
class HoverCustomButton;
} // namespace controls

namespace alerts {

class ZTCustomAlertSuppressionButton;

// The window controller of the application's alert: a message, an informative text, an icon,
// three response buttons, a link button in one of two places, a suppression check box and two
// invisible buttons for Escape and Return, laid out by named constraints on a window of fixed
// size. Titles follow the modifier keys while the window is open. Main thread only.
class ZTCustomAlertWindowImpl : public ui::WindowController, public ZTCustomAlertWindow {
    Q_OBJECT
public:
    // A named layout constant; the layout reads it, and an inactive one takes no part.
    struct LayoutConstraint {
        double constant = 0;
        bool active = true;
    };

    static constexpr double kHeight = 182;
    static constexpr double kDefaultWidth = 591;
    static QString nibName() { return QStringLiteral("ZTCustomAlertWindowLayout"); }
    static void registerNib();

    explicit ZTCustomAlertWindowImpl(QObject* parent = nullptr);
    ~ZTCustomAlertWindowImpl() override;

    // --- ZTCustomAlertWindow -----------------------------------------------------------------
    ui::Window* window() override { return ui::WindowController::window(); }
    ZTCustomAlertSuppressionButton* suppressionButton() const override { return m_suppressionButton; }
    bool showsSuppressionButton() const override { return m_showsSuppressionButton; }
    void setShowsSuppressionButton(bool on) override;
    std::optional<QString> linkButtonTitle() const override { return m_linkButtonTitle; }
    void setLinkButtonTitle(std::optional<QString> title) override;
    std::function<void()> linkButtonAction() const override { return m_linkButtonAction; }
    void setLinkButtonAction(std::function<void()> action) override { m_linkButtonAction = std::move(action); }
    void apply(const ZTCustomAlertWindowConfig& config) override;
    void applyContent(const QString& messageText, const QString& informativeText,
        const std::vector<ZTAlertButton>& buttons, Response mainButton) override;
    void applyContent(const QString& messageText, const ui::AttributedString& attributedInformativeText,
        const std::vector<ZTAlertButton>& buttons, Response mainButton) override;
    Completion completion() const override { return m_completion; }
    void setCompletion(Completion completion) override { m_completion = std::move(completion); }
    void setWidth(double width) override;
    void close() override;
    bool isResponseAlternated(int response) const override;

    // --- for the window core -----------------------------------------------------------------
    const ZTCustomAlertIconLayoutConfig& iconLayoutConfig() const { return m_iconLayoutConfig; }
    void setIconLayoutConfig(const ZTCustomAlertIconLayoutConfig& config) { m_iconLayoutConfig = config; }
    const std::function<void()>& customEscButtonActionBlock() const { return m_customEscButtonActionBlock; }
    void setCustomEscButtonActionBlock(std::function<void()> block) { m_customEscButtonActionBlock = std::move(block); }
    const std::optional<QString>& suppressionButtonTitle() const { return m_suppressionButtonTitle; }
    void setSuppressionButtonTitle(std::optional<QString> title);
    // The first layout set wins; later calls do nothing.
    void applyLayout(ZTCustomAlertWindowLayoutType layout);
    void applyStyles();
    void applyIcon();
    void updateIconConstraints();
    void updateButtons();
    void updateLinkButton();
    void updateSuppressionButton();
    void updateLayout();
    void resetControls();
    void setWindowSize(double width, double height);

    // --- state -------------------------------------------------------------------------------
    const ZTCustomAlertWindowConfig& config() const { return m_config; }
    const std::vector<ZTAlertButton>& buttons() const { return m_buttons; }
    Response mainButtonTypeIndex() const { return m_mainButtonTypeIndex; }
    std::optional<ZTCustomAlertWindowLayoutType> currentLayout() const { return m_currentLayout; }
    double width() const { return m_width; }
    // The constraint of that name (see constraintNames()); none for an unknown name.
    const LayoutConstraint* constraint(const QString& name) const;
    static const std::vector<QString>& constraintNames();
    // Shows the text in the label, cut at the end with an ellipsis when the label would draw it
    // taller than height at width.
    static void showFitted(ui::TextField* label, const ui::AttributedString& text, double width, double height);
    static double wrappedHeight(ui::TextField* label, const ui::AttributedString& text, double width);
    // The window's height at the last layout: the fixed one, or taller for a long text.
    double height() const { return m_height; }

    // --- outlets -----------------------------------------------------------------------------
    ui::TextField* messageTextLabel() const { return m_messageTextLabel; }
    ui::TextField* informativeTextLabel() const { return m_informativeTextLabel; }
    controls::HoverCustomButton* firstButton() const { return m_firstButton; }
    controls::HoverCustomButton* secondButton() const { return m_secondButton; }
    controls::HoverCustomButton* thirdButton() const { return m_thirdButton; }
    controls::CustomButton* fourthButton() const { return m_fourthButton; }
    controls::CustomButton* fivethButton() const { return m_fivethButton; }
    ui::Button* escButton() const { return m_escButton; }
    ui::Button* returnButton() const { return m_returnButton; }
    ui::ImageView* iconImageView() const { return m_iconImageView; }
    ui::View* backgroundContainerView() const { return m_backgroundContainerView; }
    ui::View* backgroundView() const { return m_backgroundView; }
    // The link button's place for the current button count: the fifth with exactly three.
    controls::CustomButton* linkButton() const;

    // --- events ------------------------------------------------------------------------------
    void handle(const ZTAlertButtonType& buttonType);
    void escapePressed();
    void returnPressed();
    ui::Button* control(const ZTAlertButtonType& buttonType) const;
    std::optional<ZTAlertButtonType> buttonType(const QObject* sender) const;
    // The modifier keys changed: every shown response button takes its title for them.
    void flagsChanged();

    // --- touch bar (a model: there is no hardware to show it on) ----------------------------
    std::unique_ptr<ui::TouchBar> makeTouchBar();
    ui::TouchBar* touchBar();
    std::optional<TouchBarButton> touchBarButton(const QString& identifier) const;
    void touchBarButtonAction(const QString& identifier);
    static std::optional<ZTAlertButtonType> touchBarButtonType(const QString& identifier);

protected:
    void windowDidLoad() override;

private:
    void build(std::vector<QObject*>& topLevelObjects);
    void awakeFromNib();
    void setBackgroundView(ui::View* view);
    void applyTexts(const QString& messageText, const ui::AttributedString& informative,
        const std::vector<ZTAlertButton>& buttons, Response mainButton);
    controls::HoverCustomButton* responseButton(Response response) const;
    bool isAlternated(std::size_t position) const;
    void layoutViews();

    QPointer<ui::TextField> m_messageTextLabel;
    QPointer<ui::TextField> m_informativeTextLabel;
    QPointer<controls::HoverCustomButton> m_firstButton;
    QPointer<controls::HoverCustomButton> m_secondButton;
    QPointer<controls::HoverCustomButton> m_thirdButton;
    QPointer<controls::CustomButton> m_fourthButton;
    QPointer<controls::CustomButton> m_fivethButton;
    QPointer<ZTCustomAlertSuppressionButton> m_suppressionButton;
    QPointer<ui::Button> m_escButton;
    QPointer<ui::Button> m_returnButton;
    QPointer<ui::ImageView> m_iconImageView;
    QPointer<ui::View> m_backgroundContainerView;
    QPointer<ui::View> m_backgroundView;

    // The texts as given; the labels show them cut to fit the fixed window.
    ui::AttributedString m_messageText;
    ui::AttributedString m_informativeText;
    std::map<QString, LayoutConstraint> m_constraints;
    LayoutConstraint& c(const char* name);
    double constant(const char* name) const;
    double textColumnWidth() const;
    double requiredHeight();

    Completion m_completion;
    ZTCustomAlertWindowConfig m_config;
    std::vector<ZTAlertButton> m_buttons;
    Response m_mainButtonTypeIndex = Response::first;
    bool m_showsSuppressionButton = false;
    std::optional<QString> m_suppressionButtonTitle;
    std::optional<QString> m_linkButtonTitle;
    std::function<void()> m_linkButtonAction;
    ZTCustomAlertIconLayoutConfig m_iconLayoutConfig;
    std::optional<ZTCustomAlertWindowLayoutType> m_currentLayout;
    double m_width = kDefaultWidth;
    double m_height = kHeight;
    std::function<void()> m_customEscButtonActionBlock;
    std::unique_ptr<ui::TouchBar> m_touchBar;
    std::map<QString, TouchBarButton> m_touchBarButtons;
    std::shared_ptr<void> m_flagsMonitor;
};

} // namespace alerts
