/*
 * Callback interface through which a children source tells its followers about a change.
 */
#pragma once

namespace controls {

// Declared only, because the source's header includes this one.
class AtomAccessibilityChildrenSourceNative;

class AtomAccessibilityChildrenSourceListener {
public:
    virtual ~AtomAccessibilityChildrenSourceListener() = default;
    virtual void childrenSourceDidChange(AtomAccessibilityChildrenSourceNative& source) = 0;
};

} // namespace controls
