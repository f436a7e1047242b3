/*
 * Keeps a copy of the followed source's list and refreshes it on each announcement. Switching
 * sources moves the registration, rereads the list and then announces.
 */
#include "controls/fx/AtomAccessibilityChildrenSourceProxy.h"

namespace controls {

AtomAccessibilityChildrenSourceProxy::~AtomAccessibilityChildrenSourceProxy()
{
    if (m_source)
        m_source->listeners().remove(static_cast<const AtomAccessibilityChildrenSourceListener*>(this));
}

std::shared_ptr<AtomAccessibilityChildrenSourceProxy> AtomAccessibilityChildrenSourceProxy::create(
    std::shared_ptr<AtomAccessibilityChildrenSource> source)
{
    auto proxy = std::make_shared<AtomAccessibilityChildrenSourceProxy>(Private{});
    // An absent or non-native source leaves the proxy following nothing, with an empty list.
    proxy->m_source = asNative(source);
    if (proxy->m_source) {
        proxy->m_source->listeners().add(proxy->asListener());
        proxy->m_children = proxy->m_source->children();
    }
    return proxy;
}

void AtomAccessibilityChildrenSourceProxy::setSource(std::shared_ptr<AtomAccessibilityChildrenSource> source)
{
    auto native = asNative(source);
    // Without this removal, a replaced source that lives on would keep calling the proxy.
    if (m_source)
        m_source->listeners().remove(static_cast<const AtomAccessibilityChildrenSourceListener*>(this));
    m_source = std::move(native);
    if (m_source)
        m_source->listeners().add(asListener());
    // The copy is refreshed before the announcement, so listeners that read the list in their
    // callback get the new one.
    m_children = m_source ? m_source->children() : AccessibilityChildren{};
    announce();
}

void AtomAccessibilityChildrenSourceProxy::childrenSourceDidChange(AtomAccessibilityChildrenSourceNative& source)
{
    // Only the followed source announces to us; re-assigning it refreshes the copy and announces.
    if (&source == m_source.get())
        setSource(m_source);
}

} // namespace controls
