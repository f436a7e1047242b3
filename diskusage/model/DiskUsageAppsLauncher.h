#pragma once

#include "diskusage/model/DiskUsageCategoryType.h"

// The section's handle on the applications that take a category's job over.
class DiskUsageAppsLauncher {
public:
    virtual ~DiskUsageAppsLauncher() = default;
    virtual void launchApp(DiskUsageCategoryType type) = 0;
    // True when that application runs or is installed.
    virtual bool ifAppExistForType(DiskUsageCategoryType type) = 0;
};
