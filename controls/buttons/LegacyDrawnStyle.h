#pragma once

#include <optional>

#include "controls/buttons/ButtonPaintSet.h"
#include "controls/buttons/ButtonPaintStyle.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/Geometry.h"

namespace controls {

// A pill drawn per state: fill paints, a border and an optional outside shadow.
struct LegacyDrawnStyle {
    struct Shadow {
        ui::Size offset;
        double blur = 0;
        ui::Color color;
    };

    ButtonPaintSet bg;
    std::optional<ButtonPaintStyle> border;
    double borderWidth = 0;
    std::optional<Shadow> shadow;

    const ButtonPaintSet& getBg() const { return bg; }
    const std::optional<ButtonPaintStyle>& getBorder() const { return border; }
    double getBorderWidth() const { return borderWidth; }
    const std::optional<Shadow>& getShadow() const { return shadow; }
};

} // namespace controls
