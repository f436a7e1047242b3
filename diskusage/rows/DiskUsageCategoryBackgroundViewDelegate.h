#pragma once

namespace diskusage {

// Told of a press on a category row's background.
class DiskUsageCategoryBackgroundViewDelegate {
public:
    virtual ~DiskUsageCategoryBackgroundViewDelegate() = default;
    virtual void diskUsageCategoryBackgroundViewWasClicked() = 0;
};

} // namespace diskusage
