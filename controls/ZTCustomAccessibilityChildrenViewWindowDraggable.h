/*
 * Declares a window-dragging view that stands in the accessibility tree as a mere container: it is
 * no element itself and reports either a list set from outside or the children of its base class.
 */
#pragma once

#include "controls/NSViewWindowDraggable.h"

// A window-dragging view that publishes a list of accessibility children of its own choosing.
class ZTCustomAccessibilityChildrenViewWindowDraggable : public NSViewWindowDraggable {
    Q_OBJECT
public:
    explicit ZTCustomAccessibilityChildrenViewWindowDraggable(const ui::Rect& frame = ui::Rect())
        : NSViewWindowDraggable(frame) {}

    bool isAccessibilityElement() const override { return false; }
    const std::optional<std::vector<ui::AccessibilityElement*>>& customAccessibilityChildren() const
    {
        return privateCustomAccessibilityChildren_;
    }
    virtual void setCustomAccessibilityChildren(std::optional<std::vector<ui::AccessibilityElement*>> children);
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override;

private:
    // Nullopt means no list was set, which differs from an empty one. The pointers are not owned,
    // so the elements must stay alive while listed.
    std::optional<std::vector<ui::AccessibilityElement*>> privateCustomAccessibilityChildren_;
};
