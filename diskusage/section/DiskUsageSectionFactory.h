#pragma once

#include <memory>

#include "diskusage/model/DiskUsageAppsLauncher.h"
#include "diskusage/model/SearchManagerDelegate.h"
#include "diskusage/section/DiskUsageSectionVC.h"

// Where the application's colours, text styles, images and settings meet the disk section. The
// panel calls it once and puts the returned controller's view into its bottom slot, then calls
// startScanOpenApp(); its rescan request calls rescan().
class DiskUsageSectionFactory {
public:
    DiskUsageSectionFactory() = delete;

    // A new section over the application's searcher manager and sibling launcher, with the
    // user's start-up scan setting. Main thread.
    static std::unique_ptr<DiskUsageSectionVC> generateDiskUsageSection();

    // The same over the given collaborators (any may be null), for tests and other hosts.
    static std::unique_ptr<DiskUsageSectionVC> generateDiskUsageSection(DiskUsageSectionStateHandler* stateHandler,
        std::shared_ptr<SearchManagerDelegate> searchManager, std::shared_ptr<DiskUsageAppsLauncher> launcher,
        bool loadFromStart);

    // The looks the factory gives the section.
    static DiskUsageSectionVC::UIConfigurator makeUIConfigurator();
    // Fills the category colour table from the palette.
    static void fillCategoryColors();
};
