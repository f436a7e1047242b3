/*
 * Declares a tab that a host fills through a Configurator and shows through view(). The shell's
 * calls and the timer's ticks both lead to updateAccessState, which decides the face and the left
 * picture's size. The timer works on another queue, so m_alive lets a late answer find out whether
 * the tab still exists. The view accessors and the measures beside them expose the current state.
 */
#pragma once

#include <QPointer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ZTDecorativeTextViewTagStyle.h"
#include "diskaccess/views/FlippedView.h"
#include "diskaccess/views/GrantAccessPanelParts.h"
#include "diskaccess/views/HoverImageLinkButton.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "diskaccess/views/ZTDiskAccessBackgroundView.h"
#include "diskaccess/views/ZTJumpingDraggableLogoView.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"

class AttributedStringGenerator;
class DiskAccessCheck;
class ZTTimer;

namespace platform::dispatch {
class Queue;
}

// A preferences tab with two faces: the steps (with the draggable icon and the button to our
// help) while access is missing, and "Disk access enabled for …" once it is there. While on
// screen it checks every 0.5 s (off the main thread) and switches faces by itself, both ways.
// The preferences shell drives it through loadDefaultInformation, updateData, isHeightResizable
// and heightRestoreIdentifier.
class ZTDiskAccessTabVC {
public:
    using Generator = std::shared_ptr<AttributedStringGenerator>;
    using InstructionStyle = GrantAccessPanelParts::DecoratedTextStyle;
    // All that the host decides about the tab: styles, texts, pictures, sizes and actions.
    // Changing it takes a new call to setConfigurator, since the tab works from its own stored
    // value.
    struct Configurator {
        Generator titleLabelStyle;
        HoverCustomButton::ImagesSet hoverImageLinkButtonImageSet;
        Generator descriptionLabelStyle;
        QString descriptionString;
        HoverCustomButton::ImagesSet grantAccessButtonImageSet;
        CustomButtonStyleModifierPtr grantAccessButtonStyle;
        InstructionStyle firstStepInstructionTextStyle;
        InstructionStyle otherStepsInstructionTextStyle;
        // May be empty; the logo then still starts to jump when the button is pressed.
        std::function<void()> openDiskAccessAction;
        Generator dragIconLabelStyle;
        // Despite the name, this lies behind the steps on the right, not behind the left picture.
        std::optional<ui::Image> leftBackgroundImage;
        // Each face has its own pair of sizes. An unset height falls back to the picture's height,
        // an unset width to the width in use; neither is read when there is no picture.
        std::optional<double> leftPanelWidth;
        std::optional<double> leftPanelHeight;
        std::optional<double> leftPanelGrantedWidth;
        std::optional<double> leftPanelGrantedHeight;
        // When unset, the insets in use stay.
        std::optional<ui::EdgeInsets> edgeInsets;
        double backgroundImageCornerRadius = 10;
        std::optional<ui::Image> screenshotImage;
        // Asked on each access answer, with isSystemSettings true. If it is empty or returns
        // nullopt, the left picture stays as it is.
        std::function<std::optional<ui::Image>(bool isSystemSettings, bool isGranted)> getScreenshotImage;
        Generator accessGrantedTitleStyle;
        Generator accessGrantedDescriptionStyle;
        QString accessGrantedDescriptionString;
        Generator linkStyle;
        // Shared by the "?" button and the link on the granted face.
        std::optional<QUrl> linkUrl;
    };
    // In seconds.
    static constexpr double kCheckInterval = 0.5;
    static inline const QString kHeightRestoreIdentifier = QStringLiteral("ZTDiskAccessTabVCView");

    ZTDiskAccessTabVC();
    // Tests give the check and the queues of the ticks and of the main thread.
    ZTDiskAccessTabVC(std::shared_ptr<DiskAccessCheck> check, platform::dispatch::Queue& timerQueue,
        platform::dispatch::Queue& mainQueue);
    ~ZTDiskAccessTabVC();
    // The button actions, the root view and the life token all hold this object's address, so it
    // cannot be copied.
    ZTDiskAccessTabVC(const ZTDiskAccessTabVC&) = delete;
    ZTDiskAccessTabVC& operator=(const ZTDiskAccessTabVC&) = delete;

