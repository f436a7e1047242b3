/*
 * Merges two children sources into one that follows both. The merged list is computed once at
 * construction and again on each announcement from either source. Objects are made through the
 * factory, because listening needs a shared pointer to the finished object.
 */
#include "controls/fx/AtomAccessibilityChildrenSourceCombined.h"

namespace controls {

AtomAccessibilityChildrenSourceCombined::AtomAccessibilityChildrenSourceCombined(Private,
    std::shared_ptr<AtomAccessibilityChildrenSourceNative> source1,
    std::shared_ptr<AtomAccessibilityChildrenSourceNative> source2, Block block)
    : m_source1(std::move(source1)), m_source2(std::move(source2)), m_block(std::move(block))
{
    // The rule runs at once, so both sources and the rule must be present.
    m_children = m_block(m_source1->children(), m_source2->children());
}

AtomAccessibilityChildrenSourceCombined::~AtomAccessibilityChildrenSourceCombined()
{
    // The lists hold the listener base, whose address can differ from that of the whole object,
    // hence the cast before removal.
    const auto* self = static_cast<const AtomAccessibilityChildrenSourceListener*>(this);
    m_source1->listeners().remove(self);
    m_source2->listeners().remove(self);
}

std::shared_ptr<AtomAccessibilityChildrenSourceCombined> AtomAccessibilityChildrenSourceCombined::create(
    std::shared_ptr<AtomAccessibilityChildrenSourceNative> source1,
    std::shared_ptr<AtomAccessibilityChildrenSourceNative> source2, Block block)
{
    auto combined = std::make_shared<AtomAccessibilityChildrenSourceCombined>(
        Private{}, std::move(source1), std::move(source2), std::move(block));
    auto listener = std::static_pointer_cast<AtomAccessibilityChildrenSourceListener>(combined);
    // The parameters were moved from above, so the sources are reached through the new object.
    combined->m_source1->listeners().add(listener);
    combined->m_source2->listeners().add(listener);
    return combined;
}

std::shared_ptr<AtomAccessibilityChildrenSource> combineAccessibilityChildrenSources(
    const std::shared_ptr<AtomAccessibilityChildrenSource>& first,
    const std::shared_ptr<AtomAccessibilityChildrenSource>& second)
{
    if (!first)
        return second;
    auto a = AtomAccessibilityChildrenSourceNative::asNative(first);
    auto b = AtomAccessibilityChildrenSourceNative::asNative(second);
    // A second source that is absent or not native fails this test, and the first is returned
    // unmerged.
    if (a && b) {
        return AtomAccessibilityChildrenSourceCombined::create(
            a, b, [](const AccessibilityChildren& x, const AccessibilityChildren& y) {
                // The first list keeps its place in front and duplicates stay: a, b with b, c
                // gives a, b, b, c.
                AccessibilityChildren all = x;
                all.insert(all.end(), y.begin(), y.end());
                return all;
            });
    }
    return first;
}

} // namespace controls
