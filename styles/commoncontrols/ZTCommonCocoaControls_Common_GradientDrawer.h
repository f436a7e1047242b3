#pragma once

#include <optional>

#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/views/Geometry.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaAppearance.h"

namespace styles {

// The shared windows' plate gradient in the palette of an appearance. It runs between two
// points outside the rectangle with both ends extended, so it fills the whole current clip.
class ZTCommonCocoaControls_Common_GradientDrawer {
public:
    ZTCommonCocoaControls_Common_GradientDrawer() = delete;

    // Into the context of the drawing under way (none: nothing is drawn).
    static void draw_plate_gradient_left_partIn(const ui::Rect& rect, ZTCommonCocoaControlsFigmaAppearance appearance);
    static void draw_plate_gradient_left_partIn(
        ui::GraphicsContext& context, const ui::Rect& rect, ZTCommonCocoaControlsFigmaAppearance appearance);
    // For callers holding the appearance as an integer: outside 0…4 is reported and drawn as VL.
    static void draw_plate_gradient_left_partIn(const ui::Rect& rect, long long appearance);

    // The gradient of a palette, built anew on every call.
    static std::optional<ui::Gradient> plateGradient(ZTCommonCocoaControlsFigmaAppearance appearance);
    // Start and end points for a rectangle.
    static std::pair<ui::Point, ui::Point> plateGradientPoints(const ui::Rect& rect);
};

} // namespace styles
