/*
 * Draws button images and titles through the base cell, adjusting only what happens around it:
 * opacity for a disabled image, and the text and font smoothing for a title.
 */
#include "controls/buttons/ZTUndimmedButtonCell.h"

#include <QPainter>

#include "controls/views/UnsmoothableDrawing.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

ZTUndimmedButtonCell::ZTUndimmedButtonCell()
{
    // The dimming of the whole face is replaced by dimming the image alone.
    setDimsWhenDisabled(false);
    setShouldSmoothFonts(false);
}

void ZTUndimmedButtonCell::drawImage(
    ui::GraphicsContext& context, const ui::Image& image, const ui::Rect& frame, ui::Button& button)
{
    if (button.isEnabled()) {
        ui::ButtonCell::drawImage(context, image, frame, button);
        return;
    }
    QPainter& painter = context.painter();
    const double opacity = painter.opacity();
    // Multiplied, not replaced, so an opacity already in force still counts: 0.8 becomes 0.4.
    painter.setOpacity(opacity * 0.5);
    ui::ButtonCell::drawImage(context, image, frame, button);
    // The painter is shared with later drawing, so its opacity is put back.
    painter.setOpacity(opacity);
}

ui::Rect ZTUndimmedButtonCell::drawTitle(
    ui::GraphicsContext& context, const ui::AttributedString& title, const ui::Rect& frame, ui::Button& button)
{
    ui::Rect drawn;
    if (!ui::GraphicsContext::current())
        return drawn;
    // A disabled button's title is taken from the button itself, not from the text passed in.
    const ui::AttributedString shown = button.isEnabled() ? title : button.attributedTitle();
    drawWithDisabledFontSmoothing(context, [&] { drawn = ui::ButtonCell::drawTitle(context, shown, frame, button); });
    return drawn;
}

} // namespace controls
