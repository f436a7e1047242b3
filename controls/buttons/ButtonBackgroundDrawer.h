#pragma once

#include <optional>

#include "controls/buttons/ButtonPaintStyle.h"
#include "platform/ui/views/Geometry.h"

namespace ui {
class GraphicsContext;
}

namespace controls {

// A button background: fill and border paints inside a rectangle with optionally rounded
// corners. Drawing leaves the context's state as it found it.
struct ButtonBackgroundDrawer {
    double cornerRadius = 0;
    double borderWidth = 0;
    std::optional<ButtonPaintStyle> fill;
    std::optional<ButtonPaintStyle> border;

    // Into the current context (none: nothing).
    void draw(const ui::Rect& rect) const;
    void draw(ui::GraphicsContext& context, const ui::Rect& rect) const;

    // The border width actually drawn: below 1 point only on a device of scale 2 or more.
    static double effectiveBorderWidth(double borderWidth, const ui::GraphicsContext* context);
    // The line a gradient follows across rect for angle, scaled by the rect's own sides.
    static std::pair<ui::Point, ui::Point> gradientLine(const ui::Rect& rect, double angle);

private:
    void paintFill(ui::GraphicsContext& context, const ui::Rect& rect) const;
    void paintBorder(ui::GraphicsContext& context, const ui::Rect& rect) const;
    void drawGradientBorder(ui::GraphicsContext& context, const ui::Gradient& gradient, double angle, double width,
        const ui::Rect& rect) const;
};

} // namespace controls
