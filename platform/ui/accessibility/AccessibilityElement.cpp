/*
 * Keeps the stored accessibility values of elements and a set of the elements now alive.
 * Construction enters an element in the set and destruction removes it, and children and parents,
 * held as bare pointers, are checked against it when read.
 */
#include "platform/ui/accessibility/AccessibilityElement.h"

#include <unordered_set>

#include "platform/ui/accessibility/Accessibility.h"

namespace ui {

namespace {
std::unordered_set<const AccessibilityElement*>& live()
{
    static std::unordered_set<const AccessibilityElement*> set;
    return set;
}
} // namespace

AccessibilityElement::AccessibilityElement()
{
    live().insert(this);
    Accessibility::installBridge();
}

AccessibilityElement::~AccessibilityElement()
{
    // Leaves the set first, so that while the interface is being deleted isLive() already answers
    // false and no query reaches the half-destroyed element.
    live().erase(this);
    Accessibility::elementDestroyed(this);
}

bool AccessibilityElement::isLive(const AccessibilityElement* element)
{
    // Only the address is compared, so a pointer to a destroyed element may be passed in.
    return element && live().count(element);
}

void AccessibilityElement::setAccessibilityFocused(bool focused)
{
    // Clearing the flag posts no notice.
    m_focused = focused;
    if (focused)
        Accessibility::post(this, Accessibility::Notification::FocusedElementChanged);
}

std::optional<std::vector<AccessibilityElement*>> AccessibilityElement::accessibilityChildren() const
{
    if (!m_children)
        return std::nullopt;
    std::vector<AccessibilityElement*> out;
    for (AccessibilityElement* e : *m_children)
        if (isLive(e))
            out.push_back(e);
    return out;
}

void AccessibilityElement::setAccessibilityChildren(std::optional<std::vector<AccessibilityElement*>> children)
{
    m_children = std::move(children);
    if (m_children)
        for (AccessibilityElement* e : *m_children)
            if (isLive(e) && !e->m_parent)
                e->m_parent = this;
}

AccessibilityElement* AccessibilityElement::accessibilityParent() const
{
    // A destroyed parent reads as none, which sends callers to the natural parent.
    return isLive(m_parent) ? m_parent : nullptr;
}

bool AccessibilityElement::accessibilitySupportsPress() const
{
    switch (accessibilityRole()) {
    case AccessibilityRole::Button:
    case AccessibilityRole::CheckBox:
    case AccessibilityRole::RadioButton:
    case AccessibilityRole::PopUpButton:
    case AccessibilityRole::MenuButton:
    case AccessibilityRole::DisclosureTriangle:
    case AccessibilityRole::Link:
        return true;
    default:
        return false;
    }
}

} // namespace ui
