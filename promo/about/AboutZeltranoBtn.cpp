/*
 * Registers one cursor rectangle from the button's current bounds.
 */
#include "promo/about/AboutZeltranoBtn.h"

#include "platform/ui/views/Cursor.h"

void AboutZeltranoBtn::resetCursorRects()
{
    addCursorRect(bounds(), ui::Cursor::pointingHand());
}
