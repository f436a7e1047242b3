#pragma once

#include "platform/ui/View.h"

// A view that publishes a list of accessibility children of its own choosing.
class ZTCustomAccessibilityChildrenView : public ui::View {
    Q_OBJECT
public:
    explicit ZTCustomAccessibilityChildrenView(const ui::Rect& frame = ui::Rect()) : ui::View(frame) {}

    bool isAccessibilityElement() const override { return false; }
    const std::optional<std::vector<ui::AccessibilityElement*>>& customAccessibilityChildren() const
    {
        return privateCustomAccessibilityChildren_;
    }
    // Stores the list as the screen reader should walk it, then tells it the layout changed.
    virtual void setCustomAccessibilityChildren(std::optional<std::vector<ui::AccessibilityElement*>> children);
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override;

private:
    std::optional<std::vector<ui::AccessibilityElement*>> privateCustomAccessibilityChildren_;
};
