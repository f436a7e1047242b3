#include "promo/about/AboutZeltranoBtn.h"

#include "platform/ui/views/Cursor.h"

namespace promo {

void AboutZeltranoBtn::resetCursorRects()
{
    addCursorRect(bounds(), ui::Cursor::pointingHand());
}

} // namespace promo
