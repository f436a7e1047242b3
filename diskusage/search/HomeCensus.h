#pragma once

#include "diskusage/search/DuplicateGrouping.h"
#include "diskusage/walk/CancelToken.h"
#include "diskusage/walk/OpenFolder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Clock;
}

namespace platform::dispatch {
class Queue;
}

namespace diskusage {

struct SearchEnvironment;

// What one walk of the home folder (on its own file system) and of the junk folders that lie
// elsewhere tells the junk, large-and-old and duplicates searchers. Every figure is allocated
// bytes (blocks × 512); apparent sizes only decide what is large and what forms a duplicate
// group. Each inode counts once, in the first of: junk (caches, downloads, trash), applications
// (the files that row counts), duplicates, large and old.
struct CensusResult {
    enum JunkSlot { kCaches = 0, kDownloads = 1, kTrash = 2 };
    static constexpr std::uint64_t kLargeFileBytes = 20'000'000; // strictly above
    static constexpr double kOldSeconds = 7'776'000; // 90 days, strictly older
    static constexpr std::uint64_t kUpperBandFloor = 1'048'576; // strictly above
    static constexpr std::uint64_t kLowerBandFloor = 50'000; // strictly above, and below 1 MiB
    static constexpr std::uint64_t kWideningThreshold = 104'857'600;

    std::array<std::uint64_t, 3> junkSizes{};
    std::array<bool, 3> junkComplete{true, true, true};
    QStringList junkUnreadableFolders;
    std::uint64_t junkUnreadableFolderCount = 0;

    std::uint64_t largeOldCount = 0;
    std::uint64_t largeOldSize = 0;
    DuplicateGrouping upperBand; // files above 1 MiB
    DuplicateGrouping lowerBand; // files of 50,000 bytes to 1 MiB, both excluded
    bool complete = true; // of the large-and-old and duplicates figures
    QStringList unreadableFolders; // the first ones, when not complete
    std::uint64_t unreadableFolderCount = 0;
    // Paths with sizes, kept only while the calculation log is on.
    std::vector<std::pair<QString, std::uint64_t>> largeOldFiles;

    // Duplicates over the upper band, widened to the lower band too when the upper band's
    // total is below 100 MiB (a group never spans both bands, their sizes differ).
    DuplicateGrouping::Totals duplicates(bool* widened = nullptr) const;
};

// One census walk, shared by the searchers of one scan. Runs on a background queue and reports
// on the main queue to every subscriber, once; cancelling drops the report.
class HomeCensus {
public:
    struct JunkFolder {
        QString path;
        CensusResult::JunkSlot slot;
    };
    struct Options {
        QString home;
        QStringList excludedHomeEntries; // left out of both categories
        // What the junk category measures, wherever the folders lie; a file met in several
        // counts in the first slot (caches, downloads, trash).
        std::vector<JunkFolder> junkFolders;
        // Further trash folders, opened and checked when the walk starts (on its thread); each is
        // measured from its descriptor, never through its path again.
        std::function<std::vector<OpenFolder>()> openTrashFolders;
        // The files the applications row counts (asked for when the walk starts).
        std::function<QStringList()> applicationFiles;
        bool excludeHiddenHomeEntries = true; // from the duplicates; large and old never counts them
        bool allowNetworkFileSystems = false;
        bool keepPaths = false; // for the calculation log
        int helperThreads = -1; // default: FolderWalker::defaultHelperThreads()
        bool backgroundPriority = true;
    };
    using Subscriber = std::function<void(const CensusResult&)>;

    // The census of a scan in `environment`: its home, junk folders, applications and settings.
    static Options optionsFor(const SearchEnvironment& environment);

    HomeCensus(Options options, platform::dispatch::Queue& main, platform::dispatch::Queue& background,
        const platform::Clock& clock, platform::dispatch::Queue* walkQueue = nullptr);
    ~HomeCensus();

    // Main thread. The first call starts the walk; a subscriber added after the report never runs.
    void subscribe(Subscriber subscriber);
    void start();
    void cancel();
    bool isRunning() const { return m_started && !m_finished && !m_cancel.isCancelled(); }
    bool isFinished() const { return m_finished; }

    // The walk itself, on the calling thread (also used by benchmarks).
    static CensusResult run(
        const Options& options, double now, const CancelToken& cancel, platform::dispatch::Queue& walkQueue);

private:
    Options m_options;
    platform::dispatch::Queue& m_main;
    platform::dispatch::Queue& m_background;
    const platform::Clock& m_clock;
    platform::dispatch::Queue* m_walkQueue;
    CancelToken m_cancel;
    bool m_started = false;
    bool m_finished = false;
    std::shared_ptr<std::vector<Subscriber>> m_subscribers;
};

} // namespace diskusage
