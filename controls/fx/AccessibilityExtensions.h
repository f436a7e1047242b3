#pragma once

#include <optional>
#include <vector>

#include "platform/ui/accessibility/AccessibilityElement.h"

namespace ui {
class AttributedString;
class TextField;
class View;
class Window;
} // namespace ui

namespace controls {

// Helpers that shape what the screen reader sees.
class AccessibilityExtensions {
public:
    AccessibilityExtensions() = delete;

    using Elements = std::vector<ui::AccessibilityElement*>;

    // Drops absent and hidden elements, replaces each by its unignored descendant and keeps each
    // object once, in the given order.
    static Elements accessibilityUnignoredChildren(const Elements& elements);
    // The focused element; only this application's focus is reachable here.
    static ui::AccessibilityElement* systemWideFocusedAccessibilityElement();
    // Replaces the view's children; when the focus is not among the new ones, tells the screen
    // reader the layout changed and puts the focus back on the element that had it.
    static void setAccessibilityChildrenKeepingFocus(ui::View& view, const std::optional<Elements>& children);
    static void setAttributedStringValueAndAccessibilityLabel(ui::TextField& field, const ui::AttributedString& value);
    // A window with its own title-bar buttons lists them (close, minimise, zoom); others nothing.
    static Elements customControlsAccessibilityChildren(const ui::Window* window);
};

} // namespace controls
