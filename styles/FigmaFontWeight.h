#pragma once

#include "platform/ui/text/Font.h"

namespace styles {

// Weights of the application's text styles.
enum class FigmaFontWeight { medium, bold, regular, light, semibold, heavy };

ui::FontWeight fontWeight(FigmaFontWeight weight);

} // namespace styles
