/*
 * Adds only construction to the stored source, which does the keeping and announcing of the list.
 */
#pragma once

#include "controls/fx/StoredAccessibilityChildrenSource.h"

namespace controls {

// The basic source: a list that announces every write.
class AtomAccessibilityChildrenSourceImp : public StoredAccessibilityChildrenSource {
public:
    explicit AtomAccessibilityChildrenSourceImp(AccessibilityChildren children = {})
        : StoredAccessibilityChildrenSource(std::move(children))
    {
    }
    // Hands out shared ownership, the form in which the combining and following sources take what
    // they listen to.
    static std::shared_ptr<AtomAccessibilityChildrenSourceImp> create(AccessibilityChildren children = {})
    {
        return std::make_shared<AtomAccessibilityChildrenSourceImp>(std::move(children));
    }
};

} // namespace controls
