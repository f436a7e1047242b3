#pragma once

#include <functional>
#include <optional>

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/views/Geometry.h"

namespace controls {

// How one tag of a decorative text view shows its part.
struct ZTDecorativeTextViewTagStyle {
    // Fill of the part's box; none: no fill.
    std::optional<ui::Color> backgroundColor;
    double cornerRadius = 0;
    // Outline width; the box also shrinks by half of it on every side.
    double borderWidth = 0;
    std::optional<ui::Color> borderColor;
    // Moves the box's edges inward.
    ui::EdgeInsets backgroundInset;
    // Spacers before and after the part; 0 or less: none.
    double leftMargin = 0;
    double rightMargin = 0;
    // When set, the part's text is replaced by this image.
    std::optional<ui::Image> image;
    // A part that would be split across lines starts a new line.
    bool hasLineBreakIntegrity = false;
    // Extra drawing with the box's path, after fill and outline.
    std::function<void(const ui::BezierPath&)> customDraw;
};

} // namespace controls
