/*
 * Stores a list of accessibility children together with its listeners, and announces on
 * replacement or on request.
 */
#pragma once

#include "controls/AtomAccessibilityChildrenSourceNative.h"

// The basic source: a list that announces every write.
class AtomAccessibilityChildrenSourceImp : public AtomAccessibilityChildrenSourceNative {
public:
    explicit AtomAccessibilityChildrenSourceImp(AccessibilityChildren children = {}) : m_children(std::move(children)) {}
    static std::shared_ptr<AtomAccessibilityChildrenSourceImp> create(AccessibilityChildren children = {})
    {
        return std::make_shared<AtomAccessibilityChildrenSourceImp>(std::move(children));
    }

    AccessibilityChildren children() const override { return m_children; }
    // The new list is stored first, so a listener that reads children() during the announcement
    // sees it. Nothing is compared: setting an equal list announces again.
    void setChildren(AccessibilityChildren children) override
    {
        m_children = std::move(children);
        announce();
    }
    void manualNotifyOfChanges() override { announce(); }
    Listeners& listeners() override { return m_listeners; }

private:
    Listeners m_listeners;
    AccessibilityChildren m_children;
};
