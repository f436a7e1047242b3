/*
 * Runs the closure between a save and a restore of the graphics state; an empty closure draws
 * nothing.
 */
#include "controls/views/UnsmoothableDrawing.h"

#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

void drawWithDisabledFontSmoothing(ui::GraphicsContext& context, const std::function<void()>& draw)
{
    context.saveGraphicsState();
    context.setShouldSmoothFonts(false);
    if (draw)
        draw();
    context.restoreGraphicsState();
}

} // namespace controls
