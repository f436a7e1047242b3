#pragma once

#include "diskusage/model/DiskUsageCategoryType.h"
#include "diskusage/model/DiskUsageLaunchOffer.h"

namespace diskusage {

// The section's handle on the applications that take a category's job over.
class DiskUsageAppsLauncher {
public:
    virtual ~DiskUsageAppsLauncher() = default;
    // False when nothing could be opened (already logged).
    virtual bool launchApp(DiskUsageCategoryType type) = 0;
    // True when that application runs or is installed.
    virtual bool ifAppExistForType(DiskUsageCategoryType type) = 0;
    // What the category's button offers now; nothing when nothing can open it and no product
    // page is configured.
    virtual DiskUsageLaunchOffer launchOfferForType(DiskUsageCategoryType type) = 0;
};

} // namespace diskusage
