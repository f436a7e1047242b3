#pragma once

#include "platform/ui/drawing/Color.h"

namespace controls {

// Colour arithmetic of the library.
class ColorDarkening {
public:
    ColorDarkening() = delete;

    // Red, green and blue multiplied by the factor clamped to 0…1; alpha kept.
    static ui::Color darkened(const ui::Color& color, double factor);
};

} // namespace controls
