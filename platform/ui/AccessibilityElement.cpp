/*
 * Tracks every constructed element in one shared set, so that stored pointers can be tested before
 * use. Construction enters the set and destruction leaves it. The child and parent getters pass
 * their pointers through that test, which drops a destroyed element without its containers being
 * told.
 */
#include "platform/ui/AccessibilityElement.h"

#include <unordered_set>

#include "platform/ui/Accessibility.h"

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
    // Leaves the set before the notice goes out, so isLive() already answers false for this
    // element while the notice is handled.
    live().erase(this);
    Accessibility::elementDestroyed(this);
}

// Looks up the address only; the pointer itself is not dereferenced, so it may dangle.
bool AccessibilityElement::isLive(const AccessibilityElement* element) { return element && live().count(element); }

void AccessibilityElement::setAccessibilityFocused(bool focused)
{
    focused_ = focused;
    if (focused)
        Accessibility::post(this, Accessibility::Notification::FocusedElementChanged);
}

std::optional<std::vector<AccessibilityElement*>> AccessibilityElement::accessibilityChildren() const
{
    // No list and an empty list differ: the first falls back to the natural children, the second
    // means there are none.
    if (!children_)
        return std::nullopt;
    std::vector<AccessibilityElement*> out;
    for (AccessibilityElement* e : *children_)
        if (isLive(e))
            out.push_back(e);
    return out;
}

void AccessibilityElement::setAccessibilityChildren(std::optional<std::vector<AccessibilityElement*>> children)
{
    children_ = std::move(children);
    if (children_)
        for (AccessibilityElement* e : *children_)
            if (isLive(e) && !e->parent_)
                e->parent_ = this;
}

AccessibilityElement* AccessibilityElement::accessibilityParent() const { return isLive(parent_) ? parent_ : nullptr; }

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
