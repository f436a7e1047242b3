/*
 * Declares a dialog controller that is configured as a whole, by one Configurator value, and
 * answered through a listener. The host creates it, sets the listener and the configurator, and
 * brackets its own work with updateProgress calls, true at the start and false at the end. A new
 * configurator updates the existing views instead of building new ones. Two hooks,
 * applyConfigurator and applyFooterLook, let a subclass alter the look.
 */
#pragma once

#include <QPointer>

#include <memory>
#include <optional>

#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/buttons/ZTCheckBox.h"
#include "controls/views/ColoredView.h"
#include "controls/views/ZTSeparatorView.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "windows/dialogs/ZTCustomSpinner.h"
#include "windows/dialogs/ZTMediaResourcesRemoveDialogWCListener.h"
#include "windows/views/ZTCornerMaskedColoredView.h"

namespace windows {

// Asks the user to confirm a removal step: Continue, Skip and a do-not-show-again box. While the
// host works it shows a status text and a spinner and disables both buttons. It never closes
// itself: the listener decides what happens next.
class ZTMediaResourcesRemoveDialogWC : public ui::WindowController {
    Q_OBJECT
public:
    // Missing parts do not all behave alike: without an icon, body image or subtitle the dialog
    // shows nothing there, while a missing check box image or button style leaves what is already
    // set.
    struct Configurator {
        QString continueBtnTitle;
        QString skipBtnTitle;
        QString checkBoxTitle;
        // Shown twice, in the window's title line and as the heading, with windowTitleStyle and
        // titleStyle.
        QString generalTitle;
        std::optional<QString> subTitle;
        QString message;
        std::shared_ptr<const foundation::AttributedStringGenerator> checkBoxTextStyle;
        double controlsTop = 0;
        double controlsLeading = 0;
        // Used by the dialog for the lower corners of the footer background alone.
        double windowCornerRadius = 0;
        std::shared_ptr<const foundation::AttributedStringGenerator> windowTitleStyle;
        std::shared_ptr<const foundation::AttributedStringGenerator> titleStyle;
        std::shared_ptr<const foundation::AttributedStringGenerator> subTitleStyle;
        std::shared_ptr<const foundation::AttributedStringGenerator> bodyMessageLabelStyle;
        std::shared_ptr<const foundation::AttributedStringGenerator> statusLabelStyle;
        std::optional<ui::Image> applicationIcon;
        std::optional<ui::Image> bodyImageView;
        std::optional<ui::Image> checkboxImage;
        std::optional<ui::Image> checkboxAlternateImage;
        // Installed behind all content; the dialog keeps it.
        QPointer<ui::View> backgroundView;
        ui::Color footerViewColor = ui::Color::clear();
        std::optional<ui::Color> footerSeparatorColor;
        controls::CustomButtonStyleModifierPtr skipButtonHoverStyle;
        controls::CustomButtonStyleModifierPtr continueButtonHoverStyle;
        controls::CustomButtonStyleModifierPtr skipButtonStyle;
        controls::CustomButtonStyleModifierPtr continueButtonStyle;
        controls::HoverCustomButton::ImagesSet skipButtonImgSet;
        controls::HoverCustomButton::ImagesSet continueButtonImgSet;
        // A view that is also a ZTCustomSpinner; the dialog keeps it.
        QPointer<ui::View> spinnerView;
    };

    ZTMediaResourcesRemoveDialogWC();
    ~ZTMediaResourcesRemoveDialogWC() override;

    const std::optional<Configurator>& configurator() const { return m_configurator; }
    // Applied at once.
    void setConfigurator(std::optional<Configurator> configurator);
    ZTMediaResourcesRemoveDialogWCListener* listener() const { return m_listener; }
    // A raw pointer that does not notice when the listener is destroyed; the listener must be
    // unset first or outlive the dialog's use of it.
    void setListener(ZTMediaResourcesRemoveDialogWCListener* listener) { m_listener = listener; } // weak

