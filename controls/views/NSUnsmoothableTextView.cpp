/*
 * Runs the base's whole drawRect inside drawWithDisabledFontSmoothing, on the current context,
 * which is checked before it is dereferenced.
 */
#include "controls/views/NSUnsmoothableTextView.h"

#include "controls/views/UnsmoothableDrawing.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

void NSUnsmoothableTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    drawWithDisabledFontSmoothing(*context, [&] { ZTTextView::drawRect(dirtyRect); });
}

} // namespace controls
