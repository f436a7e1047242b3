/*
 * Makes a ZTSupportDialogWC, fills one Configurator with text styles, colours, images and the mail
 * callback, and hands it over with a single setConfigurator call. The controller's constructor has
 * by then built and shown its window, so that call restyles a dialog already on screen. Images are
 * looked up by name in the main bundle's resource folder.
 */
#include "promo/support/ZTSupportDialogFactory.h"

#include "alerts/background/DrawingConstants.h"
#include "alerts/background/PopupWindowMainView.h"
#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "platform/core/Bundle.h"
#include "promo/PromoManager.h"
#include "promo/support/ZTSupportDialogWC.h"
#include "styles/FigmaButtonStyle.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"
#include "styles/TagweaveBridge.h"
#include "styles/TextStyleApplierGenerator.h"

namespace {

ui::Image image(const char* name)
{
    return ui::Image::named(QString::fromLatin1(name), platform::Bundle::main().resourcePath());
}

} // namespace

std::unique_ptr<ZTSupportDialogWC> ZTSupportDialogFactory::generateSupportDialog()
{
    auto controller = std::make_unique<ZTSupportDialogWC>();
    // The fallback keeps the window title and header filled when PromoManager has no name.
    const QString appName = PromoManager::getAppName().value_or(QStringLiteral("Virelle"));
    // The Configurator's QPointer does not keep this view alive; it has no owner until
    // setConfigurator installs it in the container.
    auto* background = new PopupWindowMainView;
    background->setCornerRadius(popupWindowCornerRadius);

    auto placeholder = std::make_shared<TagweaveBridge>();
    placeholder->applyFigmaStyleForTagKeepingColor(
        FigmaTextStyle::popups_text4, FigmaColor(FigmaColor::popups_text_3), TagweaveBridge::DefaultTag());
    auto paragraph = std::make_shared<ui::ParagraphStyle>();
    paragraph->lineHeightMultiple = 0;
    placeholder->setParagraphStyle(paragraph, TagweaveBridge::DefaultTag());
    auto header = TextStyleApplierGenerator::applier(
        FigmaTextStyle::popups_title2, FigmaColor(FigmaColor::text_2), ui::TextAlignment::Left);
    auto prompt = TextStyleApplierGenerator::applier(
        FigmaTextStyle::popups_title3, FigmaColor(FigmaColor::popups_text_1), ui::TextAlignment::Left);

    auto sendStyle
        = std::make_shared<CompoundCustomButtonStyleModifier>(CompoundCustomButtonStyleModifier::withDefaultModifiers({
            CustomButtonStyleDefaultModifier::textColor(FigmaColor(FigmaColor::text_2).color()),
            CustomButtonStyleDefaultModifier::customHeadIndent(10),
            CustomButtonStyleDefaultModifier::customTailIndent(10),
        }));
    auto compound = std::make_shared<CompoundCustomButtonStyleModifier>(std::vector<CustomButtonStyleModifierPtr>{
        FigmaButtonStyle::makeWithFigmaTextStyle(FigmaTextStyle::text_button2).shared(), sendStyle});

    // No attachmentCheckboxStyle is set below, so applyConfigurator hides the check box although
    // both of its images are given. The scroller colours stay unset too, which leaves the
    // scrollers' own colours in place.
    ZTSupportDialogWC::Configurator c;
    // The background view got the same radius, so the corners of both match.
    c.windowCornerRadius = popupWindowCornerRadius;
    c.controlsTop = 18;
    c.controlsLeading = 24;
    c.placeholderAttrStringStyle = placeholder;
    c.headerTitleStyle = header;
    c.messageLabelStyle = prompt;
    c.cursorColor = FigmaColor(FigmaColor::popups_text_1).color();
    c.activeAreaBackgroundColor = FigmaColor(FigmaColor::popup_fill).color();
    c.textViewBackgroundColor = FigmaColor(FigmaColor::other_bg1).color();
    c.textViewTextColor = FigmaColor(FigmaColor::popups_text_1).color();
    c.sendButtonImageSet
        = {image("contactus_launch_btn"), image("contactus_launch_btn_hover"), image("contactus_launch_btn_click")};
    c.sendButtonStyle = compound;
    // A colour in these attributes does not reach the field: applyConfigurator replaces it with
    // textViewTextColor.
    c.textViewtypingAttrs = FigmaTextStyle(FigmaTextStyle::popups_text4).attributes();
    // The unnamed third argument is the attach choice, which plays no part in the mail made here.
    c.createEmail = [](const QString& subject, const QString& body, bool) {
        PromoManager::GetInstance().createWithSubject(subject, body);
    };
    c.defaultAppName = appName;
    c.titleTopDistance = 12;
    c.backgroundView = background;
    c.checkboxImage = image("checkbox_0");
    c.checkboxAlternateImage = image("checkbox_1");
    c.textViewBorderWidth = 1;
    c.textViewBorderColor = ui::Color::clear();
    controller->setConfigurator(std::move(c));
    return controller;
}
