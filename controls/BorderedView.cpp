/*
 * Paints a view in layers: a square background over the whole bounds, then a rounded shape that is
 * filled and stroked. Setters store a value and request a redraw, and drawRect reads the stored
 * values afresh. The border width goes through ColoredView's hairline rule, so both views treat
 * 0.5 alike.
 */
#include "controls/BorderedView.h"

#include "controls/ColoredView.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/GraphicsContext.h"

BorderedView::BorderedView(const ui::Rect& frame) : ui::View(frame) {}

void BorderedView::setBackgroundColor(std::optional<ui::Color> color)
{
    backgroundColor_ = std::move(color);
    setNeedsDisplay(true);
}

void BorderedView::setCornerRadius(double radius)
{
    cornerRadius_ = radius;
    setNeedsDisplay(true);
}

void BorderedView::setBorderColor(std::optional<ui::Color> color)
{
    borderColor_ = std::move(color);
    setNeedsDisplay(true);
}

void BorderedView::setBorderWidth(double width)
{
    borderWidth_ = width;
    setNeedsDisplay(true);
}

void BorderedView::setFillColor(std::optional<ui::Color> color)
{
    fillColor_ = std::move(color);
    setNeedsDisplay(true);
}

void BorderedView::drawRect(const ui::Rect& dirtyRect)
{
    ui::View::drawRect(dirtyRect);
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    if (backgroundColor_)
        context->fillRect(b, *backgroundColor_);
    // A stroke straddles its path, hence the inset of half a width per side: width 2 in a 100 by
    // 40 view gives a 98 by 38 path at (1, 1).
    const double lw = ColoredView::hairlineLineWidth(borderWidth_, ColoredView::screenScaleOf(this));
    // The origin comes from the line width alone, not from the bounds origin.
    ui::BezierPath path = ui::BezierPath::roundedRect(ui::Rect(lw / 2, lw / 2, b.width() - lw, b.height() - lw),
                                                      cornerRadius_, cornerRadius_);
    path.setLineWidth(lw);
    // Filled before stroking, because the inner half of the stroke overlaps the fill and would be
    // covered by it.
    if (fillColor_) {
        context->setFillColor(*fillColor_);
        path.fill(*context);
    }
    if (borderColor_) {
        context->setStrokeColor(*borderColor_);
        path.stroke(*context);
    }
}
