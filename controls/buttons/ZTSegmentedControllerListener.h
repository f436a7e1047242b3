#pragma once

class ZTSegmentedContoller;

class ZTSegmentedControllerListener {
public:
    virtual ~ZTSegmentedControllerListener() = default;
    virtual void segmentedControllerDidSelect(ZTSegmentedContoller& controller, int index) = 0;
};
