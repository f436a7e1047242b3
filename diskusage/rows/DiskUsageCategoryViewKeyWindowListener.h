#pragma once

namespace diskusage {

// Told when the row's window becomes or stops being the key window.
class DiskUsageCategoryViewKeyWindowListener {
public:
    virtual ~DiskUsageCategoryViewKeyWindowListener() = default;
    virtual void diskUsageCategoryViewKeyWindowChanged() = 0;
};

} // namespace diskusage