    // Belongs to the tab, which deletes it in its destructor; null once something else has deleted
    // it.
    ui::View* view() const { return m_view; }
    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);

    // Like updateData, this checks access on the calling thread, so it belongs on the main one.
    void loadDefaultInformation() { refreshNow(); }
    void updateData() { refreshNow(); }
    bool isHeightResizable() const { return false; }
    QString heightRestoreIdentifier() const { return kHeightRestoreIdentifier; }

    // The root view calls this when shown and viewDidDisappear when hidden, so checks run while
    // the tab is on screen.
    void viewDidAppear();
    void viewDidDisappear();
    bool isChecking() const;
    // Shows the face for this answer (what every tick ends in).
    void updateAccessState(bool granted);
    void grantAccessButtonPressed();
    void linkPressed();
    void imageLinkPressed();

    ui::View* instructionContainer() const { return m_instructionContainer; }
    ui::View* accessGrantedContainer() const { return m_accessGrantedContainer; }
    ui::TextField* accessGrantedTitle() const { return m_accessGrantedTitle; }
    ui::TextField* titleLabel() const { return m_titleLabel; }
    HoverCustomButton* grantAccessButton() const { return m_grantAccessButton; }
    ZTJumpingDraggableLogoView* draggableLogoView() const { return m_draggableLogoView; }
    ui::ImageView* leftImageView() const { return m_leftImageView; }
    ui::TextField* dragIconLabel() const { return m_dragIconLabel; }
    ZTDecorativeTextViewContainer* firstStepTextView() const { return m_firstStepTextView; }
    ZTDecorativeTextViewContainer* otherStepsTextView() const { return m_otherStepsTextView; }
    bool instructionTextBottomActive() const { return m_instructionTextBottomActive; }
    double leftViewHeight() const { return m_leftViewHeight; }
    double leftViewHeightPriority() const { return m_leftViewHeightPriority; }
    double leftViewWidth() const { return m_leftViewWidth; }

private:
    class RootView;
    void build();
    void applyConfigurator();
    void refreshNow();
    void relayout();

    // Shared with the ticks, which may outlive the tab.
    std::shared_ptr<DiskAccessCheck> m_check;
    // Not owned; it has to outlive the tab and any tick that still posts to it.
    platform::dispatch::Queue* m_mainQueue;
    std::unique_ptr<ZTTimer> m_timer;
    // Life token: ticks hold a weak copy, and the destructor's reset makes it expire.
    std::shared_ptr<ZTDiskAccessTabVC*> m_alive;
    // The view pointers are QPointers, so they turn null when a view is deleted from outside.
    QPointer<ui::View> m_view;
    QPointer<ui::View> m_rightContainer;
    QPointer<ui::View> m_instructionContainer;
    QPointer<ui::TextField> m_titleLabel;
    QPointer<HoverImageLinkButton> m_linkImageButton;
    QPointer<ui::TextField> m_descriptionLabel;
    QPointer<ZTDecorativeTextViewContainer> m_firstStepTextView;
    QPointer<ZTDecorativeTextViewContainer> m_otherStepsTextView;
    QPointer<HoverCustomButton> m_grantAccessButton;
    QPointer<ZTJumpingDraggableLogoView> m_draggableLogoView;
    QPointer<ui::TextField> m_dragIconLabel;
    QPointer<ui::ImageView> m_leftImageView;
    QPointer<ZTDiskAccessBackgroundView> m_instructionBackgroundView;
    QPointer<ui::View> m_accessGrantedContainer;
    QPointer<ui::TextField> m_accessGrantedTitle;
    QPointer<ui::TextField> m_accessGrantedDescriptionLabel;
    QPointer<ZTCustomLinkButton> m_readDetailsLinkBtn;
    std::optional<Configurator> m_configurator;
    // The opposite of the last access answer that was shown.
    bool m_instructionTextBottomActive = true;
    // The wanted height; relayout caps it to the space between the insets.
    double m_leftViewHeight = 240;
    // Tells where the height came from: 999 for the configurator, 400 for the picture's own.
    double m_leftViewHeightPriority = 999;
    double m_leftViewWidth = 300;
    ui::EdgeInsets m_insets{20, 20, 20, 20};
};
