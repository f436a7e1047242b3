/*
 * Fills a plate with the gradient for the current appearance, using a clip path that rounds only
 * the left corners.
 */
#include "windows/consent/IconBackgroundView.h"

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/commoncontrols/ZTCommonCocoaControls_Common_GradientDrawer.h"

using namespace styles;

namespace windows {

void IconBackgroundView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->saveGraphicsState();
    const ui::Rect b = bounds();
    // For bounds of 100x80 this gives x 0.5 to 100 and y 0.5 to 79.5: inset by half a unit except
    // on the right, where it reaches the edge.
    const ui::Rect r(b.minX() + 0.5, b.minY() + 0.5, b.width() - 0.5, b.height() - 1.0);
    ui::BezierPath path = ui::BezierPath::roundedRect(r, 24, 24);
    // The right corners are square.
    path.appendRect(ui::Rect(r.maxX() - 24, r.minY(), 24, r.height()));
    context->clipToPath(path);
    ZTCommonCocoaControls_Common_GradientDrawer::draw_plate_gradient_left_partIn(r, m_appearance);
    context->restoreGraphicsState();
}

} // namespace windows
