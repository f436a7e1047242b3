/*
 * Declares the controller that holds the consent window's views, its configurator and the values
 * taken from it. The window exists as soon as the constructor returns, so callers can set a
 * configurator and a delegate in either order before showing it. User actions pass through the
 * public action methods to one private method that tells the delegate. Derived classes can replace
 * the protected setup steps, though not for the run inside the constructor.
 */
#pragma once

#include <QPointer>
#include <QUrl>

#include <optional>

#include "controls/buttons/ZTCheckBox.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaAppearance.h"
#include "windows/consent/IconBackgroundView.h"
#include "windows/consent/PrivacyPolicyButtons.h"
#include "windows/consent/ZTPrivacyPolicyWCDelegate.h"
#include "windows/consent/ZTPrivacyPolicyWindowBackgroundView.h"
#include "windows/text/ZTUnsmoothableTextViewContainer.h"

namespace controls {
class CustomControlButton;
}

namespace windows {

// The legal consent window: a welcome line, two paragraphs linking the privacy policy and the
// terms, a consent check box that gates Accept, Quit App and a close button. The decision goes
// to the delegate.
class ZTPrivacyPolicyWC : public ui::WindowController {
    Q_OBJECT
public:
    // The caller's choices for the window. Each field has a default, so an empty Configurator
    // gives the VL appearance and the built-in links.
    struct Configurator {
        styles::ZTCommonCocoaControlsFigmaAppearance appearance = styles::ZTCommonCocoaControlsFigmaAppearance::VL;
        // Used as given, without attribution, when present.
        std::optional<QUrl> privacyPolicyURL;
        // Replaces the built-in terms link when present, independently of the privacy policy
        // address.
        std::optional<QUrl> termsAndConditionsURL;
    };

    ZTPrivacyPolicyWC();
    ~ZTPrivacyPolicyWC() override;

    ZTPrivacyPolicyWCDelegate* delegate() const { return m_delegate; }
    // The delegate is not owned; it must be reset to null before it is destroyed, as
    // ZTPrivacyPolicyPresenterImpl does.
    void setDelegate(ZTPrivacyPolicyWCDelegate* delegate) { m_delegate = delegate; } // weak

    const std::optional<Configurator>& configurator() const { return m_configurator; }
    // Applied at once.
    void setConfigurator(std::optional<Configurator> configurator);
    // The appearance in use, which stays as it was when the configurator is set to none.
    styles::ZTCommonCocoaControlsFigmaAppearance ztAppearance() const { return m_ztAppearance; }

    controls::CustomControlButton* closeBtn() const;
    ui::TextField* titleLabel() const { return m_titleLabel; }
    ZTUnsmoothableTextViewContainer* privacyPolicyTitleTextViewContainer() const { return m_privacyContainer; }
    ZTUnsmoothableTextViewContainer* termsTextViewContainer() const { return m_termsContainer; }
    ui::TextField* checkboxHintLabel() const { return m_checkboxHintLabel; }
    PrivacyPolicyPrimaryButton* acceptButton() const { return m_acceptButton; }
    PrivacyPolicySecondaryButton* quitButton() const { return m_quitButton; }
    ZTPrivacyPolicyWindowBackgroundView* backgroundView() const { return m_backgroundView; }
    ui::ImageView* appIcon() const { return m_appIcon; }
    controls::ZTCheckBox* agreementCheckbox() const { return m_agreementCheckbox; }
    IconBackgroundView* iconBackgroundView() const { return m_iconBackgroundView; }

    // The links the paragraphs carry; none where no address could be built.
    std::optional<QUrl> privacyPolicyLink() const;
    std::optional<QUrl> termsLink() const;

    // Actions.
    void agreementCheckboxToggled();
    // Reports consent only while Accept is enabled, so a direct call is held to the same rule as a
    // click.
    void acceptButtonAction();
    void quitButtonAction();
    // Reports the same refusal as quitButtonAction().
    void onCloseBtnPressed();

    // Places the views for the window's size (the content view's layout pass runs it).
    void layoutContent();

protected:
    // Does nothing once a window is loaded.
    void loadWindow() override;
    virtual void awakeFromNib();
    virtual void setupTitle();
    virtual void setupDescription();
    virtual void setupAgreement();
    virtual void updateAcceptButton();
    // Derived versions should expect a call with no value, which means refresh with the current
    // settings.
    virtual void applyConfigurator(const std::optional<Configurator>& configurator);

private:
    void decide(bool decision);
    void applyAppearanceToViews();

    ZTPrivacyPolicyWCDelegate* m_delegate = nullptr;
    // The view pointers do not own their views; each reads null once its view has been destroyed.
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ZTUnsmoothableTextViewContainer> m_privacyContainer;
    QPointer<ZTUnsmoothableTextViewContainer> m_termsContainer;
    QPointer<ui::TextField> m_checkboxHintLabel;
    QPointer<PrivacyPolicyPrimaryButton> m_acceptButton;
    QPointer<PrivacyPolicySecondaryButton> m_quitButton;
    QPointer<ZTPrivacyPolicyWindowBackgroundView> m_backgroundView;
    QPointer<ui::ImageView> m_appIcon;
    QPointer<controls::ZTCheckBox> m_agreementCheckbox;
    QPointer<IconBackgroundView> m_iconBackgroundView;
    std::optional<Configurator> m_configurator;
    styles::ZTCommonCocoaControlsFigmaAppearance m_ztAppearance = styles::ZTCommonCocoaControlsFigmaAppearance::VL;
    // Taken from the latest configurator given; empty means the built-in link applies.
    std::optional<QUrl> m_privacyPolicyURLOverride;
    std::optional<QUrl> m_termsURLOverride;
};

} // namespace windows
