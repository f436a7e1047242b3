#pragma once

#include "platform/ui/text/Font.h"

namespace styles {

namespace ZTCocoaPackage {

// Weights of the library's text styles, with the one italic weight.
enum class FigmaFontWeight { medium, bold, regular, light, semibold, heavy, mediumItalic };

ui::FontWeight fontWeight(FigmaFontWeight weight);
bool isItalic(FigmaFontWeight weight);

} // namespace ZTCocoaPackage

} // namespace styles
