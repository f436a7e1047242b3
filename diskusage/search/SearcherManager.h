#pragma once

#include "diskusage/model/FilesInfoFinder.h"
#include "diskusage/search/AppsSearcherDelegate.h"
#include "diskusage/search/CacheAndDownloadsSearcherDelegate.h"
#include "diskusage/search/DuplicatesSearcherDelegate.h"
#include "diskusage/search/LargeAndOldSearcherDelegate.h"
#include "diskusage/search/SearchEnvironment.h"
#include "platform/core/dispatch/WorkItem.h"

#include <QVariantMap>

#include <array>
#include <memory>
#include <optional>

namespace diskusage {

class AppsSearcher;
class CacheAndDownloadsSearcher;
class DuplicatesSearcher;
class HomeCensus;
class LargeAndOldSearcher;

// Drives the four measurements, caches each last result with the time its measurement started,
// answers from the cache while a result is younger than the rescan interval, and rescans by
// itself. Searcher numbers: 0 junk, 1 applications, 2 large and old, 3 duplicates.
//
// Every search carries a generation: a replaced search is cancelled and whatever it still
// reports is dropped, so an older result never overwrites a newer one. Results are stored even
// while no receiver is set. Large-and-old and duplicates of one request share one census walk.
// Main thread only.
class SearcherManager final : public CacheAndDownloadsSearcherDelegate,
                              public AppsSearcherDelegate,
                              public LargeAndOldSearcherDelegate,
                              public DuplicatesSearcherDelegate {
public:
    static constexpr double kDefaultRescanSeconds = 86400;
    enum Searcher { kJunk = 0, kApps = 1, kLargeOld = 2, kDuplicates = 3 };

    explicit SearcherManager(SearchEnvironment environment);
    ~SearcherManager() override;

    // The application's manager, over SearchEnvironment::standard(); created on first use.
    static SearcherManager& sharedManager();

    // The section reaches these through the adapter, which translates categories to numbers.
    void startSearchWithDelegate(std::weak_ptr<FilesInfoFinder> finder, bool forced);
    void startSearchForced(bool forced);
    // Starts searcher `number` anew; its cached result stays until the new one arrives.
    void startSearchForType(int number);
    // The timed rescan: a forced request, every interval after the latest request.
    void restartGentlyAfterDay();

    void onCacheAndDownloadsSearcherDoneWithDict(const QVariantMap& dict, std::uint64_t generation) override;
    void onSpotlightAppsSearcherDoneWithApps(const QVariantList& apps, std::uint64_t generation) override;
    void onSpotlightLargeOldSearcherDoneWithFiles(const QVariantMap& summary, std::uint64_t generation) override;
    void onDuplicatesSearcherDoneWithDict(const QVariantMap& dict, std::uint64_t generation) override;

    void notifyDelegatAboutInfo(int number);
    // The sum of all four cached results; 0 while any is missing.
    std::uint64_t getTotalCalculatedSize() const;

    double rescanInterval() const { return m_nRescanTime; }
    std::optional<QVariantMap> cachedResult(int number) const { return m_entries.at(number).dict; }
    std::optional<double> lastScanDate(int number) const { return m_entries.at(number).startedAt; }
    std::uint64_t generation(int number) const { return m_entries.at(number).generation; }
    bool isRescanScheduled() const { return m_timer && !m_timer->isCancelled(); }

private:
    struct Entry {
        std::optional<QVariantMap> dict;
        std::optional<double> startedAt;
        std::uint64_t generation = 0;
    };
    bool accept(int number, std::uint64_t generation);
    void store(int number, QVariantMap dict);
    std::shared_ptr<HomeCensus> censusForNewSearch(int number);
    void scheduleRescan();

    SearchEnvironment m_environment;
    std::weak_ptr<FilesInfoFinder> m_pDelegate;
    std::unique_ptr<AppsSearcher> m_appSearcher;
    std::unique_ptr<LargeAndOldSearcher> m_largeOldSearcher;
    std::unique_ptr<CacheAndDownloadsSearcher> m_cacheAndDownloadsSearcher;
    std::unique_ptr<DuplicatesSearcher> m_duplicatesSearcher;
    std::array<Entry, 4> m_entries;
    std::uint64_t m_nextGeneration = 1;
    std::shared_ptr<HomeCensus> m_batchCensus; // shared by the searchers of one request
    bool m_inBatch = false;
    double m_nRescanTime = kDefaultRescanSeconds;
    platform::dispatch::WorkItemPtr m_timer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace diskusage
