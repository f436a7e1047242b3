/*
 * Connects the forwarding proxy to its source and passes on what that source announces. No list is
 * copied, so a change of source only moves the registration and then provokes an announcement.
 */
#include "controls/fx/AtomAccessibilityChildrenSourceProxyBridged.h"

namespace controls {

AtomAccessibilityChildrenSourceProxyBridged::~AtomAccessibilityChildrenSourceProxyBridged()
{
    if (m_source)
        m_source->listeners().remove(static_cast<const AtomAccessibilityChildrenSourceListener*>(this));
}

std::shared_ptr<AtomAccessibilityChildrenSourceProxyBridged> AtomAccessibilityChildrenSourceProxyBridged::create(
    std::shared_ptr<AtomAccessibilityChildrenSource> source)
{
    auto proxy = std::make_shared<AtomAccessibilityChildrenSourceProxyBridged>(Private{});
    proxy->m_source = asNative(source);
    // Registered after construction, since the listener list takes a shared pointer to the proxy.
    if (proxy->m_source)
        proxy->m_source->listeners().add(std::static_pointer_cast<AtomAccessibilityChildrenSourceListener>(proxy));
    return proxy;
}

void AtomAccessibilityChildrenSourceProxyBridged::setConvenienceSource(
    std::shared_ptr<AtomAccessibilityChildrenSource> source)
{
    auto native = asNative(source);
    // Also runs when the same source is set again, so the proxy is removed before it is added once
    // more.
    if (m_source)
        m_source->listeners().remove(static_cast<const AtomAccessibilityChildrenSourceListener*>(this));
    m_source = std::move(native);
    if (!m_source)
        return;
    // Must come before the write below, or the announcement it causes would not reach the proxy.
    m_source->listeners().add(std::static_pointer_cast<AtomAccessibilityChildrenSourceListener>(shared_from_this()));
    // Writing the list back unchanged makes the source announce, and we pass that on.
    m_source->setChildren(m_source->children());
}

} // namespace controls
