/*
 * Presents the bar to the screen reader as a toolbar and lets its controller place the items on
 * layout.
 */
#include "preferences/toolbar/SignedIconsToolBarView.h"

using namespace controls;

namespace preferences {

SignedIconsToolBarView::SignedIconsToolBarView(const ui::Rect& frame) : BorderedView(frame)
{
    setAccessibilityElement(true);
    setAccessibilityRole(ui::AccessibilityRole::Toolbar);
}

std::optional<std::vector<ui::AccessibilityElement*>> SignedIconsToolBarView::accessibilityChildren() const
{
    std::vector<ui::AccessibilityElement*> children;
    // Takes the subviews as they stand, so their order is the reading order and a further subview
    // would be listed too.
    for (ui::View* item : subviews())
        children.push_back(item);
    return children;
}

ui::Rect SignedIconsToolBarView::accessibilityFrame() const
{
    if (!window())
        return ui::Rect();
    return convertRectToScreen(bounds());
}

void SignedIconsToolBarView::layout()
{
    // Item frames are set before the base class lays out.
    if (m_layoutHandler)
        m_layoutHandler();
    BorderedView::layout();
}

} // namespace preferences
