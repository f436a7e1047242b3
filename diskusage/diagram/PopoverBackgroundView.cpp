/*
 * Fills one path, made by joining a rounded body with a triangular arrow, so that body and arrow
 * show no seam even in a translucent colour.
 */
#include "diskusage/diagram/PopoverBackgroundView.h"

#include <QPainterPath>

#include <algorithm>

#include "platform/ui/drawing/GraphicsContext.h"

namespace diskusage {

PopoverBackgroundView::PopoverBackgroundView(const ui::Rect& frame) : ui::View(frame) {}

QPainterPath PopoverBackgroundView::outline() const
{
    const ui::Rect b = bounds();
    // Any edge other than MinY puts the arrow on the upper side.
    const bool down = arrowEdge == ui::RectEdge::MinY;
    // The body leaves room for the arrow on its edge (y grows upwards).
    const QRectF body(
        b.origin.x, b.origin.y + (down ? kArrowHeight : 0), b.size.width, std::max(0.0, b.size.height - kArrowHeight));
    // At most half the shorter side: a view of 100 by 40 has a body 33 high, so the radius stops
    // at 16.5.
    const double radius = std::clamp(cornerRadius, 0.0, std::min(body.width(), body.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    const double tip = std::clamp(arrowPosition, body.left() + radius + kArrowHalfWidth,
        std::max(body.left(), body.right() - radius - kArrowHalfWidth));
    QPainterPath arrow;
    if (down) {
        // With y growing upwards, the rectangle's top() is its lower edge here. The arrow's base
        // reaches half a point into the body so that the two shapes overlap and unite into one.
        arrow.moveTo(tip - kArrowHalfWidth, body.top() + 0.5);
        arrow.lineTo(tip, b.origin.y);
        arrow.lineTo(tip + kArrowHalfWidth, body.top() + 0.5);
    } else {
        arrow.moveTo(tip - kArrowHalfWidth, body.bottom() - 0.5);
        arrow.lineTo(tip, b.origin.y + b.size.height);
        arrow.lineTo(tip + kArrowHalfWidth, body.bottom() - 0.5);
    }
    arrow.closeSubpath();
    return path.united(arrow);
}

void PopoverBackgroundView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context || !backgroundColor)
        return;
    QPainter& p = context->painter();
    // The painter belongs to the current context, so its settings are put back after the fill.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(outline(), backgroundColor->toQColor());
    p.restore();
}

} // namespace diskusage
