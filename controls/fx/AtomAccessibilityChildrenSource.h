#pragma once

#include <vector>

#include "platform/ui/accessibility/AccessibilityElement.h"

namespace controls {

using AccessibilityChildren = std::vector<ui::AccessibilityElement*>;

// An object that holds the accessibility children of some element and can announce changes.
class AtomAccessibilityChildrenSource {
public:
    virtual ~AtomAccessibilityChildrenSource() = default;
    virtual AccessibilityChildren children() const = 0;
    virtual void setChildren(AccessibilityChildren children) = 0;
    // Announces a change without changing the list.
    virtual void manualNotifyOfChanges() = 0;
};

} // namespace controls
