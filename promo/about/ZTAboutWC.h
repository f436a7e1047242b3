#pragma once

#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "controls/buttons/CustomButton.h"
#include "controls/buttons/CustomButtonStyleModifier.h"
#include "controls/buttons/HoverCustomButton.h"
#include "controls/views/ZTCustomDrawView.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/app/WindowController.h"
#include "platform/ui/controls/StackView.h"
#include "platform/ui/controls/TextField.h"
#include "promo/about/AboutZeltranoBtn.h"
#include "windows/links/ZTAboutLinks.h"

// One image, or images per state, of an About button.
using ZTAboutWCButtonImageContent = std::variant<ui::Image, HoverCustomButton::ImagesSet>;

// The About window: the name, the version with its build (a click copies the build facts), the
// copyright line with the bundle's year, a row of the maker's products, credits and contact, the
// maker's logo, three social buttons and a row of legal links. Links open in the browser with
// the link attribution; a link whose address is not configured has its button hidden.
class ZTAboutWC : public ui::WindowController {
    Q_OBJECT
public:
    struct Configurator {
        double cornerRadius = 11;
        QString getAppReleaseVersionWithBuildNumber;
        std::shared_ptr<const AttributedStringGenerator> aboutLogoLabelTitle;
        std::shared_ptr<const AttributedStringGenerator> aboutVersionLabel;
        std::shared_ptr<const AttributedStringGenerator> aboutCopyrightLabel;
        std::shared_ptr<const AttributedStringGenerator> dialogHeaderTitle;
        HoverCustomButton::ImagesSet buttonsImagesSet;
        CustomButtonStyleModifierPtr button1Style;
        CustomButtonStyleModifierPtr button2Style;
        // Installed behind the content; the container then owns it.
        QPointer<ui::View> backgroundView;
        ui::Color separatorsColor;
        ui::Image companyIcon;
        std::optional<HoverCustomButton::ImagesSet> companyIconSet;
        ZTAboutWCButtonImageContent faceBookIcon;
        ZTAboutWCButtonImageContent youtubeIcon;
        ZTAboutWCButtonImageContent twitterIcon;
        double controlsLeading = 27;
        double controlsTop = 18;
        std::optional<QUrl> howUninstallURL;
        double bottomButtonsStackRightWidth = 38;
        std::function<void(const ui::Rect&)> separatorDrawBody;
        double titleTopDistance = 12;
        bool haveContactUsWindow = false;
        bool showOnlyTermsAndConditions = false;
        std::optional<QString> defaultAppName;
        bool isHidenHowToUninstallLink = false;
        bool shouldHideCreditsLink = false;
        double buttonsStackViewTopDistance = 24;
        double buttonsStackViewBottomDistance = 22;
        double buttonsStackViewLeftDistance = 24;
        double buttonsStackViewRightDistance = 24;
        double informativeButtonsSpacing = 11;
        double linksButtonsSpacing = 1;
    };

    ZTAboutWC();
    ~ZTAboutWC() override;

    const std::optional<Configurator>& configurator() const { return m_configurator; }
    void setConfigurator(std::optional<Configurator> configurator);
    std::function<void()> onContactUs;
    void setOnContactUs(std::function<void()> handler);
    const QString& appReleaseVersionWithBuildNumber() const { return m_version; }
    void setAppReleaseVersionWithBuildNumber(const QString& version);
    ui::View* backgroundView() const { return m_backgroundView; }
    void setBackgroundView(ui::View* view);

    // What "opens" a page (tests stand in); the workspace by default.
    static void setUrlOpener(std::function<bool(const QUrl&)> opener);
    // The build facts a click on the version copies: five lines, "—" for a missing value.
    static QString buildInformation();
    // The localized copyright line with the year of the bundle's own notice.
    static QString copyrightText();

