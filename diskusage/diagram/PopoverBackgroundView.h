#pragma once

#include <optional>

#include "platform/ui/app/Popover.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace diskusage {

// Paints a segment popover in one colour, its arrow included: a rounded body with a pointed
// arrow on one edge, filling the popover window's frame. Without a compositor the window is
// cut to exactly this shape.
class PopoverBackgroundView : public ui::View {
    Q_OBJECT
public:
    static constexpr double kArrowHeight = 7;
    static constexpr double kArrowHalfWidth = 8;

    explicit PopoverBackgroundView(const ui::Rect& frame = ui::Rect());

    // Written by its owner, which then marks the view for redrawing.
    std::optional<ui::Color> backgroundColor;
    double cornerRadius = 8;
    // The edge the arrow stands on (MinY: the bottom edge, pointing down) and where along it the
    // arrow's tip lies, in the view's coordinates.
    ui::RectEdge arrowEdge = ui::RectEdge::MinY;
    double arrowPosition = 0;

    // The outline the view fills, in its own coordinates.
    QPainterPath outline() const;

    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace diskusage
