/*
 * Brackets the inherited drawing with a saved and restored graphics state in which font smoothing
 * is off.
 */
#include "windows/text/AlwaysDrawnUnsmoothableTextView.h"

#include "platform/ui/drawing/GraphicsContext.h"

namespace ZTCommonCocoaControls {

void AlwaysDrawnUnsmoothableTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context) {
        ZTTextView::drawRect(dirtyRect);
        return;
    }
    // Smoothing is a setting of the shared context, so the restore keeps it from affecting
    // whatever draws next.
    context->saveGraphicsState();
    context->setShouldSmoothFonts(false);
    ZTTextView::drawRect(dirtyRect);
    context->restoreGraphicsState();
}

} // namespace ZTCommonCocoaControls
