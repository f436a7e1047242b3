/*
 * Sets up the free-up button's images and text look, and switches its reactions off and on around
 * a free-up. beginProgress and endProgress belong together: the button stays disabled until the
 * second is called.
 */
#include "diskusage/progress/FreeUpButton.h"

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "styles/AssetCatalogBundle.h"
#include "styles/FigmaButtonStyle.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"

using namespace controls;
using namespace styles;

namespace diskusage {

FreeUpButton::FreeUpButton(const ui::Rect& frame, Origin origin) : HoverCustomButton(frame, origin) {}

void FreeUpButton::awakeFromNib()
{
    HoverCustomButton::awakeFromNib();
    setResetHoverOnHiding(true);
    setImages(QStringLiteral("free_up_btn"), AssetCatalogBundle::bundle().resourcePath());
}

CustomButtonStyleModifierPtr FreeUpButton::defaultModifier() const
{
    std::vector<CustomButtonStyleModifierPtr> parts;
    parts.push_back(FigmaButtonStyle::makeWithFigmaTextStyle(FigmaTextStyle::text_button7).shared());
    parts.push_back(std::make_shared<CustomButtonStyleDefaultModifier>(
        CustomButtonStyleDefaultModifier::textColor(FigmaColor(FigmaColor::text_2).color())));
    return CompoundCustomButtonStyleModifier(std::move(parts)).shared();
}

void FreeUpButton::beginProgress()
{
    // Hover tracking goes off together with the clicks, so the disabled button does not light up
    // under the pointer.
    setTrackingEnable(false);
    setEnabled(false);
}

void FreeUpButton::endProgress()
{
    // Both are turned on whatever they were before beginProgress; a caller that wants the button
    // disabled must do so afterwards.
    setTrackingEnable(true);
    setEnabled(true);
}

} // namespace diskusage
