/*
 * Tests the manager that runs the four disk usage searches, caches their results and hands them to
 * a receiver as records. Each search carries a generation number, and a result is accepted only
 * with the current one, which is how replaced searches are shut out. Some tests let the real
 * searchers run on the fixture's driven queues. Others call the manager's result callbacks
 * directly with made-up dictionaries and the generation just read from it. The last one leaves
 * process-wide state behind unless it is cleared.
 */
#include "tests/diskusage/EngineFixture.h"

#include "diskusage/model/DiskUsageResultKeys.h"
#include "diskusage/model/UserDefaultsDiskUsageSettings.h"
#include "diskusage/search/SearcherManager.h"
#include "foundation/system/ScanUnreadableFolders.h"
#include "platform/core/UserDefaults.h"

#include <gtest/gtest.h>

#include <map>

using namespace diskusage;

namespace {

// Stores the records in order of arrival, so tests can check the sequence as well as the number
// per category.
struct Finder final : FilesInfoFinder {
    std::vector<std::shared_ptr<const DiskUsageFileInfoProtocol>> infos;
    void onSpotlightManagerFoundFilesInfo(std::shared_ptr<const DiskUsageFileInfoProtocol> info) override
    {
        infos.push_back(std::move(info));
    }
    // Categories without a record are missing from the map. Reading with [] then gives 0, while
    // at() throws.
    std::map<DiskUsageCategoryType, int> perCategory() const
    {
        std::map<DiskUsageCategoryType, int> m;
        for (const auto& i : infos)
            ++m[i->fileCategory()];
        return m;
    }
};

// A snapshot to compare before and after a request; an unchanged number means that the search was
// not started again. The indexes are 0 for junk, 1 for applications, 2 for large and old files and
// 3 for duplicates.
std::array<std::uint64_t, 4> generations(const SearcherManager& m)
{
    return {m.generation(0), m.generation(1), m.generation(2), m.generation(3)};
}

} // namespace

