/*
 * Derives a button title's font and kern from a text style. The kern is read back from a temporary
 * bridge, so it follows whatever the bridge does to ordinary text.
 */
#include "styles/FigmaButtonStyle.h"

#include "styles/TagweaveBridge.h"

using namespace controls;

namespace styles {

float FigmaButtonStyle::buttonKern(FigmaTextStyle style)
{
    TagweaveBridge bridge;
    const QString tag = TagweaveBridge::DefaultTag();
    // The colour does not change the result.
    bridge.applyFigmaStyleForTag(style, FigmaColor::text_1, tag);
    // Read only after the style was applied to the same tag.
    return bridge.effectiveKern(tag);
}

CompoundCustomButtonStyleModifier FigmaButtonStyle::makeWithFigmaTextStyle(FigmaTextStyle style)
{
    return CompoundCustomButtonStyleModifier::withDefaultModifiers(
        {CustomButtonStyleDefaultModifier::font(style.font()),
            CustomButtonStyleDefaultModifier::kern(buttonKern(style))});
}

} // namespace styles
