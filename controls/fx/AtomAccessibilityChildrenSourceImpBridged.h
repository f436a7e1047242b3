/*
 * Forwards reads and writes to an inner source and keeps no list itself. A write travels to the
 * inner source, which announces to the wrapper, which then announces to its own listeners.
 */
#pragma once

#include "controls/fx/AtomAccessibilityChildrenSourceImp.h"

namespace controls {

// Wraps a basic source for older callers, passing its announcements on as its own.
class AtomAccessibilityChildrenSourceImpBridged
    : public AtomAccessibilityChildrenSourceNative,
      public AtomAccessibilityChildrenSourceListener,
      public std::enable_shared_from_this<AtomAccessibilityChildrenSourceImpBridged> {
    // Only this class can name the tag, while make_shared still gets the public constructor it
    // needs.
    struct Private {};

public:
    AtomAccessibilityChildrenSourceImpBridged(Private, AccessibilityChildren children);
    ~AtomAccessibilityChildrenSourceImpBridged() override;
    static std::shared_ptr<AtomAccessibilityChildrenSourceImpBridged> create(AccessibilityChildren children);

    const std::shared_ptr<AtomAccessibilityChildrenSourceImp>& impl() const { return m_impl; }
    AccessibilityChildren children() const override { return m_impl->children(); }
    // Makes no announcement here; it comes back through the inner source, so announcing as well
    // would notify listeners twice.
    void setChildren(AccessibilityChildren children) override { m_impl->setChildren(std::move(children)); }
    void manualNotifyOfChanges() override { m_impl->manualNotifyOfChanges(); }
    Listeners& listeners() override { return m_listeners; }
    void childrenSourceDidChange(AtomAccessibilityChildrenSourceNative&) override { announce(); }

private:
    std::shared_ptr<AtomAccessibilityChildrenSourceImp> m_impl;
    // Separate from the inner source's listeners: those added here are told that the wrapper
    // changed, not the inner source.
    Listeners m_listeners;
};

} // namespace controls
