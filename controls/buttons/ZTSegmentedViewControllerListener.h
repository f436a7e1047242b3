#pragma once

class ZTSegmentedViewControllerListener {
public:
    virtual ~ZTSegmentedViewControllerListener() = default;
    virtual void segmentedViewControllerDidSelect(int index) = 0;
};
