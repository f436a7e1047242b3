/*
 * Carries finished selection changes from the view controller to its owner.
 */
#pragma once

namespace controls {

class ZTSegmentedViewControllerListener {
public:
    virtual ~ZTSegmentedViewControllerListener() = default;
    // The index is passed as requested and is not checked against the row.
    virtual void segmentedViewControllerDidSelect(int index) = 0;
};

} // namespace controls
