/*
 * Serves a list of accessibility children from its own member while listening to a second source,
 * which it holds by shared pointer. Readers get the stored copy, and both setChildren() and
 * manualNotifyOfChanges() end in announce().
 */
#pragma once

#include "controls/AtomAccessibilityChildrenSourceNative.h"

// Follows another source and keeps its own copy of that source's list.
class AtomAccessibilityChildrenSourceProxy
    : public AtomAccessibilityChildrenSourceNative,
      public AtomAccessibilityChildrenSourceListener,
      public std::enable_shared_from_this<AtomAccessibilityChildrenSourceProxy> {
    // Private, so outside code cannot name the constructor's argument type and is steered to
    // create().
    struct Private {};

public:
    explicit AtomAccessibilityChildrenSourceProxy(Private) {}
    ~AtomAccessibilityChildrenSourceProxy() override;
    static std::shared_ptr<AtomAccessibilityChildrenSourceProxy>
    create(std::shared_ptr<AtomAccessibilityChildrenSource> source = nullptr);

    const std::shared_ptr<AtomAccessibilityChildrenSourceNative>& source() const { return m_source; }
    void setSource(std::shared_ptr<AtomAccessibilityChildrenSource> source);

    AccessibilityChildren children() const override { return m_children; }
    // Changes only this copy; the followed source keeps its list.
    void setChildren(AccessibilityChildren children) override
    {
        // Stored before announcing, so that whoever reads children() in response already sees the
        // new list.
        m_children = std::move(children);
        announce();
    }
    void manualNotifyOfChanges() override { announce(); }
    Listeners& listeners() override { return m_listeners; }
    void childrenSourceDidChange(AtomAccessibilityChildrenSourceNative& source) override;

private:
    std::shared_ptr<AtomAccessibilityChildrenSourceListener> asListener()
    {
        // Works only while a shared_ptr owns this object. In the constructor or destructor,
        // shared_from_this() would throw.
        return std::static_pointer_cast<AtomAccessibilityChildrenSourceListener>(shared_from_this());
    }

    Listeners m_listeners;
    AccessibilityChildren m_children;
    std::shared_ptr<AtomAccessibilityChildrenSourceNative> m_source;
};
