#pragma once

#include "controls/fx/StoredAccessibilityChildrenSource.h"

namespace controls {

// Follows another source and keeps its own copy of that source's list.
class AtomAccessibilityChildrenSourceProxy : public StoredAccessibilityChildrenSource,
                                             public AtomAccessibilityChildrenSourceListener,
                                             public std::enable_shared_from_this<AtomAccessibilityChildrenSourceProxy> {
    struct Private {};

public:
    explicit AtomAccessibilityChildrenSourceProxy(Private) {}
    ~AtomAccessibilityChildrenSourceProxy() override;
    static std::shared_ptr<AtomAccessibilityChildrenSourceProxy> create(
        std::shared_ptr<AtomAccessibilityChildrenSource> source = nullptr);

    const std::shared_ptr<AtomAccessibilityChildrenSourceNative>& source() const { return m_source; }
    void setSource(std::shared_ptr<AtomAccessibilityChildrenSource> source);
    // setChildren changes only this copy; the followed source keeps its list.
    void childrenSourceDidChange(AtomAccessibilityChildrenSourceNative& source) override;

private:
    std::shared_ptr<AtomAccessibilityChildrenSourceListener> asListener()
    {
        return std::static_pointer_cast<AtomAccessibilityChildrenSourceListener>(shared_from_this());
    }

    std::shared_ptr<AtomAccessibilityChildrenSourceNative> m_source;
};

} // namespace controls
