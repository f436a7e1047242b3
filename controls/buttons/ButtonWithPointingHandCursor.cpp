/*
 * Registers one pointing-hand rectangle over the button's whole bounds when the cursor rectangles
 * are rebuilt.
 */
#include "controls/buttons/ButtonWithPointingHandCursor.h"

namespace controls {

ButtonWithPointingHandCursor::ButtonWithPointingHandCursor(const ui::Rect& frame) : ui::Button(frame) {}

void ButtonWithPointingHandCursor::resetCursorRects()
{
    addCursorRect(bounds(), ui::Cursor::pointingHand());
}

} // namespace controls
