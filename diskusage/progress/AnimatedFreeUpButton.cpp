/*
 * Sets up a button whose look does not follow the pointer. The constructor only forwards to the
 * base; awakeFromNib gives the button its picture and turns tracking and style changes off, and
 * defaultModifier joins a text style and a text colour into one modifier.
 */
#include "diskusage/progress/AnimatedFreeUpButton.h"

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "styles/AssetCatalogBundle.h"
#include "styles/FigmaButtonStyle.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"

using namespace controls;
using namespace styles;

namespace diskusage {

AnimatedFreeUpButton::AnimatedFreeUpButton(const ui::Rect& frame, Origin origin) : HoverCustomButton(frame, origin) {}

void AnimatedFreeUpButton::awakeFromNib()
{
    HoverCustomButton::awakeFromNib();
    setWantsLayer(true);
    const QString folder = AssetCatalogBundle::bundle().resourcePath();
    const QString name = QStringLiteral("free_up_btn_progress");
    // One picture fills three slots, so a change from one to another cannot be seen; the fourth
    // stays empty.
    setImages(
        ui::Image::named(name, folder), ui::Image::named(name, folder), ui::Image::named(name, folder), std::nullopt);
    // Each axis scales separately, so the picture fills the button whatever its proportions.
    setImageScaling(ui::ImageScaling::AxesIndependently);
    setImagePosition(ui::ImagePosition::ImageOverlaps);
    setTrackingEnable(false);
    setStyleChangeable(false);
}

CustomButtonStyleModifierPtr AnimatedFreeUpButton::defaultModifier() const
{
    std::vector<CustomButtonStyleModifierPtr> parts;
    parts.push_back(FigmaButtonStyle::makeWithFigmaTextStyle(FigmaTextStyle::text_button7).shared());
    parts.push_back(std::make_shared<CustomButtonStyleDefaultModifier>(
        CustomButtonStyleDefaultModifier::textColor(FigmaColor(FigmaColor::text_1).color())));
    return CompoundCustomButtonStyleModifier(std::move(parts)).shared();
}

} // namespace diskusage
