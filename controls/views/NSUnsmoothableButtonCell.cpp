/*
 * Draws the title through drawWithDisabledFontSmoothing and forwards the image straight to the
 * base. The title needs both the wrapper and the cell's own flag, since the base would otherwise
 * set smoothing again from the cell.
 */
#include "controls/views/NSUnsmoothableButtonCell.h"

#include "controls/views/UnsmoothableDrawing.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

NSUnsmoothableButtonCell::NSUnsmoothableButtonCell()
{
    // The base title drawing sets the cell's own smoothing flag on the context.
    setShouldSmoothFonts(false);
}

ui::Rect NSUnsmoothableButtonCell::drawTitle(
    ui::GraphicsContext& context, const ui::AttributedString& title, const ui::Rect& frame, ui::Button& button)
{
    ui::Rect drawn;
    if (!ui::GraphicsContext::current())
        return drawn;
    // The base's rectangle leaves the lambda through the variable captured by reference.
    drawWithDisabledFontSmoothing(context, [&] { drawn = ui::ButtonCell::drawTitle(context, title, frame, button); });
    return drawn;
}

void NSUnsmoothableButtonCell::drawImage(
    ui::GraphicsContext& context, const ui::Image& image, const ui::Rect& frame, ui::Button& button)
{
    ui::ButtonCell::drawImage(context, image, frame, button);
}

} // namespace controls
