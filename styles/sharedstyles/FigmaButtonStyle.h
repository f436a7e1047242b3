#pragma once

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "platform/ui/text/AttributedString.h"
#include "styles/sharedstyles/FigmaColor.h"
#include "styles/sharedstyles/FigmaTextStyle.h"

namespace styles {

namespace ZTFigmaStyles {

// Button titles and attributes in the shared windows' text styles.
class FigmaButtonStyle {
public:
    FigmaButtonStyle() = delete;

    // The kern an applier's text in the style carries (shared-window kern rule plus the system
    // font's tracking correction).
    static float buttonKern(const FigmaTextStyle& style);
    // The font and the button kern, as default modifiers in that order.
    static controls::CompoundCustomButtonStyleModifier apply(const FigmaTextStyle& style);
    static controls::CustomButtonStyleDefaultModifier textColor(const FigmaColor& color);
    // The style's font, and the button kern when the style has a kern.
    static ui::TextAttributes attributes(const FigmaTextStyle& style);
};

} // namespace ZTFigmaStyles

} // namespace styles
