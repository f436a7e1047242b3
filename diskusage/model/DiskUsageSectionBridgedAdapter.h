#pragma once

#include "diskusage/model/DiskUsageAppsLauncher.h"
#include "diskusage/handoff/SiblingRegistry.h"
#include "diskusage/model/SearchManagerDelegate.h"

#include <array>
#include <memory>

class AppsLauncher;
class SearcherManager;

// Stands between the section, which speaks in categories, and the searcher manager and the
// launcher, which number their searchers and siblings their own way.
class DiskUsageSectionBridgedAdapter final : public DiskUsageAppsLauncher, public SearchManagerDelegate {
public:
    // Sibling types and searcher numbers, indexed by the category's raw value.
    static constexpr std::array<int, 4> kSiblingTypes = {1, 4, 2, 3};
    static constexpr std::array<int, 4> kSearcherNumbers = {0, 3, 1, 2};

    // `searchManager` may be null (then searches do nothing); the launcher is owned.
    DiskUsageSectionBridgedAdapter(std::unique_ptr<AppsLauncher> appLauncher, SearcherManager* searchManager);
    ~DiskUsageSectionBridgedAdapter() override;

    // The application's adapter: the Linux default handlers over the desktop, the unpacked
    // siblings and the session-bus hand-off, and the shared searcher manager. Main thread.
    static std::unique_ptr<DiskUsageSectionBridgedAdapter> createStandard(
        const SiblingRegistry::ProductPages& productPages = {});

    bool launchApp(DiskUsageCategoryType type) override;
    bool ifAppExistForType(DiskUsageCategoryType type) override;
    DiskUsageLaunchOffer launchOfferForType(DiskUsageCategoryType type) override;
    void startSearchWithDelegate(std::weak_ptr<FilesInfoFinder> finder, bool forced) override;
    void startSearchForType(DiskUsageCategoryType type) override;

    // The table entry for a category; a value outside 0 to 3 is a programming error and stops
    // the process.
    static int siblingType(DiskUsageCategoryType type);
    static int searcherNumber(DiskUsageCategoryType type);

private:
    std::unique_ptr<AppsLauncher> m_appLauncher;
    SearcherManager* m_searchManager;
};
