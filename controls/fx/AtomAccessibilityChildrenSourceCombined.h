#pragma once

#include <functional>

#include "controls/fx/StoredAccessibilityChildrenSource.h"

namespace controls {

// Merges the lists of two sources with a rule, recomputed whenever either announces.
class AtomAccessibilityChildrenSourceCombined
    : public StoredAccessibilityChildrenSource,
      public AtomAccessibilityChildrenSourceListener,
      public std::enable_shared_from_this<AtomAccessibilityChildrenSourceCombined> {
    struct Private {};

public:
    using Block = std::function<AccessibilityChildren(const AccessibilityChildren&, const AccessibilityChildren&)>;

    AtomAccessibilityChildrenSourceCombined(Private, std::shared_ptr<AtomAccessibilityChildrenSourceNative> source1,
        std::shared_ptr<AtomAccessibilityChildrenSourceNative> source2, Block block);
    ~AtomAccessibilityChildrenSourceCombined() override;
    static std::shared_ptr<AtomAccessibilityChildrenSourceCombined> create(
        std::shared_ptr<AtomAccessibilityChildrenSourceNative> source1,
        std::shared_ptr<AtomAccessibilityChildrenSourceNative> source2, Block block);

    void childrenSourceDidChange(AtomAccessibilityChildrenSourceNative&) override
    {
        m_children = m_block(m_source1->children(), m_source2->children());
        announce();
    }

private:
    std::shared_ptr<AtomAccessibilityChildrenSourceNative> m_source1, m_source2;
    Block m_block;
};

// The first when the second is absent is not merged: absent first gives the second; two native
// sources give their concatenation; otherwise the first.
std::shared_ptr<AtomAccessibilityChildrenSource> combineAccessibilityChildrenSources(
    const std::shared_ptr<AtomAccessibilityChildrenSource>& first,
    const std::shared_ptr<AtomAccessibilityChildrenSource>& second);

} // namespace controls
