/*
 * Decides which elements a view hands to the screen reader and keeps the keyboard focus steady
 * while that list changes. The raw list is first filtered and resolved, then compared with what
 * the view already has, and only a real difference reaches the view. The helpers are static and
 * hold no state between calls. A window's own title-bar buttons can be listed as children too.
 */
#include "controls/fx/AccessibilityExtensions.h"

#include <algorithm>

#include "controls/windows/CustomControlButton.h"
#include "controls/windows/WindowWithCustomControls.h"
#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/View.h"

namespace controls {

namespace {

// An element that is not a view counts as visible, because the cast then gives null.
bool isHiddenView(ui::AccessibilityElement* element)
{
    auto* view = dynamic_cast<ui::View*>(element);
    return view && view->isHiddenOrHasHiddenAncestor();
}

// Depth-first search by pointer identity through the children of each element, so the element tree
// must not contain a cycle.
bool treeContains(const std::vector<ui::AccessibilityElement*>& children, const ui::AccessibilityElement* target)
{
    for (ui::AccessibilityElement* child : children) {
        if (child == target)
            return true;
        if (auto grand = child->accessibilityChildren(); grand && treeContains(*grand, target))
            return true;
    }
    return false;
}

} // namespace

AccessibilityExtensions::Elements AccessibilityExtensions::accessibilityUnignoredChildren(const Elements& elements)
{
    Elements result;
    for (ui::AccessibilityElement* element : elements) {
        // The order of these tests matters: the hidden test casts the pointer dynamically, which
        // is only valid on an object that still exists, so liveness comes first.
        if (!element || !ui::AccessibilityElement::isLive(element) || isHiddenView(element))
            continue;
        ui::AccessibilityElement* replacement = ui::Accessibility::unignoredDescendant(element);
        if (!replacement)
            replacement = element;
        // The descendant can be hidden although the element that led to it is not, so it is tested
        // again.
        if (isHiddenView(replacement))
            continue;
        // Two elements may resolve to the same descendant: if A and B both lead to X, then A, B, C
        // gives X, C when C stands for itself.
        if (std::find(result.begin(), result.end(), replacement) != result.end())
            continue;
        result.push_back(replacement);
    }
    return result;
}

ui::AccessibilityElement* AccessibilityExtensions::systemWideFocusedAccessibilityElement()
{
    return ui::Accessibility::focusedElement();
}

void AccessibilityExtensions::setAccessibilityChildrenKeepingFocus(
    ui::View& view, const std::optional<Elements>& children)
{
    std::optional<Elements> filtered;
    if (children)
        filtered = accessibilityUnignoredChildren(*children);
    // An absent list and an empty one compare as different, so going from one to the other still
    // counts as a change.
    if (filtered == view.accessibilityChildren())
        return;
    // Read before the children are replaced, since the replacement may disturb the focus that is
    // to be restored.
    ui::AccessibilityElement* focused = systemWideFocusedAccessibilityElement();
    view.setAccessibilityChildren(filtered);
    ui::Window* window = view.window();
    if (!window)
        return;
    // A first responder that is not a view becomes null here, and the layout change is then
    // announced.
    auto* responder = dynamic_cast<ui::AccessibilityElement*>(dynamic_cast<ui::View*>(window->firstResponder()));
    if (responder && filtered && treeContains(*filtered, responder))
        return;
    ui::Accessibility::post(static_cast<QWidget*>(window), ui::Accessibility::Notification::LayoutChanged);
    if (focused)
        focused->setAccessibilityFocused(true);
}

void AccessibilityExtensions::setAttributedStringValueAndAccessibilityLabel(
    ui::TextField& field, const ui::AttributedString& value)
{
    field.setAttributedStringValue(value);
    // The label gets only the plain characters, so what is spoken matches the text without its
    // attributes.
    field.setAccessibilityLabel(value.string());
}

AccessibilityExtensions::Elements AccessibilityExtensions::customControlsAccessibilityChildren(const ui::Window* window)
{
    Elements result;
    // A null window and a window of another kind both fail this cast and give an empty list.
    const auto* custom = dynamic_cast<const WindowWithCustomControls*>(window);
    if (!custom)
        return result;
    // The order of the result comes from this list, not from the button map; a missing or null
    // button is skipped.
    for (WindowButton type : {WindowButton::Close, WindowButton::Miniaturize, WindowButton::Zoom}) {
        auto it = custom->buttons().find(type);
        if (it != custom->buttons().end() && it->second)
            result.push_back(it->second.data());
    }
    return result;
}

} // namespace controls