    // Outlets.
    ui::TextField* titleNameLabel() const { return m_titleNameLabel; }
    ui::TextField* logoLabel() const { return m_logoLabel; }
    ui::TextField* versionLabel() const { return m_versionLabel; }
    ui::TextField* copyrightLabel() const { return m_copyrightLabel; }
    HoverCustomButton* aboutZeltranoProductsButton() const { return m_productsButton; }
    HoverCustomButton* aboutCreditsButton() const { return m_creditsButton; }
    HoverCustomButton* aboutContactUsButton() const { return m_contactButton; }
    ui::StackView* bottomStackView() const { return m_bottomStackView; }
    CustomButton* termsConditionsButton() const { return m_termsButton; }
    CustomButton* privacyPolicyButton() const { return m_privacyButton; }
    CustomButton* howUninstallButton() const { return m_howUninstallButton; }
    ZTCustomDrawView* delimiterColoredView() const { return m_delimiter; }
    ZTCustomDrawView* delimiterColoredViewDown() const { return m_delimiterDown; }
    ui::View* backgroundContainerView() const { return m_backgroundContainerView; }
    ui::View* headerView() const { return m_headerView; }
    AboutZeltranoBtn* zeltranoIcon() const { return m_zeltranoIcon; }
    HoverCustomButton* faceBookIcon() const { return m_facebookIcon; }
    HoverCustomButton* youtubeIcon() const { return m_youtubeIcon; }
    HoverCustomButton* twitterIcon() const { return m_twitterIcon; }
    ui::StackView* informativeButtonsStackView() const { return m_informativeStackView; }
    // The named constants of the layout.
    double bottomButtonsStackRightWidth() const { return m_bottomRightWidth; }
    double stackViewCentering() const { return m_stackCentering; }
    double titleTop() const { return m_titleTop; }

    // Whether a button is shown: its variant did not hide it and it has somewhere to go.
    static bool isShown(const ui::View* view);

    // Actions.
    void aboutZeltranoProductsButtonPressed();
    void aboutCreditsButtonPressed();
    void aboutContactUsButtonPressed();
    void zeltranoLinkButtonPressed();
    void facebookButtonPressed();
    void youtubeButtonPressed();
    void twitterButtonPressed();
    void termsConditionsButtonPressed();
    void privacyPolicyButtonPressed();
    void howUninstallButtonPressed();
    void enEscButtonPressed();
    void versionLabelClicked();

    void layoutContent();

protected:
    void loadWindow() override;
    virtual void awakeFromNib();
    virtual void applyConfigurator(const std::optional<Configurator>& configurator);

private:
    void open(const std::optional<QUrl>& url);
    void renderVersion();
    void updateLinkVisibility();
    void setVariantHidden(ui::View* view, bool hidden);

    std::optional<Configurator> m_configurator;
    QString m_version;
    QPointer<ui::View> m_backgroundView;
    QPointer<ui::TextField> m_titleNameLabel;
    QPointer<ui::TextField> m_logoLabel;
    QPointer<ui::TextField> m_versionLabel;
    QPointer<ui::TextField> m_copyrightLabel;
    QPointer<HoverCustomButton> m_productsButton;
    QPointer<HoverCustomButton> m_creditsButton;
    QPointer<HoverCustomButton> m_contactButton;
    QPointer<ui::StackView> m_bottomStackView;
    QPointer<CustomButton> m_termsButton;
    QPointer<CustomButton> m_privacyButton;
    QPointer<CustomButton> m_howUninstallButton;
    QPointer<ZTCustomDrawView> m_delimiter;
    QPointer<ZTCustomDrawView> m_delimiterDown;
    QPointer<ui::View> m_backgroundContainerView;
    QPointer<ui::View> m_headerView;
    QPointer<AboutZeltranoBtn> m_zeltranoIcon;
    QPointer<HoverCustomButton> m_facebookIcon;
    QPointer<HoverCustomButton> m_youtubeIcon;
    QPointer<HoverCustomButton> m_twitterIcon;
    QPointer<ui::StackView> m_informativeStackView;
    double m_bottomRightWidth = 38;
    double m_stackCentering = 0;
    double m_titleTop = 12;
    double m_stackTop = 24;
    double m_stackBottom = 22;
    double m_stackLeft = 24;
    double m_stackRight = 24;
};