    // Busy: both buttons disabled, status and spinner shown.
    void updateProgress(const QString& statusDescription, bool isActive);

    // Actions.
    void onConttinueButtonPressed();
    void onSkipButtonPressed();
    // The listener cannot tell this from Skip: both arrive as false.
    void performClose();

    ui::ImageView* applicationIconImgView() const { return m_icon; }
    ui::TextField* titleLabel() const { return m_titleLabel; }
    ui::TextField* subTitleLabel() const { return m_subTitleLabel; }
    ui::TextField* bodyMessageLabel() const { return m_bodyMessageLabel; }
    ui::ImageView* bodyImageView() const { return m_bodyImageView; }
    controls::ZTCheckBox* dontShowAgainBtn() const { return m_dontShowAgainBtn; }
    controls::HoverCustomButton* continueBtn() const { return m_continueBtn; }
    controls::HoverCustomButton* skipBtn() const { return m_skipBtn; }
    ui::TextField* statusLabel() const { return m_statusLabel; }
    // Returns the holder that is shown and hidden; the host's own view inside it is returned by
    // spinner().
    ui::View* spinnerView() const { return m_spinnerHolder; }
    ui::View* backgroundContainerView() const { return m_backgroundContainer; }
    ui::TextField* windowTitle() const { return m_windowTitle; }
    controls::ColoredView* footerView() const { return m_footerView; }
    ZTCornerMaskedColoredView* footerBackgroundView() const { return m_footerBackground; }
    controls::ZTSeparatorView* footerSeparatorView() const { return m_footerSeparator; }
    double footerContentTopSpace() const { return m_footerContentTopSpace; }
    ui::View* spinner() const { return m_spinner; }
    ui::View* backgroundView() const { return m_backgroundView; }

    // Called by the content view on each layout pass. It overwrites the frames it sets, so a frame
    // changed from outside lasts just until the next pass.
    void layoutContent();

protected:
    // Runs near the end of applyConfigurator, before the layout request, so what an override
    // changes is in place for the next layout. This version takes the corner radius from the
    // stored configurator, or 0 if there is none.
    virtual void applyFooterLook();
    virtual void applyConfigurator(const std::optional<Configurator>& configurator);

private:
    void notifyListener(bool isContinue);
    static void install(ui::View* container, QPointer<ui::View>& installed, ui::View* view);

    std::optional<Configurator> m_configurator;
    ZTMediaResourcesRemoveDialogWCListener* m_listener = nullptr;
    QPointer<ui::ImageView> m_icon;
    // layoutContent and applyConfigurator also test this pointer to learn whether the views exist.
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ui::TextField> m_subTitleLabel;
    QPointer<ui::TextField> m_bodyMessageLabel;
    QPointer<ui::ImageView> m_bodyImageView;
    QPointer<controls::ZTCheckBox> m_dontShowAgainBtn;
    QPointer<controls::HoverCustomButton> m_continueBtn;
    QPointer<controls::HoverCustomButton> m_skipBtn;
    QPointer<ui::TextField> m_statusLabel;
    QPointer<ui::View> m_spinnerHolder;
    QPointer<ui::View> m_backgroundContainer;
    QPointer<ui::TextField> m_windowTitle;
    QPointer<controls::ColoredView> m_footerView;
    QPointer<ZTCornerMaskedColoredView> m_footerBackground;
    QPointer<controls::ZTSeparatorView> m_footerSeparator;
    // Height kept free at the top of the footer when its controls are centred; the base
    // applyFooterLook sets it to 0.
    double m_footerContentTopSpace = 12;
    // The host's view inside m_spinnerHolder, held apart from the configurator's pointer so that
    // install can tell a new view from the same one.
    QPointer<ui::View> m_spinner;
    QPointer<ui::View> m_backgroundView;
};

} // namespace windows
