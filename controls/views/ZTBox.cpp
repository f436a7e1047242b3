/*
 * Draws a rounded fill with an optional border on top. Each setter stores its value and asks for a
 * redraw, while the window and backing hooks recompute a half-point border for the current screen
 * scale.
 */
#include "controls/views/ZTBox.h"

#include "controls/views/ColoredView.h"
#include "controls/views/ViewExtensions.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

void ZTBox::setBorderWidth(double width)
{
    m_borderWidth = width;
    setNeedsDisplay();
}

void ZTBox::setBorderColor(const ui::Color& color)
{
    m_borderColor = color;
    setNeedsDisplay();
}

void ZTBox::setFillColor(const ui::Color& color)
{
    m_fillColor = color;
    setNeedsDisplay();
}

void ZTBox::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    setNeedsDisplay();
}

void ZTBox::applyHairlineRule()
{
    // The width from before the first adjustment is kept, because setBorderWidth below overwrites
    // m_borderWidth; otherwise the test for 0.5 could fail on the next change of scale.
    if (!m_originalBorderWidth)
        m_originalBorderWidth = m_borderWidth;
    if (*m_originalBorderWidth != 0.5)
        return;
    setBorderWidth(ColoredView::hairlineLineWidth(0.5, ColoredView::screenScaleOf(this)));
}

void ZTBox::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    applyHairlineRule();
}

void ZTBox::viewDidChangeBackingProperties()
{
    applyHairlineRule();
}

void ZTBox::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Half the border width is taken off each side: a border of 2 in 100 by 40 gives a path of 98
    // by 38 starting at 1, so the stroke ends at the bounds.
    const ui::Rect r = bounds().insetBy(m_borderWidth / 2, m_borderWidth / 2);
    ui::BezierPath path = ui::BezierPath::roundedRect(r, m_cornerRadius, m_cornerRadius);
    context->setFillColor(m_fillColor);
    path.fill(*context);
    if (m_borderWidth > 0) {
        path.setLineWidth(m_borderWidth);
        context->setStrokeColor(m_borderColor);
        path.stroke(*context);
    }
}

} // namespace controls