TEST(SearcherManager, RequestsWithinTheIntervalAnswerFromTheCache)
{
    EngineFixture f;
    f.home.sparse(QStringLiteral("Applications/A.AppImage"), 100'000);
    SearcherManager manager(f.environment());
    auto finder = std::make_shared<Finder>();

    manager.startSearchWithDelegate(finder, false);
    const auto started = generations(manager);
    for (std::uint64_t g : started)
        EXPECT_GT(g, 0u);
    // The apps collection and one census walk for large-and-old and duplicates together; the
    // junk searcher starts on the next pass of the main queue.
    EXPECT_EQ(f.background.pendingCount(), 2);
    f.settle(1.0);
    EXPECT_EQ(finder->infos.size(), 4u);
    for (auto c : DiskUsageCategory::allCases)
        EXPECT_EQ(finder->perCategory()[c], 1);
    EXPECT_GT(manager.getTotalCalculatedSize(), 0u);

    // false accepts cached results that are still fresh; true further down drops them and measures
    // again.
    manager.startSearchWithDelegate(finder, false);
    EXPECT_EQ(generations(manager), started); // nothing measured again
    EXPECT_EQ(finder->infos.size(), 8u); // every cached result delivered again at once

    manager.startSearchWithDelegate(finder, true);
    EXPECT_EQ(finder->infos.size(), 8u); // the old cache is gone
    // The total stays 0 until all four categories have a result, so it falls back to 0 as soon as
    // the forced scan empties the cache.
    EXPECT_EQ(manager.getTotalCalculatedSize(), 0u);
    for (int n = 0; n < 4; ++n)
        EXPECT_NE(manager.generation(n), started[n]);
    f.settle(1.0);
    // 4 from the first scan, 4 from the cache and 4 from the forced scan make 12.
    EXPECT_EQ(finder->infos.size(), 12u);
}

TEST(SearcherManager, IntervalOverrideAndStaleEntries)
{
    EngineFixture f;
    // Set before the manager is built, so the override is in place from the start.
    f.settings.interval = 60;
    SearcherManager manager(f.environment());
    EXPECT_EQ(manager.rescanInterval(), 60.0);
    manager.startSearchForced(false);
    f.settle(1.0);
    const auto first = generations(manager);
    // Moves the clock itself and not the queue, as f.main.advance does in the timed rescan test.
    // The age found by the next request decides, not the timer. 58 seconds are within the interval
    // of 60.
    f.main.manualClock().advance(58);
    manager.startSearchForced(false);
    EXPECT_EQ(generations(manager), first);
    f.main.manualClock().advance(2);
    manager.startSearchForced(false);
    EXPECT_EQ(generations(manager), first); // exactly one interval old is still fresh
    f.main.manualClock().advance(1);
    // 58 + 2 + 1 = 61 seconds, the first age checked that is past the interval, so all four
    // searches start again.
    manager.startSearchForced(false);
    for (int n = 0; n < 4; ++n)
        EXPECT_NE(manager.generation(n), first[n]);

    // Only a number overrides the interval.
    TreeFixture dir;
    platform::UserDefaults store(dir.path(QStringLiteral("d.plist")));
    UserDefaultsDiskUsageSettings settings(&store);
    // The string "60" and the value true could both be converted to a number by QVariant, yet
    // neither may count as one. The invalid value has to come first: it stands for a key that was
    // never stored, and the loop removes nothing.
    const std::vector<std::pair<QVariant, std::optional<double>>> values
        = {{QVariant(), std::nullopt}, {QVariant(QStringLiteral("60")), std::nullopt}, {QVariant(true), std::nullopt},
            {QVariant(60), 60.0}, {QVariant(2.5), 2.5}};
    for (const auto& [value, expected] : values) {
        if (value.isValid())
            store.setObject(value, QLatin1String(UserDefaultsDiskUsageSettings::kRescanTimeKey));
        EXPECT_EQ(settings.rescanIntervalOverride(), expected) << value.toString().toStdString();
    }
    // Without a stored value the scan at start-up is on; only the explicit false below turns it
    // off.
    EXPECT_TRUE(settings.scanDiskUsageAtAppStartUp());
    store.setObject(false, QLatin1String(UserDefaultsDiskUsageSettings::kScanAtStartUpKey));
    EXPECT_FALSE(settings.scanDiskUsageAtAppStartUp());
}

TEST(SearcherManager, ResultsBecomeRecordsOfTheirCategory)
{
    EngineFixture f;
    SearcherManager manager(f.environment());
    auto finder = std::make_shared<Finder>();
    // Starts the searches only to obtain valid generations. The queues are never run in this test,
    // so the real searchers cannot deliver and the made-up results stand alone.
    manager.startSearchWithDelegate(finder, true);
    using namespace DiskUsageResultKeys;
    manager.onSpotlightAppsSearcherDoneWithApps({QVariantMap{{kPath, QStringLiteral("/a")}, {kSize, 100}},
                                                    QVariantMap{{kPath, QStringLiteral("/b")}, {kSize, 250}}},
        manager.generation(1));
    // An empty result is still a result: it produces a record with count 0 and counts towards the
    // four that the total waits for.
    manager.onSpotlightLargeOldSearcherDoneWithFiles(QVariantMap{{kCount, 0}, {kSize, 0}}, manager.generation(2));
    manager.onCacheAndDownloadsSearcherDoneWithDict(
        QVariantMap{{kCachesSize, 1}, {kDownloadsSize, 2}, {kTrashSize, 3}}, manager.generation(0));
    EXPECT_EQ(manager.getTotalCalculatedSize(), 0u); // duplicates still missing
    manager.onDuplicatesSearcherDoneWithDict(
        QVariantMap{{kSize, 7}, {kCount, 2}, {kComplete, false}}, manager.generation(3));
    // Applications 100 + 250, large and old 0, junk 1 + 2 + 3 and duplicates 7 give 363.
    EXPECT_EQ(manager.getTotalCalculatedSize(), 363u);

    ASSERT_EQ(finder->infos.size(), 4u);
    // The records follow the order of the calls above, not the category numbers: applications was
    // reported first, although its index is 1.
    EXPECT_EQ(finder->infos[0]->fileCategory(), DiskUsageCategoryType::applications);
    EXPECT_EQ(finder->infos[0]->count(), 2u);
    EXPECT_EQ(finder->infos[0]->size(), 350u);
    EXPECT_EQ(finder->infos[1]->fileCategory(), DiskUsageCategoryType::largeAndOldFiles);
    EXPECT_EQ(finder->infos[1]->count(), 0u);
    EXPECT_EQ(finder->infos[2]->getTotalSize(), 6u);
    EXPECT_EQ(finder->infos[3]->fileCategory(), DiskUsageCategoryType::duplicateFiles);
    EXPECT_EQ(finder->infos[3]->count(), 2u);
    EXPECT_FALSE(finder->infos[3]->isComplete()); // a partly unreadable tree is never shown as complete
    // The applications list carries no completeness flag, and its record then counts as complete.
    EXPECT_TRUE(finder->infos[0]->isComplete());
}

TEST(SearcherManager, ReplacedSearchIsCancelledAndItsLateResultDropped)
{
    EngineFixture f;
    f.home.file(QStringLiteral(".cache/a"), 5000);
    SearcherManager manager(f.environment());
    auto finder = std::make_shared<Finder>();
    manager.startSearchWithDelegate(finder, true);
    f.settle(1.0);
    ASSERT_EQ(finder->infos.size(), 4u);
    const std::uint64_t oldJunk = manager.generation(0);

    // A late result of a replaced search changes nothing.
    manager.startSearchForType(SearcherManager::kJunk);
    // Sent with the generation from before the restart, so it must be dropped. 999'999 is a marker
    // that the 5000-byte cache file could not produce.
    manager.onCacheAndDownloadsSearcherDoneWithDict(QVariantMap{{DiskUsageResultKeys::kCachesSize, 999'999}}, oldJunk);
    EXPECT_EQ(finder->infos.size(), 4u);
    // Restarting one category leaves its earlier result in the cache, so there is a value to read
    // while the new search is pending.
    EXPECT_NE(manager.cachedResult(0)->value(DiskUsageResultKeys::kCachesSize).toULongLong(), 999'999u);

    // A search replaced after measuring, before its delivery, never delivers.
    f.main.drain();
    // The drain before this let the junk searcher start. Now its measuring finishes on the
    // background queue, and its delivery is left waiting on the main queue.
    f.background.advance(0.7);
    manager.startSearchForType(SearcherManager::kJunk);
    // Runs the waiting delivery of the replaced search, which must not reach the receiver.
    f.main.drain();
    EXPECT_EQ(finder->infos.size(), 4u);
    f.settle(1.0);
    // Just the last of the restarted junk searches delivers, so 4 becomes 5.
    EXPECT_EQ(finder->infos.size(), 5u);
}

TEST(SearcherManager, ResultsAreStoredWithoutAReceiver)
{
    EngineFixture f;
    SearcherManager manager(f.environment());
    {
        // The test's own reference to this receiver ends with the block, before the queues have
        // run and any result can arrive.
        auto gone = std::make_shared<Finder>();
        manager.startSearchWithDelegate(gone, true);
    }
    f.settle(1.0);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(manager.cachedResult(n)) << n;
    auto finder = std::make_shared<Finder>();
    // No settle follows: the four records must come from the cache during the call itself.
    manager.startSearchWithDelegate(finder, false);
    EXPECT_EQ(finder->infos.size(), 4u);
}

TEST(SearcherManager, OneCategoryRestartMovesTheWaitingNeighbourToTheNewWalk)
{
    EngineFixture f;
    // Two files of equal size whose holes read as zeros, so they are duplicates of each other.
    f.home.sparse(QStringLiteral("Videos/a.mkv"), 3'000'000);
    f.home.sparse(QStringLiteral("Videos/b.mkv"), 3'000'000);
    SearcherManager manager(f.environment());
    auto finder = std::make_shared<Finder>();
    manager.startSearchWithDelegate(finder, true);
    const std::uint64_t largeOld = manager.generation(2);
    // Both categories share one census walk, so restarting duplicates replaces the walk that
    // large-and-old was waiting for. Unless it moves along to the new walk, it would never get a
    // result.
    manager.startSearchForType(SearcherManager::kDuplicates);
    EXPECT_NE(manager.generation(2), largeOld); // large-and-old now waits on the new walk
    f.settle(1.0);
    const auto counts = finder->perCategory();
    // Exactly one record each shows that the new walk serves both and that the old one delivers
    // nothing.
    EXPECT_EQ(counts.at(DiskUsageCategoryType::largeAndOldFiles), 1);
    EXPECT_EQ(counts.at(DiskUsageCategoryType::duplicateFiles), 1);
    // Both copies are counted, not just the one that could be spared.
    EXPECT_EQ(manager.cachedResult(3)->value(DiskUsageResultKeys::kCount).toULongLong(), 2u);
}

TEST(SearcherManager, TimedRescanRunsEveryIntervalWithoutAnyoneAsking)
{
    EngineFixture f;
    f.settings.interval = 100;
    SearcherManager manager(f.environment());
    auto finder = std::make_shared<Finder>();
    manager.startSearchWithDelegate(finder, false);
    f.settle(1.0);
    EXPECT_TRUE(manager.isRescanScheduled());
    auto last = generations(manager);

    // Nobody shows the panel or asks again: each interval is a forced scan all the same.
    for (int run = 1; run <= 2; ++run) {
        // At 99 seconds after the scan has settled nothing may have restarted; the next second
        // completes the interval of 100 and renews all four generations.
        f.main.advance(99);
        EXPECT_EQ(generations(manager), last) << run;
        f.main.advance(1);
        const auto now = generations(manager);
        for (int n = 0; n < 4; ++n)
            EXPECT_NE(now[n], last[n]) << run << " " << n;
        // Lets the rescan deliver, which also puts the next one on the schedule. With the first
        // scan, two runs make the three records per category checked at the end.
        f.settle(1.0);
        EXPECT_TRUE(manager.isRescanScheduled());
        last = generations(manager);
    }
    // Its results go to the receiver.
    for (auto c : DiskUsageCategory::allCases)
        EXPECT_EQ(finder->perCategory()[c], 3) << DiskUsageCategory::rawValue(c);
}

TEST(SearcherManager, ForcedRescanWhileMeasuringDeliversOnlyTheNewResults)
{
    EngineFixture f;
    f.home.file(QStringLiteral(".cache/a"), 5000);
    f.home.sparse(QStringLiteral("Videos/a.mkv"), 3'000'000);
    f.home.sparse(QStringLiteral("Videos/b.mkv"), 3'000'000);
    SearcherManager manager(f.environment());
    auto finder = std::make_shared<Finder>();
    manager.startSearchWithDelegate(finder, true);
    // The junk searcher starts on a pass of the main queue, so without this it would not be
    // running when the second request comes.
    f.main.drain();
    f.background.advance(0.3); // the first walks are under way
    manager.startSearchWithDelegate(finder, true);
    // Long enough for both scans to finish, so a late delivery from the first one would show up as
    // a second record in some category.
    f.settle(2.0);
    for (auto c : DiskUsageCategory::allCases)
        EXPECT_EQ(finder->perCategory()[c], 1) << DiskUsageCategory::rawValue(c);
}

TEST(SearcherManager, WhatAScanCouldNotReadReachesTheAccessSettingsOnce)
{
    EngineFixture f;
    SearcherManager manager(f.environment());
    // Just the two categories that get a made-up result are started, which gives them generations
    // the manager accepts.
    manager.startSearchForType(SearcherManager::kJunk);
    manager.startSearchForType(SearcherManager::kDuplicates);
    using namespace DiskUsageResultKeys;
    manager.onCacheAndDownloadsSearcherDoneWithDict(
        {{kComplete, false}, {kUnreadableFolders, QStringList{QStringLiteral("/h/.cache/locked")}}},
        manager.generation(SearcherManager::kJunk));
    // The locked cache folder is reported a second time here. Three names arrive in all, and two
    // must remain in the merged list.
    manager.onDuplicatesSearcherDoneWithDict({{kComplete, false},
                                                 {kUnreadableFolders,
                                                     QStringList{QStringLiteral("/h/Private"),
                                                         QStringLiteral("/h/.cache/locked")}}},
        manager.generation(SearcherManager::kDuplicates));
    EXPECT_EQ(foundation::ScanUnreadableFolders::last(),
        (QStringList{QStringLiteral("/h/.cache/locked"), QStringLiteral("/h/Private")}));
    // The list is static and would otherwise carry over into later tests in the same process.
    foundation::ScanUnreadableFolders::set({});
}
