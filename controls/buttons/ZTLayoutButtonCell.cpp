/*
 * Moves the image and shrinks the title on top of the rectangles the base cell computes.
 */
#include "controls/buttons/ZTLayoutButtonCell.h"

namespace controls {

ui::Rect ZTLayoutButtonCell::imageRectForBounds(const ui::Rect& bounds, const ui::Button& button) const
{
    const ui::Point offset = imageOffset();
    return NSUnsmoothableButtonCell::imageRectForBounds(bounds, button).offsetBy(offset.x, offset.y);
}

// A base title at x 10 and 100 wide, with insets left 4 and right 6, ends up at x 14 and 90 wide.
ui::Rect ZTLayoutButtonCell::titleRectForBounds(const ui::Rect& bounds, const ui::Button& button) const
{
    const ui::Rect t = NSUnsmoothableButtonCell::titleRectForBounds(bounds, button);
    const ui::EdgeInsets e = titleInsets();
    // Not clamped at zero: the insets shrink the base rectangle exactly.
    return ui::Rect(t.x() + e.left, t.y() + e.bottom, t.width() - (e.left + e.right), t.height() - (e.top + e.bottom));
}

} // namespace controls
