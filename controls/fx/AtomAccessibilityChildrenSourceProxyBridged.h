/*
 * Stands in for another source without holding a list. Listeners of the proxy hear the followed
 * source's announcements with the proxy as the sender. Unlike the proxy that keeps a copy, a write
 * here changes the followed source itself and so is seen by its other followers.
 */
#pragma once

#include "controls/fx/AtomAccessibilityChildrenSourceNative.h"

namespace controls {

// The proxy for older callers: reads and writes go straight to the followed source.
class AtomAccessibilityChildrenSourceProxyBridged
    : public AtomAccessibilityChildrenSourceNative,
      public AtomAccessibilityChildrenSourceListener,
      public std::enable_shared_from_this<AtomAccessibilityChildrenSourceProxyBridged> {
    // Limits construction to the factory, which also registers the proxy as a listener.
    struct Private {};

public:
    explicit AtomAccessibilityChildrenSourceProxyBridged(Private) {}
    ~AtomAccessibilityChildrenSourceProxyBridged() override;
    static std::shared_ptr<AtomAccessibilityChildrenSourceProxyBridged> create(
        std::shared_ptr<AtomAccessibilityChildrenSource> source);

    std::shared_ptr<AtomAccessibilityChildrenSource> convenienceSource() const { return m_source; }
    void setConvenienceSource(std::shared_ptr<AtomAccessibilityChildrenSource> source);

    AccessibilityChildren children() const override
    {
        // With nothing followed, the list reads as empty.
        return m_source ? m_source->children() : AccessibilityChildren{};
    }
    void setChildren(AccessibilityChildren children) override
    {
        // With nothing followed, the write is dropped and not kept for a later source.
        if (m_source)
            m_source->setChildren(std::move(children));
    }
    void manualNotifyOfChanges() override
    {
        if (m_source)
            m_source->manualNotifyOfChanges();
    }
    Listeners& listeners() override { return m_listeners; }
    // A write through the proxy is announced here too, once the source reports it.
    void childrenSourceDidChange(AtomAccessibilityChildrenSourceNative&) override { announce(); }

private:
    Listeners m_listeners;
    std::shared_ptr<AtomAccessibilityChildrenSourceNative> m_source;
};

} // namespace controls
