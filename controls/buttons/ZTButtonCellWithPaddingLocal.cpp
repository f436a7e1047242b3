/*
 * Shifts a cell's image and title by paddings before the base cell draws them, and widens the cell
 * to make room for the title's shift.
 */
#include "controls/buttons/ZTButtonCellWithPaddingLocal.h"

#include "controls/views/UnsmoothableDrawing.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <algorithm>

namespace controls {

ui::Size ZTButtonCellWithPaddingLocal::cellSize(const ui::Button& button) const
{
    ui::Size size = ui::ButtonCell::cellSize(button);
    // Only a positive left padding adds width: 6 adds 6, while -6 adds nothing and the base width
    // stays.
    if (!displayedTitle(button).isEmpty())
        size.width += std::max(0.0, textPaddingLeft());
    return size;
}

void ZTButtonCellWithPaddingLocal::drawImage(
    ui::GraphicsContext& context, const ui::Image& image, const ui::Rect& frame, ui::Button& button)
{
    ui::ButtonCell::drawImage(context, image, frame.offsetBy(imagePaddingLeft(), imagePaddingTop()), button);
}

ui::Rect ZTButtonCellWithPaddingLocal::drawTitle(
    ui::GraphicsContext& context, const ui::AttributedString& title, const ui::Rect& frame, ui::Button& button)
{
    // Only the origin moves and the size stays, so a title shifted right relies on the width added
    // in cellSize.
    const ui::Rect moved = frame.offsetBy(textPaddingLeft(), textPaddingTop());
    if (ui::GraphicsContext::current()) {
        setShouldSmoothFonts(false);
        drawWithDisabledFontSmoothing(context, [&] { ui::ButtonCell::drawTitle(context, title, moved, button); });
    }
    return moved;
}

} // namespace controls
