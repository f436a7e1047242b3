#pragma once

#include <optional>

#include "controls/ButtonPaintSet.h"
#include "controls/ButtonPaintStyle.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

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
