#pragma once

#include <optional>
#include <vector>

#include "controls/fx/AccessibilityExtensions.h"
#include "platform/ui/accessibility/Accessibility.h"

namespace controls {

// A list of accessibility children of the view's own choosing, shared by views of different bases.
template <class ViewBase>
class CustomAccessibilityChildrenView : public ViewBase {
public:
    using Children = std::optional<std::vector<ui::AccessibilityElement*>>;
    using ViewBase::ViewBase;

    bool isAccessibilityElement() const override { return false; }
    const Children& customAccessibilityChildren() const { return m_privateCustomAccessibilityChildren; }
    // Stores the list as the screen reader should walk it, then tells it the layout changed.
    virtual void setCustomAccessibilityChildren(Children children)
    {
        if (children)
            m_privateCustomAccessibilityChildren = AccessibilityExtensions::accessibilityUnignoredChildren(*children);
        else
            m_privateCustomAccessibilityChildren.reset();
        ui::Accessibility::post(static_cast<ui::View*>(this), ui::Accessibility::Notification::LayoutChanged);
    }
    Children accessibilityChildren() const override
    {
        if (m_privateCustomAccessibilityChildren)
            return m_privateCustomAccessibilityChildren;
        return ViewBase::accessibilityChildren();
    }

private:
    Children m_privateCustomAccessibilityChildren;
};

} // namespace controls
