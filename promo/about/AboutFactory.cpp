/*
 * Builds the about window's controller and fills its configuration with texts, fonts, colours,
 * images and distances. Small local helpers turn an image name or a few font figures into the
 * objects the configuration takes. Once configured, the window is put one level above the main
 * window but kept below the floating level; without a main window its level is left as it was. The
 * test mode badge comes last, and the finished controller is returned to the caller.
 */
#include "promo/about/AboutFactory.h"

#include <algorithm>

#include "alerts/background/DrawingConstants.h"
#include "alerts/background/PopupWindowMainView.h"
#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "foundation/logging/ZTAssert.h"
#include "platform/core/Bundle.h"
#include "platform/ui/app/Application.h"
#include "promo/about/ZTAboutWC.h"
#include "promo/identity/AppIdentity.h"
#include "promo/mode/PromoModeManager.h"
#include "styles/FigmaColor.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace foundation;
using namespace controls;
using namespace styles;
using namespace alerts;

namespace promo {

namespace {

// Images are looked up by name in the main bundle's resource folder.
ui::Image image(const QString& name)
{
    return ui::Image::named(name, platform::Bundle::main().resourcePath());
}

// One base name yields three files: "about_button" also needs "about_button_hover" and
// "about_button_click" among the resources.
HoverCustomButton::ImagesSet imagesSet(const QString& base)
{
    return {image(base), image(base + QStringLiteral("_hover")), image(base + QStringLiteral("_click"))};
}

// The arguments run in the order colour, family, weight, size, kern, line height, and the last
// three are plain numbers that are easy to swap: the logo title below has size 22, kern -0.26 and
// line height 27.
std::shared_ptr<const AttributedStringGenerator> applier(
    FigmaColor::Case color, const QString& family, ui::FontWeight weight, double size, float kern, double lineHeight)
{
    return TextStyleApplierGenerator::applier(
        FigmaColor(color).color(), ui::Font::namedOrSystem(family, size, weight), kern, lineHeight);
}

CustomButtonStyleModifierPtr buttonStyle(
    FigmaColor::Case color, ui::FontWeight weight, double size, float kern, std::optional<double> margin)
{
    std::vector<CustomButtonStyleDefaultModifier> modifiers{
        CustomButtonStyleDefaultModifier::font(ui::Font::namedOrSystem(QStringLiteral("SF Pro Text"), size, weight)),
        CustomButtonStyleDefaultModifier::kern(kern),
        CustomButtonStyleDefaultModifier::textColor(FigmaColor(color).color()),
    };
    // Without a margin the modifier is left out altogether, so this style says nothing about
    // margins, which differs from setting them to zero.
    if (margin)
        modifiers.push_back(CustomButtonStyleDefaultModifier::textMargin(*margin, *margin));
    return CompoundCustomButtonStyleModifier::withDefaultModifiers(modifiers).shared();
}

} // namespace

std::unique_ptr<ZTAboutWC> AboutFactory::generateAbout()
{
    return generateAbout(PromoModeManager::shared());
}

// The mode is used only for the badge, so passing another one changes nothing else in the window.
std::unique_ptr<ZTAboutWC> AboutFactory::generateAbout(const PromoModeManager& mode)
{
    auto controller = std::make_unique<ZTAboutWC>();
    auto* background = new PopupWindowMainView;
    // The same constant goes into the configuration below; change both together, or the
    // background's corners no longer agree with the radius given to the window.
    background->setCornerRadius(popupWindowCornerRadius);
    const auto version = AppIdentity::getAppReleaseVersionWithBuildNumber();
    ZTAssert::shared().assertWithCondition(version.has_value(), QStringLiteral("The bundle has no version"));
    const QString text = QStringLiteral("SF Pro Text");

    ZTAboutWC::Configurator c;
    c.cornerRadius = popupWindowCornerRadius;
    // If execution continues past the assertion, a missing version shows as a dash and the window
    // can still be built.
    c.getAppReleaseVersionWithBuildNumber = version.value_or(QStringLiteral("\u2014"));
    c.aboutLogoLabelTitle
        = applier(FigmaColor::popups_text_1, QStringLiteral("SF Pro Display"), ui::FontWeight::Bold, 22, -0.26f, 27);
    c.aboutVersionLabel = applier(FigmaColor::popups_text_1, text, ui::FontWeight::Bold, 14, -0.15f, 19);
    c.aboutCopyrightLabel = applier(FigmaColor::popups_text_2, text, ui::FontWeight::Regular, 11, 0.06f, 13);
    c.dialogHeaderTitle = applier(FigmaColor::text_2, text, ui::FontWeight::Bold, 16, -0.31f, 21);
    c.buttonsImagesSet = imagesSet(QStringLiteral("about_button"));
    c.button1Style = buttonStyle(FigmaColor::popups_button_text_default, ui::FontWeight::Bold, 13, -0.2f, 10);
    // The second style passes no margin, unlike the first, which gets 10 on both sides.
    c.button2Style = buttonStyle(FigmaColor::other_link_state, ui::FontWeight::Bold, 12, 0, std::nullopt);
    // A raw pointer is handed over and this function does not delete it.
    c.backgroundView = background;
    c.separatorsColor = FigmaColor(FigmaColor::preferences_separator).color();
    c.companyIcon = image(QStringLiteral("about_logo"));
    // Only the plain logo is checked; the other images go into the configuration as they were
    // looked up.
    ZTAssert::shared().assertWithCondition(
        c.companyIcon.isValid(), QStringLiteral("The bundle has no about_logo image"));
    // Loads the plain logo a second time, now together with its hover and click images.
    c.companyIconSet = imagesSet(QStringLiteral("about_logo"));
    c.faceBookIcon = imagesSet(QStringLiteral("about_facebook"));
    c.youtubeIcon = imagesSet(QStringLiteral("about_youtube"));
    c.twitterIcon = imagesSet(QStringLiteral("about_twitter"));
    c.controlsLeading = 27;
    c.controlsTop = 18;
    c.bottomButtonsStackRightWidth = 38;
    c.titleTopDistance = 12;
    c.haveContactUsWindow = false;
    c.showOnlyTermsAndConditions = true;
    c.isHidenHowToUninstallLink = false;
    c.shouldHideCreditsLink = false;
    c.buttonsStackViewTopDistance = 24;
    c.buttonsStackViewBottomDistance = 22;
    c.buttonsStackViewLeftDistance = 24;
    c.buttonsStackViewRightDistance = 24;
    c.informativeButtonsSpacing = 11;
    c.linksButtonsSpacing = 1;
    // The configuration is moved away here, so every value must be set above this line.
    controller->setConfigurator(std::move(c));
    // Above the main window, but never in the floating band: that keeps it over every other
    // window of the desktop, Settings among them.
    if (ui::Window* main = ui::Application::shared().mainWindow())
        controller->window()->setLevel(static_cast<ui::WindowLevel>(
            std::min(static_cast<int>(main->level()) + 1, static_cast<int>(ui::WindowLevel::Floating) - 1)));
    // Called unconditionally, because the decision whether a badge is needed is left to the mode
    // manager.
    mode.addIfNeedTestModeBadgeTo(controller->window()->contentView());
    // The caller becomes the owner; nothing in this function shows the window.
    return controller;
}

} // namespace promo
