/*
 * Draws as a normal image view but overrides the accessibility queries so that it offers no
 * element, children or parent.
 */
#pragma once

#include "platform/ui/controls/ImageView.h"

namespace controls {

// An image view that the screen reader never sees.
class AccessibilityHiddenImageView : public ui::ImageView {
    Q_OBJECT
public:
    explicit AccessibilityHiddenImageView(const ui::Rect& frame = ui::Rect()) : ui::ImageView(frame) {}

    bool isAccessibilityElement() const override { return false; }
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override
    {
        // A present but empty list, which callers can tell apart from an absent one.
        return std::vector<ui::AccessibilityElement*>{};
    }
    ui::AccessibilityElement* accessibilityParent() const override { return nullptr; }
};

} // namespace controls
