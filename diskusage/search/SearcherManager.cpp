/*
 * Runs the junk, applications, large-and-old and duplicates searches, caches the last result of
 * each and reports it to the finder. A pass starts the stale searches and resends cached results
 * for the others. Each started search gets a generation number; its answer comes back through a
 * delegate callback, is dropped if that number is no longer current, and otherwise is stored and
 * passed on. All but the applications search draw on a HomeCensus, which searches started in one
 * pass share. Each pass ends by arming a timer for the next forced one.
 */
#include "diskusage/search/SearcherManager.h"

#include "diskusage/model/DiskUsageFileInfo.h"
#include "diskusage/model/DiskUsageResultKeys.h"
#include "diskusage/model/DiskUsageSettings.h"
#include "diskusage/search/AppsSearcher.h"
#include "diskusage/search/CacheAndDownloadsSearcher.h"
#include "diskusage/search/DuplicatesSearcher.h"
#include "diskusage/search/HomeCensus.h"
#include "diskusage/search/LargeAndOldSearcher.h"
#include "foundation/system/ScanUnreadableFolders.h"
#include "platform/core/Clock.h"
#include "platform/core/ProcessInfo.h"
#include "platform/core/dispatch/Queue.h"

namespace diskusage {

namespace {
// A missing key gives 0, since an invalid QVariant converts to zero.
std::uint64_t number(const QVariantMap& dict, const QString& key)
{
    return dict.value(key).toULongLong();
}
} // namespace

SearcherManager::SearcherManager(SearchEnvironment environment) : m_environment(environment)
{
    if (m_environment.settings) {
        if (auto seconds = m_environment.settings->rescanIntervalOverride())
            m_nRescanTime = float(*seconds);
    }
}

SearcherManager::~SearcherManager()
{
    *m_alive = false;
    // The timer callback captures a raw this, so it must not fire once the manager is gone.
    if (m_timer)
        m_timer->cancel();
}

SearcherManager& SearcherManager::sharedManager()
{
    // Allocated once and never deleted, so the destructor does not run for it at exit.
    static SearcherManager* manager = new SearcherManager(SearchEnvironment::standard());
    return *manager;
}

void SearcherManager::startSearchWithDelegate(std::weak_ptr<FilesInfoFinder> finder, bool forced)
{
    // Held weakly: once the finder is gone, searches still run and fill the cache, but nobody is
    // notified.
    m_pDelegate = std::move(finder);
    startSearchForced(forced);
}

void SearcherManager::startSearchForced(bool forced)
{
    // Clearing startedAt makes every entry stale, so all four searches restart with new
    // generations and answers still in flight are ignored. Until the new ones arrive,
    // getTotalCalculatedSize() returns 0.
    if (forced) {
        for (Entry& entry : m_entries) {
            entry.dict.reset();
            entry.startedAt.reset();
        }
    }
    const double now = m_environment.clock->now();
    // While this is set, the first census search of the loop creates the walk and the later ones
    // join it.
    m_inBatch = true;
    m_batchCensus.reset();
    for (int n = 0; n < 4; ++n) {
        const Entry& entry = m_entries[n];
        // Age counts from the start of the search, not from its answer, and must exceed the
        // interval: with 100 seconds and a start at 1000, the entry is fresh at 1100 and stale at
        // 1101.
        const bool stale = !entry.startedAt || now - *entry.startedAt > m_nRescanTime;
        if (stale)
            startSearchForType(n);
        else if (entry.dict)
            notifyDelegatAboutInfo(n);
        // Otherwise the measurement is under way and delivers when it arrives.
    }
    m_inBatch = false;
    // Dropped so that a later single search cannot join a walk that may already have reported; the
    // searchers keep the census alive themselves.
    m_batchCensus.reset();
    scheduleRescan();
}

// Returns the census a new search should subscribe to. In a batch that is the shared one, created
// on first use; outside a batch it is a new one, onto which the other waiting searchers are moved
// first.
std::shared_ptr<HomeCensus> SearcherManager::censusForNewSearch(int number)
{
    if (m_inBatch && m_batchCensus)
        return m_batchCensus;
    const DiskUsageSettings* settings = m_environment.settings;
    auto census = std::make_shared<HomeCensus>(HomeCensus::optionsFor(m_environment), *m_environment.main,
        *m_environment.background, *m_environment.clock, m_environment.walkers);
    if (m_inBatch) {
        m_batchCensus = census;
        return census;
    }
    // One census walk in flight: the searchers still waiting on the old walk move to the new
    // one, and the old walk is cancelled when nothing holds it any more.
    const bool log = settings && settings->calculationLogEnabled();
    // The requested category is skipped here and below because the caller replaces that searcher
    // itself. A moved search gets a fresh generation but keeps its startedAt, so it ages from its
    // first start.
    if (number != kDuplicates && m_duplicatesSearcher && m_duplicatesSearcher->isWaiting()) {
        const std::uint64_t generation = m_nextGeneration++;
        m_entries[kDuplicates].generation = generation;
        m_duplicatesSearcher = std::make_unique<DuplicatesSearcher>(census, generation, log);
        m_duplicatesSearcher->findDuplicatesWithDelegate(this);
    }
    if (number != kLargeOld && m_largeOldSearcher && m_largeOldSearcher->isWaiting()) {
        const std::uint64_t generation = m_nextGeneration++;
        m_entries[kLargeOld].generation = generation;
        m_largeOldSearcher = std::make_unique<LargeAndOldSearcher>(census, generation, log);
        m_largeOldSearcher->findLargeOldWithDelegate(this);
    }
    if (number != kJunk && m_cacheAndDownloadsSearcher && m_cacheAndDownloadsSearcher->isWaiting()) {
        const std::uint64_t generation = m_nextGeneration++;
        m_entries[kJunk].generation = generation;
        m_cacheAndDownloadsSearcher = std::make_unique<CacheAndDownloadsSearcher>(census, generation);
        m_cacheAndDownloadsSearcher->findCacheAndDownloadsWithDelegate(this);
    }
    return census;
}

void SearcherManager::startSearchForType(int n)
{
    if (n < 0 || n > 3)
        return;
    const bool log = m_environment.settings && m_environment.settings->calculationLogEnabled();
    const std::uint64_t generation = m_nextGeneration++;
    Entry& entry = m_entries[n];
    entry.generation = generation;
    // Set before any answer exists, so an unforced pass in the meantime sees a search under way
    // and does not start a second one.
    entry.startedAt = m_environment.clock->now();
    switch (n) {
    case kJunk: {
        auto census = censusForNewSearch(n);
        m_cacheAndDownloadsSearcher = std::make_unique<CacheAndDownloadsSearcher>(census, generation);
        m_cacheAndDownloadsSearcher->findCacheAndDownloadsWithDelegate(this);
        break;
    }
    case kApps:
        // Assigning the new searcher destroys the previous one of this category.
        m_appSearcher = std::make_unique<AppsSearcher>(m_environment, generation);
        m_appSearcher->findAppsWithDelegate(this);
        break;
    case kLargeOld: {
        auto census = censusForNewSearch(n);
        m_largeOldSearcher = std::make_unique<LargeAndOldSearcher>(census, generation, log);
        m_largeOldSearcher->findLargeOldWithDelegate(this);
        break;
    }
    case kDuplicates: {
        auto census = censusForNewSearch(n);
        m_duplicatesSearcher = std::make_unique<DuplicatesSearcher>(census, generation, log);
        m_duplicatesSearcher->findDuplicatesWithDelegate(this);
        break;
    }
    }
}

// Generations come from one counter shared by all categories and are never reused. If a search
// started as 5 is restarted as 8, the answer tagged 5 no longer matches and is dropped.
bool SearcherManager::accept(int n, std::uint64_t generation)
{
    return m_entries[n].generation == generation;
}

void SearcherManager::store(int n, QVariantMap dict)
{
    m_entries[n].dict = std::move(dict);
    // What the scan could not read, for the access settings to show beside the panel's tip.
    QStringList unreadable;
    // Rebuilt from all cached results each time, so a category's new answer replaces its old
    // folders without losing those of the others. A folder reported by two categories is listed
    // once.
    for (const Entry& e : m_entries) {
        if (!e.dict)
            continue;
        for (const QString& folder : e.dict->value(DiskUsageResultKeys::kUnreadableFolders).toStringList()) {
            if (!unreadable.contains(folder))
                unreadable << folder;
        }
    }
    foundation::ScanUnreadableFolders::set(unreadable);
    // Comes after the folder list is set, so the finder is called with that list already up to
    // date.
    notifyDelegatAboutInfo(n);
    // A search reads whole package lists and folder trees on a worker; what it freed is
    // given back rather than kept for the next search.
    platform::ProcessInfo::releaseFreedMemory();
}

void SearcherManager::onCacheAndDownloadsSearcherDoneWithDict(const QVariantMap& dict, std::uint64_t generation)
{
    if (accept(kJunk, generation))
        store(kJunk, dict);
}

void SearcherManager::onSpotlightAppsSearcherDoneWithApps(const QVariantList& apps, std::uint64_t generation)
{
    if (!accept(kApps, generation))
        return;
    // The applications answer is a list, so it is reduced here to the count and size the other
    // categories deliver: sizes 10, 20 and 30 give count 3 and size 60. No completeness key is
    // added, so it is reported as complete.
    std::uint64_t total = 0;
    for (const QVariant& app : apps)
        total += app.toMap().value(DiskUsageResultKeys::kSize).toULongLong();
    store(kApps,
        QVariantMap{{DiskUsageResultKeys::kCount, quint64(apps.size())}, {DiskUsageResultKeys::kSize, quint64(total)}});
}

void SearcherManager::onSpotlightLargeOldSearcherDoneWithFiles(const QVariantMap& summary, std::uint64_t generation)
{
    if (accept(kLargeOld, generation))
        store(kLargeOld, summary);
}

void SearcherManager::onDuplicatesSearcherDoneWithDict(const QVariantMap& dict, std::uint64_t generation)
{
    if (accept(kDuplicates, generation))
        store(kDuplicates, dict);
}

// Turns a cached dictionary into a new info object for the finder; does nothing for a category
// without a result.
void SearcherManager::notifyDelegatAboutInfo(int n)
{
    if (n < 0 || n > 3 || !m_entries[n].dict)
        return;
    const QVariantMap& dict = *m_entries[n].dict;
    auto info = std::make_shared<DiskUsageFileInfo>();
    using namespace DiskUsageResultKeys;
    switch (n) {
    case kJunk:
        info->setCachesSize(number(dict, kCachesSize));
        info->setDownloadsSize(number(dict, kDownloadsSize));
        info->setTrashSize(number(dict, kTrashSize));
        info->setFileCategory(DiskUsageCategoryType::junkFiles);
        break;
    case kApps:
        info->setCount(number(dict, kCount));
        info->setSize(number(dict, kSize));
        info->setFileCategory(DiskUsageCategoryType::applications);
        break;
    case kLargeOld:
        info->setCount(number(dict, kCount));
        info->setSize(number(dict, kSize));
        info->setFileCategory(DiskUsageCategoryType::largeAndOldFiles);
        break;
    case kDuplicates:
        info->setSize(number(dict, kSize));
        info->setCount(number(dict, kCount));
        info->setFileCategory(DiskUsageCategoryType::duplicateFiles);
        break;
    }
    // A result without this key counts as complete.
    info->setComplete(dict.value(kComplete, true).toBool());
    if (n == kJunk) {
        // Each junk folder flag falls back to the overall one: if only kComplete is present and
        // false, caches, downloads and trash are all marked incomplete.
        const bool all = info->isComplete();
        info->setFoldersComplete(dict.value(kCachesComplete, all).toBool(), dict.value(kDownloadsComplete, all).toBool(),
            dict.value(kTrashComplete, all).toBool());
    } else {
        const bool all = info->isComplete();
        info->setFoldersComplete(all, all, all);
    }
    info->setUnreadableFolders(dict.value(kUnreadableFolders).toStringList());
    info->setUnreadableFolderCount(dict.value(kUnreadableFolderCount).toLongLong());
    if (auto finder = m_pDelegate.lock())
        finder->onSpotlightManagerFoundFilesInfo(info);
}

// Gives 0 until all four categories have a result, so a partial sum is never returned. The plain
// addition relies on no file being counted in two categories.
std::uint64_t SearcherManager::getTotalCalculatedSize() const
{
    for (const Entry& e : m_entries) {
        if (!e.dict)
            return 0;
    }
    using namespace DiskUsageResultKeys;
    const QVariantMap& junk = *m_entries[kJunk].dict;
    return number(junk, kCachesSize) + number(junk, kDownloadsSize) + number(junk, kTrashSize)
        + number(*m_entries[kDuplicates].dict, kSize) + number(*m_entries[kLargeOld].dict, kSize)
        + number(*m_entries[kApps].dict, kSize);
}

void SearcherManager::scheduleRescan()
{
    // Keeps a single rescan pending: every pass, forced or not, pushes the next one a full
    // interval ahead.
    if (m_timer)
        m_timer->cancel();
    m_timer = m_environment.main->after(m_nRescanTime, [this] { restartGentlyAfterDay(); });
}

void SearcherManager::restartGentlyAfterDay()
{
    // Every interval for as long as the program runs; the request schedules the next one.
    startSearchForced(true);
}

} // namespace diskusage
