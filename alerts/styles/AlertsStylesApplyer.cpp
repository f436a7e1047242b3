/*
 * Builds the alerts' configuration from shared text styles, colours and images and stores it in
 * the shared manager. Small helpers make the button styles, text generators and optional images,
 * and makeConfiguration assembles them. The background view and the window setup are stored as
 * closures, so they run when an alert window calls them and not while the configuration is built.
 * AlertWindowCore reads the stored styles in its constructor, so a core made before
 * applyStylesToAlers does not pick them up.
 */
#include "alerts/styles/AlertsStylesApplyer.h"

#include "alerts/alert/ZTAlertsManager.h"
#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "alerts/background/PopupWindowMainView.h"
#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/Layer.h"
#include "styles/FigmaButtonStyle.h"
#include "styles/ImageResource.h"
#include "styles/TagweaveBridge.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace controls;
using namespace styles;

namespace alerts {

namespace {

// An image that fails to load becomes an empty optional, so users of the configuration test for
// presence and not for validity.
std::optional<ui::Image> imageOrNone(const ImageResource& resource)
{
    ui::Image image = resource.image();
    return image.isValid() ? std::optional(image) : std::nullopt;
}

// Bundles text style, colour and equal side margins into one modifier; the baseline offset joins
// only when given, as for the response buttons (0.5) but not the link button.
CustomButtonStyleModifierPtr buttonStyle(
    FigmaTextStyle textStyle, FigmaColor color, double margin, std::optional<float> baseLineOffset)
{
    std::vector<CustomButtonStyleModifierPtr> members{FigmaButtonStyle::makeWithFigmaTextStyle(textStyle).shared(),
        CustomButtonStyleDefaultModifier::textColor(FigmaColor(color).color()).shared(),
        CustomButtonStyleDefaultModifier::textMargin(margin, margin).shared()};
    if (baseLineOffset)
        members.push_back(CustomButtonStyleDefaultModifier::baseLineOffset(*baseLineOffset).shared());
    return CompoundCustomButtonStyleModifier(std::move(members)).shared();
}

std::shared_ptr<TagweaveBridge> textBridge(FigmaTextStyle style)
{
    auto bridge = std::make_shared<TagweaveBridge>();
    // Registers the style under the default tag.
    bridge->applyFigmaStyleForTagKeepingColor(
        style, FigmaColor(FigmaColor::popups_text_1), TagweaveBridge::DefaultTag());
    return bridge;
}

} // namespace

ZTCustomAlertWindowConfig AlertsStylesApplyer::makeConfiguration()
{
    // Called twice below with the same settings: once to style the default title right away, once
    // for the generator kept to style titles given later, so both look alike.
    auto checkboxApplier = [] {
        return TextStyleApplierGenerator::applier(FigmaTextStyle::popups_text2, FigmaColor::popups_text_1,
            ui::TextAlignment::Left, ui::LineBreakMode::ByTruncatingTail);
    };
    AlertWindowSuppressionButtonConfig box;
    box.titleWithAttr = checkboxApplier()->convertString(ZTCustomAlertWindowLocalizable::suppressionButtonTitle());
    box.image = imageOrNone(ImageResource::checkbox_0());
    box.alternateImage = imageOrNone(ImageResource::checkbox_1());
    box.titleStyle = checkboxApplier();

    ZTCustomAlertWindowConfig config;
    config.messageTextStyle = textBridge(FigmaTextStyle::popups_title1);
    config.informativeTextStyle = textBridge(FigmaTextStyle::popups_text3);
    config.mainButtonStyle.style = buttonStyle(FigmaTextStyle::text_button1, FigmaColor::text_2, 25, 0.5f);
    config.standartButtonStyle.style = buttonStyle(FigmaTextStyle::text_button1, FigmaColor::text_1, 25, 0.5f);
    config.standartButtonStyle.imagesSet = {imageOrNone(ImageResource::alert_window_standard_button_active()),
        imageOrNone(ImageResource::alert_window_standard_button_hover()),
        imageOrNone(ImageResource::alert_window_standard_button_pressed())};
    config.mainButtonStyle.imagesSet = {imageOrNone(ImageResource::alert_window_main_button_active()),
        imageOrNone(ImageResource::alert_window_main_button_hover()),
        imageOrNone(ImageResource::alert_window_main_button_pressed())};
    config.linkButtonConfig = AlertWindowLinkButtonConfig{
        buttonStyle(FigmaTextStyle::popups_text3, FigmaColor::switcher_bg1, 5, std::nullopt)};
    // Each call allocates a new view and hands the raw pointer to the caller, which has to take it
    // over.
    config.backgroundViewCreater = [] {
        auto* view = new PopupWindowMainView(ui::Rect(0, 0, 100, 100));
        // The header band is on by default in this view, so it is switched off here to leave a
        // plain fill with its border.
        view->setDrawHeader(false);
        view->setCornerRadius(11);
        return static_cast<ui::View*>(view);
    };
    config.backgroundConfigBlock = [](ui::Window& window) {
        if (ui::View* content = window.contentView()) {
            content->setWantsLayer(true);
            // The content view's own border is removed, leaving the one drawn by the background
            // view.
            if (content->layer())
                content->layer()->setBorderWidth(0);
        }
        // A clear, non-opaque window lets what lies behind show through outside the background's
        // rounded corners; the shadow is asked for explicitly.
        window.setBackgroundColor(ui::Color::clear());
        window.setOpaque(false);
        window.setHasShadow(true);
        window.setTitlebarAppearsTransparent(true);
    };
    config.suppressionButtonConfig = std::move(box);
    config.minBtnWidth = 105;
    return config;
}

// Replaces the whole stored configuration; nothing from an earlier one is merged in.
void AlertsStylesApplyer::applyStylesToAlers()
{
    ZTAlertsManager::shared().setStyles(makeConfiguration());
}

} // namespace alerts
