/*
 * Builds the wrapper and its inner source, and links them so that changes inside reach the
 * wrapper's own listeners.
 */
#include "controls/fx/AtomAccessibilityChildrenSourceImpBridged.h"

namespace controls {

AtomAccessibilityChildrenSourceImpBridged::AtomAccessibilityChildrenSourceImpBridged(
    Private, AccessibilityChildren children)
    : m_impl(AtomAccessibilityChildrenSourceImp::create(std::move(children)))
{
}

// Others may share the inner source through its accessor and keep it alive longer, so the wrapper
// takes itself off its listener list.
AtomAccessibilityChildrenSourceImpBridged::~AtomAccessibilityChildrenSourceImpBridged()
{
    m_impl->listeners().remove(static_cast<const AtomAccessibilityChildrenSourceListener*>(this));
}

std::shared_ptr<AtomAccessibilityChildrenSourceImpBridged> AtomAccessibilityChildrenSourceImpBridged::create(
    AccessibilityChildren children)
{
    auto source = std::make_shared<AtomAccessibilityChildrenSourceImpBridged>(Private{}, std::move(children));
    // Registration needs a shared pointer to the wrapper, which does not exist yet inside the
    // constructor.
    source->m_impl->listeners().add(std::static_pointer_cast<AtomAccessibilityChildrenSourceListener>(source));
    return source;
}

} // namespace controls
