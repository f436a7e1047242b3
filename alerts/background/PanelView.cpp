/*
 * Clears a band across the panel at each draw and, when asked, also fills an arrow shape on the
 * edge at y = h.
 */
#include "alerts/background/PanelView.h"

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace alerts {

void PanelView::showTriangle(bool show)
{
    if (show == m_showTriangle)
        return;
    m_showTriangle = show;
    setNeedsDisplay();
}

void PanelView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    if (m_showTriangle) {
        // Clear in source-over leaves the pixels as they are; the nib composes the arrow.
        ui::BezierPath triangle;
        // In a panel 100 wide and 50 high the tip is at (50, 50) and the base runs from (43, 42)
        // to (57, 42).
        triangle.moveTo(ui::Point(w / 2, h));
        triangle.lineTo(ui::Point(w / 2 - 7, h - 8));
        triangle.lineTo(ui::Point(w / 2 + 7, h - 8));
        triangle.closePath();
        context->setFillColor(ui::Color::clear());
        context->fillPath(triangle);
    }
    context->saveGraphicsState();
    // Copy replaces pixels instead of blending, so the clear colour really erases them. The saved
    // state keeps this mode from reaching later drawing.
    context->setCompositingOperation(ui::CompositingOperation::Copy);
    // With h = 50 the band covers y 12 to 42, ending level with the arrow's base.
    context->fillRect(ui::Rect(0, h - 38, w, 30), ui::Color::clear());
    context->restoreGraphicsState();
}

} // namespace alerts
