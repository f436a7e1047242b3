/*
 * Paints up to three layers: a square background, a rounded fill and a rounded border. The setters
 * only store a value and request a redraw, and drawRect() reads them all. A colour that isn't set
 * skips its layer.
 */
#include "controls/views/BorderedView.h"

#include "controls/views/ColoredView.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

BorderedView::BorderedView(const ui::Rect& frame) : ui::View(frame) {}

void BorderedView::setBackgroundColor(std::optional<ui::Color> color)
{
    m_backgroundColor = std::move(color);
    setNeedsDisplay(true);
}

void BorderedView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    setNeedsDisplay(true);
}

void BorderedView::setBorderColor(std::optional<ui::Color> color)
{
    m_borderColor = std::move(color);
    setNeedsDisplay(true);
}

void BorderedView::setBorderWidth(double width)
{
    m_borderWidth = width;
    setNeedsDisplay(true);
}

void BorderedView::setFillColor(std::optional<ui::Color> color)
{
    m_fillColor = std::move(color);
    setNeedsDisplay(true);
}

void BorderedView::drawRect(const ui::Rect& dirtyRect)
{
    ui::View::drawRect(dirtyRect);
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // Covers the whole bounds, so it also shows in the corners outside the rounded path.
    if (m_backgroundColor)
        context->fillRect(b, *m_backgroundColor);
    // A stroke is centred on its path, hence the inset by half the width: for lw = 2 in a 100 by
    // 40 view the path is 98 by 38 at (1, 1), and the stroke ends at the edge.
    const double lw = ColoredView::hairlineLineWidth(m_borderWidth, ColoredView::screenScaleOf(this));
    // The origin comes from the line width alone, not from the bounds origin.
    ui::BezierPath path = ui::BezierPath::roundedRect(
        ui::Rect(lw / 2, lw / 2, b.width() - lw, b.height() - lw), m_cornerRadius, m_cornerRadius);
    path.setLineWidth(lw);
    if (m_fillColor) {
        context->setFillColor(*m_fillColor);
        path.fill(*context);
    }
    // Stroked after the fill, which would otherwise cover the inner half of the line.
    if (m_borderColor) {
        context->setStrokeColor(*m_borderColor);
        path.stroke(*context);
    }
}

} // namespace controls
