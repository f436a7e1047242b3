/*
 * Lets a caller replace the view's accessibility children; the list is filtered when set and
 * returned as stored.
 */
#include "controls/ZTCustomAccessibilityChildrenView.h"

#include "controls/AccessibilityExtensions.h"
#include "platform/ui/Accessibility.h"

void ZTCustomAccessibilityChildrenView::setCustomAccessibilityChildren(
    std::optional<std::vector<ui::AccessibilityElement*>> children)
{
    if (children)
        privateCustomAccessibilityChildren_ = AccessibilityExtensions::accessibilityUnignoredChildren(*children);
    else
        privateCustomAccessibilityChildren_.reset();
    // Posted after the list is stored, so a query made in response gets the new children.
    ui::Accessibility::post(static_cast<ui::View*>(this), ui::Accessibility::Notification::LayoutChanged);
}

std::optional<std::vector<ui::AccessibilityElement*>> ZTCustomAccessibilityChildrenView::accessibilityChildren() const
{
    // An empty list counts as set and reports no children; only nullopt falls back to the base
    // class.
    if (privateCustomAccessibilityChildren_)
        return privateCustomAccessibilityChildren_;
    return ui::View::accessibilityChildren();
}
