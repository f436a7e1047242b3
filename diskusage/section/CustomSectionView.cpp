/*
 * Paints a rounded fill and, when the border has a width, a stroke over it. The setters keep their
 * value and ask for a redraw, and drawRect reads the kept values at the next paint.
 */
#include "diskusage/section/CustomSectionView.h"

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/Layer.h"

namespace diskusage {

CustomSectionView::CustomSectionView(const ui::Rect& frame) : ui::View(frame) {}

void CustomSectionView::awakeFromNib()
{
    setWantsLayer(true);
    layer()->setCornerRadius(m_cornerRadius);
}

void CustomSectionView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    // Without a layer yet, the radius is just remembered; awakeFromNib hands it to the layer it
    // asks for.
    if (layer())
        layer()->setCornerRadius(radius);
    setNeedsDisplay();
}

void CustomSectionView::setBackgroundColor(const ui::Color& color)
{
    m_backgroundColor = color;
    setNeedsDisplay();
}

void CustomSectionView::setBorderWidth(double width)
{
    m_borderWidth = width;
    setNeedsDisplay();
}

void CustomSectionView::setBorderColor(const ui::Color& color)
{
    m_borderColor = color;
    setNeedsDisplay();
}

void CustomSectionView::drawRect(const ui::Rect& dirtyRect)
{
    ui::View::drawRect(dirtyRect);
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect b = bounds();
    // The fill is inset by the border's width on both sides: with bounds 300 wide and a border of
    // 0.5 it starts at 0.5 and is 299 wide, so a see-through stroke keeps its own colour on its
    // inner half.
    const ui::Rect inner(b.origin.x + m_borderWidth, b.origin.y + m_borderWidth, b.size.width - 2 * m_borderWidth,
        b.size.height - 2 * m_borderWidth);
    context->saveGraphicsState();
    context->setFillColor(m_backgroundColor);
    ui::BezierPath::roundedRect(inner, m_cornerRadius, m_cornerRadius).fill(*context);
    // A zero width would be drawn as a hairline by the painter: no border at all.
    if (m_borderWidth > 0) {
        ui::BezierPath border = ui::BezierPath::roundedRect(b, m_cornerRadius, m_cornerRadius);
        border.setLineWidth(m_borderWidth);
        context->setStrokeColor(m_borderColor);
        border.stroke(*context);
    }
    context->restoreGraphicsState();
}

} // namespace diskusage
