/*
 * Presents a toolbar item to the screen reader and passes presses and layout on to whoever
 * registered for them.
 */
#include "preferences/toolbar/SignedIconsToolBarItemView.h"

using namespace controls;

namespace preferences {

SignedIconsToolBarItemView::SignedIconsToolBarItemView(const ui::Rect& frame) : ZTEventAnnouncerView(frame)
{
    setAccessibilityElement(true);
    setAccessibilityRole(ui::AccessibilityRole::Button);
    setAccessibilitySubrole(ui::AccessibilitySubrole::TabButton);
}

ui::Rect SignedIconsToolBarItemView::accessibilityFrame() const
{
    // Without a window there is no screen position to convert to.
    if (!window())
        return ui::Rect();
    return convertRectToScreen(bounds());
}

bool SignedIconsToolBarItemView::accessibilityPerformPress()
{
    if (auto d = delegate())
        d->shouldSelect(*this);
    // Reported as handled even when there is no delegate or the item is disabled.
    return true;
}

void SignedIconsToolBarItemView::layout()
{
    // Runs before the base class's layout so that the icon and title already have their new
    // frames.
    if (m_layoutHandler)
        m_layoutHandler();
    ZTEventAnnouncerView::layout();
}

} // namespace preferences
