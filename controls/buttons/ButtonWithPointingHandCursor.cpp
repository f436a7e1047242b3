#include "controls/buttons/ButtonWithPointingHandCursor.h"

ButtonWithPointingHandCursor::ButtonWithPointingHandCursor(const ui::Rect& frame) : ui::Button(frame) {}

void ButtonWithPointingHandCursor::resetCursorRects()
{
    addCursorRect(bounds(), ui::Cursor::pointingHand());
}
