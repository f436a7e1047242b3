/*
 * Replaces the accessibility children of a window-dragging view with a stored list, or returns to
 * the base class's own when given nullopt.
 */
#include "controls/ZTCustomAccessibilityChildrenViewWindowDraggable.h"

#include "controls/AccessibilityExtensions.h"
#include "platform/ui/Accessibility.h"

void ZTCustomAccessibilityChildrenViewWindowDraggable::setCustomAccessibilityChildren(
    std::optional<std::vector<ui::AccessibilityElement*>> children)
{
    // The filter runs here and not at each read, so a later change in what it would let through
    // needs another call.
    if (children)
        privateCustomAccessibilityChildren_ = AccessibilityExtensions::accessibilityUnignoredChildren(*children);
    else
        privateCustomAccessibilityChildren_.reset();
    ui::Accessibility::post(static_cast<ui::View*>(this), ui::Accessibility::Notification::LayoutChanged);
}

std::optional<std::vector<ui::AccessibilityElement*>>
ZTCustomAccessibilityChildrenViewWindowDraggable::accessibilityChildren() const
{
    if (privateCustomAccessibilityChildren_)
        return privateCustomAccessibilityChildren_;
    return NSViewWindowDraggable::accessibilityChildren();
}
