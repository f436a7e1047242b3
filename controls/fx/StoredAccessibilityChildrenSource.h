#pragma once

#include "controls/fx/AtomAccessibilityChildrenSourceNative.h"

namespace controls {

// A native source that keeps its own list and announces every write and every manual notice.
class StoredAccessibilityChildrenSource : public AtomAccessibilityChildrenSourceNative {
public:
    explicit StoredAccessibilityChildrenSource(AccessibilityChildren children = {}) : m_children(std::move(children)) {}

    AccessibilityChildren children() const override { return m_children; }
    void setChildren(AccessibilityChildren children) override
    {
        m_children = std::move(children);
        announce();
    }
    void manualNotifyOfChanges() override { announce(); }
    Listeners& listeners() override { return m_listeners; }

protected:
    // Subclasses refresh the list from elsewhere and choose themselves when to announce.
    AccessibilityChildren m_children;

private:
    Listeners m_listeners;
};

} // namespace controls
