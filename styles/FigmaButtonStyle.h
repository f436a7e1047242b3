#pragma once

#include "controls/buttons/CompoundCustomButtonStyleModifier.h"
#include "styles/FigmaTextStyle.h"

namespace styles {

// Button titles in the application's text styles.
class FigmaButtonStyle {
public:
    FigmaButtonStyle() = delete;

    // The kern an applier's text in the style carries: the style's effective kern plus the
    // system font's tracking correction at its size.
    static float buttonKern(FigmaTextStyle style);
    // The font and the button kern of the style, as default modifiers in that order.
    static controls::CompoundCustomButtonStyleModifier makeWithFigmaTextStyle(FigmaTextStyle style);
};

} // namespace styles
