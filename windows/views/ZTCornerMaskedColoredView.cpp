/*
 * Fills the background with only the chosen corners rounded, and leaves the drawing to the base
 * class when all are chosen.
 */
#include "windows/views/ZTCornerMaskedColoredView.h"

#include "platform/ui/drawing/GraphicsContext.h"

using namespace controls;

namespace windows {

void ZTCornerMaskedColoredView::drawRect(const ui::Rect& dirtyRect)
{
    if (m_corners == ui::AllCorners) {
        ColoredView::drawRect(dirtyRect);
        return;
    }
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context || !backgroundColor())
        return;
    context->setFillColor(*backgroundColor());
    // The path spans the whole bounds, not dirtyRect, so a partial redraw keeps the corners'
    // shape.
    context->fillPath(ui::BezierPath::roundedRectWithCorners(bounds(), cornerRadius(), m_corners));
}

} // namespace windows
