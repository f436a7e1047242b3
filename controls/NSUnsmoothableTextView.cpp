/*
 * Draws the text view's usual content with font smoothing switched off; without a current graphics
 * context nothing is drawn.
 */
#include "controls/NSUnsmoothableTextView.h"

#include "controls/UnsmoothableDrawing.h"
#include "platform/ui/GraphicsContext.h"

void NSUnsmoothableTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    drawWithDisabledFontSmoothing(*context, [&] { ZTTextView::drawRect(dirtyRect); });
}
