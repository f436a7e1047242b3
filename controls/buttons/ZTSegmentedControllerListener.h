/*
 * Lets a client of ZTSegmentedContoller learn which segment index was selected.
 */
#pragma once

namespace controls {

class ZTSegmentedContoller;

class ZTSegmentedControllerListener {
public:
    virtual ~ZTSegmentedControllerListener() = default;
    // Comes once the selection has finished moving, and only for changes made with notify set.
    virtual void segmentedControllerDidSelect(ZTSegmentedContoller& controller, int index) = 0;
};

} // namespace controls
