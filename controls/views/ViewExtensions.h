#pragma once

#include <optional>
#include <set>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/layout/Constraint.h"
#include "platform/ui/views/Geometry.h"

namespace ui {
class View;
}

namespace controls {

// Additions to every view: pinning with constraints, filling a container, drawing a border and
// the pointer tests that every hover decision of the library rests on.
class ViewExtensions {
public:
    ViewExtensions() = delete;

    // Frame = the container's bounds, constraints on height, width, left and top (active).
    static void addToContainer(ui::View* view, ui::View* container);
    // view.attribute = other.attribute for each attribute, activated; adds nothing.
    static void pin(ui::View* view, ui::View* other, const std::set<ui::LayoutAttribute>& attributes);
    // Adds and pins on leading, top, width and height.
    static void addSubviewPinnedToEdges(ui::View* view, ui::View* subview);
    // Adds with leading + left, trailing + right, top + top, bottom + bottom (trailing and
    // bottom insets are passed negative).
    static void addSubview(ui::View* view, ui::View* subview, std::optional<ui::EdgeInsets> insets);

    // Strokes the bounds inset by half the width (rounded when radius > 0) into the drawing
    // under way.
    static void drawBorder(const ui::View* view, double width, const ui::Color& color, double radius = 0);

    // The pointer in the view's bounds (half-open); false without a shown window.
    static bool isMouseOverViewBounds(const ui::View* view);
    // As above, and also inside the enclosing scroll view's bounds when there is one.
    static bool isMouseOverView(const ui::View* view);
    // The window's screen (else the main one) has a scale above 1; true when no screen is known.
    static bool isOnRetinaScreen(const ui::View* view);
};

} // namespace controls
