/*
 * Declares the popup controller, the configurator a host fills in, and the accessors through which
 * the presenter and other callers reach its window, timer and controls. The object owns its timer
 * and deletes its window, while the delegate is borrowed and must be cleared or outlive it. A
 * caller creates it, sets delegate and configurator, shows window() itself and then starts the
 * timer; every outcome comes back as an action on the delegate.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ColoredView.h"
#include "controls/views/ZTDecorativeTextViewTagStyle.h"
#include "controls/windows/WindowWithCustomControls.h"
#include "diskaccess/poll/ZTDiskAccessTimerDelegate.h"
#include "diskaccess/views/DraggableImageView.h"
#include "diskaccess/views/GrantAccessPanelParts.h"
#include "diskaccess/views/ZTDraggableLogoViewListener.h"
#include "diskaccess/views/ZTJumpingDraggableLogoView.h"
#include "diskaccess/windows/ZTDiskAccessInstructionPopupAction.h"
#include "diskaccess/windows/ZTDiskAccessInstructionPopupBackgroundView.h"
#include "platform/core/Bundle.h"
#include "platform/ui/controls/TextField.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"

namespace foundation {
class AttributedStringGenerator;
}

namespace diskaccess {

// A forward declaration is enough for the unique_ptr member as long as constructors and destructor
// are defined in the .cpp, where the timer's full type is known.
class ZTDiskAccessTimer;

// The step-by-step popup: a picture of the steps on the left; on the right the title, the host's
// description, the numbered steps, the bouncing draggable icon with its caption, the button that
// opens our help, a help link and "Use with Limited Access". It polls the access state while up.
class ZTDiskAccessInstructionPopupWC : public QObject,
                                       public ZTDiskAccessTimerDelegate,
                                       public ZTDraggableLogoViewListener {
    Q_OBJECT
public:
    using Generator = std::shared_ptr<foundation::AttributedStringGenerator>;
    using InstructionStyle = GrantAccessPanelParts::DecoratedTextStyle;
    // Everything a host can choose about look and behaviour. The popup keeps its own copy, so
    // later changes to the host's object need another setConfigurator call. Generators and button
    // styles are shared pointers or pointer-like handles and may be left empty where the code
    // checks for that.
    struct Configurator {
        double windowCornerRadius = 12;
        double controlsLeading = 14;
        // Together with controlsLeading, this places the window's own controls. Both are passed on
        // to the window unchanged.
        double controlsTop = 14;
        std::optional<ui::Image> newSystemsInstructionImage;
        std::optional<ui::Image> oldSystemsInstructionImage;
        // Left empty, the button keeps its current look.
        controls::CustomButtonStyleModifierPtr grantAccessButtonStyle;
        Generator titleLabelStyle;
        Generator descriptionLabelStyle;
        QString descriptionString;
        InstructionStyle firstStepInstructionTextStyle;
        InstructionStyle otherStepsInstructionTextStyle;
        ui::Color backgroundColor;
        std::optional<ui::Color> mainBorderColor;
        // With the default of 0 the border view draws no line, whatever colour is set.
        double mainBorderWidth = 0;
        std::optional<ui::Gradient> gradientBg;
        double gradientAngle = 0;
        controls::HoverCustomButton::ImagesSet grantAccessButtonImageSet;
        // Runs on a press of the settings button. The popup opens no settings by itself, so with
        // this empty the press only starts the logo bounce and reports the action.
        std::function<void()> openDiskAccessAction;
        Generator dragIconLabelStyle;
        // Opened by the help button. Without it the button stays visible and still reports
        // readMore.
        std::optional<QUrl> helpUrl;
        controls::HoverCustomButton::ImagesSet helpBtnImagesSet;
        controls::CustomButtonStyleModifierPtr continueButtonNormalStyle;
        controls::CustomButtonStyleModifierPtr continueButtonHoverStyle;
        // Handed to the draggable logo; a host that wants a different bundle dragged than the
        // running one sets it here.
        platform::Bundle bundle = platform::Bundle::main();
        // The steps picture sits 40 below this distance, so the default puts it at 24 + 40 = 64.
        double instructionTopDistance = 24;
        std::optional<ui::Image> leftContainerBackgroundImage;
        std::optional<ui::Image> rightContainerBackgroundImage;
    };
    // Used twice by layout: as the gap between the icon row and the settings button, and as the
    // margin under the continue button.
    static constexpr double kActionButtonSpacing = 24;

    ZTDiskAccessInstructionPopupWC();
    explicit ZTDiskAccessInstructionPopupWC(std::unique_ptr<ZTDiskAccessTimer> poll);
    ~ZTDiskAccessInstructionPopupWC() override;

    // Null once the window has been deleted elsewhere, so callers have to check, as the presenter
    // does before it shows or closes it.
    controls::WindowWithCustomControls* window() const { return m_window; }
    // The reference is valid until the destructor runs, as the timer isn't replaced in between.
    ZTDiskAccessTimer& diskAccessTimer() const { return *m_timer; }
    ZTDiskAccessInstructionPopupWCDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZTDiskAccessInstructionPopupWCDelegate* delegate) { m_delegate = delegate; } // not owned
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);
    bool didClickedOpenSettings() const { return m_didClickedOpenSettings; }

    void closeButtonPressed();
    void continueButtonPressed();
    void grantAccessButtonPressed();
    void helpButtonPressed();
    // Public because the presenter calls it for popups opened from an alert, where no button press
    // comes first.
    void startLogoAnimationIfNeeded();
    void diskAccessTimerDidDetectAccess() override;
    void logoDragDidBegin() override;
    void logoDragDidEndWithAccess() override;

    ui::TextField* titleLabel() const { return m_titleLabel; }
    controls::HoverCustomButton* grantAccessButton() const { return m_grantAccessButton; }
    controls::HoverCustomButton* helpButton() const { return m_helpButton; }
    controls::HoverCustomButton* continueButton() const { return m_continueButton; }
    windows::ZTDecorativeTextViewContainer* firstStepTextView() const { return m_firstStepTextView; }
    windows::ZTDecorativeTextViewContainer* otherStepsTextView() const { return m_otherStepsTextView; }
    ui::TextField* dragIconLabel() const { return m_dragIconLabel; }
    ZTJumpingDraggableLogoView* draggableLogoView() const { return m_draggableLogoView; }
    ui::ImageView* instructionImageView() const { return m_instructionImageView; }

    // Step texts: "<b>«n»1.«/n»</b> " in front of each.
    static QString firstStepText();
    static QString otherStepsText();

private:
    void build();
    void applyConfigurator();
    void layout();
    void report(const ZTDiskAccessInstructionPopupAction& action);
    // The common end of all closing paths; going round it would leave the timer polling and lose
    // the didClickedOpenSettings value.
    void closeWith(ZTDiskAccessInstructionPopupCloseReason reason);

    std::unique_ptr<ZTDiskAccessTimer> m_timer;
    // The window and its views are tracked by QPointer, so a pointer turns null when its object is
    // deleted. Only the window is deleted by this class directly.
    QPointer<controls::WindowWithCustomControls> m_window;
    QPointer<controls::ColoredView> m_backgroundColoredView;
    QPointer<controls::ColoredView> m_borderColoredView;
    QPointer<ui::View> m_leftContainer;
    QPointer<ZTDiskAccessInstructionPopupBackgroundView> m_leftBackgoundView;
    QPointer<DraggableImageView> m_leftContainerImageView;
    QPointer<ui::ImageView> m_instructionImageView;
    QPointer<ui::ImageView> m_rightContainerImageView;
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ui::TextField> m_descriptionLabel;
    QPointer<windows::ZTDecorativeTextViewContainer> m_firstStepTextView;
    QPointer<windows::ZTDecorativeTextViewContainer> m_otherStepsTextView;
    QPointer<ZTJumpingDraggableLogoView> m_draggableLogoView;
    QPointer<ui::TextField> m_dragIconLabel;
    QPointer<controls::HoverCustomButton> m_grantAccessButton;
    QPointer<controls::HoverCustomButton> m_helpButton;
    QPointer<controls::HoverCustomButton> m_continueButton;
    ZTDiskAccessInstructionPopupWCDelegate* m_delegate = nullptr;
    std::optional<Configurator> m_configurator;
    // Sent along with close and dragIcon actions, so the delegate knows whether the settings
    // button was pressed before.
    bool m_didClickedOpenSettings = false;
};

} // namespace diskaccess
