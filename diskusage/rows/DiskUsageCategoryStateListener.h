#pragma once

namespace diskusage {

// Told after every state computation of a category row's view.
class DiskUsageCategoryStateListener {
public:
    virtual ~DiskUsageCategoryStateListener() = default;
    virtual void diskUsageCategoryViewStateChanged() = 0;
};

} // namespace diskusage
