/*
 * Builds button modifiers and text attributes from a design text style. The font comes from the
 * style's data, while the kern is read back from a temporary bridge that has had the style
 * applied.
 */
#include "styles/sharedstyles/FigmaButtonStyle.h"

#include "styles/sharedstyles/DummyColor.h"
#include "styles/sharedstyles/TagweaveBridge.h"

using namespace controls;

namespace styles {

namespace ZTFigmaStyles {

float FigmaButtonStyle::buttonKern(const FigmaTextStyle& style)
{
    // The bridge lives only for this call; apply() must come before effectiveKern(), and both must
    // use the same tag.
    TagweaveBridge bridge;
    const DummyColor color;
    const QString tag = TagweaveBridge::DefaultTag();
    bridge.apply(style, &color, tag);
    return bridge.effectiveKern(tag);
}

CompoundCustomButtonStyleModifier FigmaButtonStyle::apply(const FigmaTextStyle& style)
{
    return CompoundCustomButtonStyleModifier::withDefaultModifiers(
        {CustomButtonStyleDefaultModifier::font(style.textStyleData().font().font),
            CustomButtonStyleDefaultModifier::kern(buttonKern(style))});
}

CustomButtonStyleDefaultModifier FigmaButtonStyle::textColor(const FigmaColor& color)
{
    return CustomButtonStyleDefaultModifier::textColor(color.color());
}

ui::TextAttributes FigmaButtonStyle::attributes(const FigmaTextStyle& style)
{
    ui::TextAttributes a;
    a.font = style.textStyleData().font().font;
    // Without a kern in the style the attribute stays unset, whereas apply() above passes a kern
    // modifier in either case.
    if (style.textStyleData().kern)
        a.kern = double(buttonKern(style));
    return a;
}

} // namespace ZTFigmaStyles

} // namespace styles
