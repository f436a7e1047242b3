#pragma once

#include <memory>

#include "controls/fx/AtomAccessibilityChildrenSource.h"
#include "controls/fx/AtomAccessibilityChildrenSourceListener.h"
#include "foundation/listeners/WeakDelegates.h"

namespace controls {

// A children source with listeners; only these can be followed or merged.
class AtomAccessibilityChildrenSourceNative : public AtomAccessibilityChildrenSource {
public:
    using Listeners = foundation::WeakDelegates<AtomAccessibilityChildrenSourceListener>;
    virtual Listeners& listeners() = 0;

    // Keeps the object only when it is a native source.
    static std::shared_ptr<AtomAccessibilityChildrenSourceNative> asNative(
        const std::shared_ptr<AtomAccessibilityChildrenSource>& source)
    {
        return std::dynamic_pointer_cast<AtomAccessibilityChildrenSourceNative>(source);
    }

protected:
    void announce()
    {
        listeners().forEach([this](AtomAccessibilityChildrenSourceListener& l) { l.childrenSourceDidChange(*this); });
    }
};

} // namespace controls
