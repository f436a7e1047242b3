/*
 * Wraps the base's interior drawing in drawWithDisabledFontSmoothing, after the constructor has
 * turned off the cell's own smoothing flag, and skips it when no graphics context is current.
 */
#include "controls/views/NSUnsmoothableTextFieldCell.h"

#include "controls/views/UnsmoothableDrawing.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

NSUnsmoothableTextFieldCell::NSUnsmoothableTextFieldCell()
{
    setShouldSmoothFonts(false);
}

void NSUnsmoothableTextFieldCell::drawInteriorWithFrame(
    ui::GraphicsContext& context, const ui::Rect& frame, ui::TextField& field)
{
    if (!ui::GraphicsContext::current())
        return;
    drawWithDisabledFontSmoothing(context, [&] { ui::TextFieldCell::drawInteriorWithFrame(context, frame, field); });
}

} // namespace controls
