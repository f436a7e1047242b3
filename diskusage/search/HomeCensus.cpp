#include "diskusage/search/HomeCensus.h"

#include "diskusage/walk/FolderWalker.h"
#include "foundation/logging/Logger.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/Queue.h"

#include <QFile>

#include <set>

namespace {

// Tags of the home folder's top-level items: what each of the two categories may count.
constexpr int kDuplicatesTag = 1;
constexpr int kLargeOldTag = 2;

class CensusSink final : public WalkSink {
public:
    CensusSink(double now, bool keepPaths) : m_now(now), m_keepPaths(keepPaths) {}

    void entry(const WalkEntry& e) override
    {
        // One inode counts once, whichever of its links comes first.
        if (!S_ISREG(e.status.stx_mode) || !e.firstLink)
            return;
        const std::uint64_t size = e.status.stx_size;
        if ((e.tag & kLargeOldTag) && !e.marked && size > CensusResult::kLargeFileBytes
            && m_now - double(e.status.stx_ctime.tv_sec) > CensusResult::kOldSeconds) {
            ++result.largeOldCount;
            result.largeOldSize += size;
            if (m_keepPaths) {
                std::string path(e.folder);
                path += '/';
                path += e.name;
                result.largeOldFiles.emplace_back(QFile::decodeName(QByteArray::fromStdString(path)), size);
            }
        }
        if (!(e.tag & kDuplicatesTag))
            return;
        if (size > CensusResult::kUpperBandFloor)
            result.upperBand.add(e.name, size);
        else if (size > CensusResult::kLowerBandFloor && size < CensusResult::kUpperBandFloor)
            result.lowerBand.add(e.name, size);
    }

    CensusResult result;

private:
    double m_now;
    bool m_keepPaths;
};

} // namespace

DuplicateGrouping::Totals CensusResult::duplicates(bool* widened) const
{
    DuplicateGrouping::Totals totals = upperBand.totals();
    const bool widen = totals.size < kWideningThreshold;
    if (widen) {
        const auto lower = lowerBand.totals();
        totals.size += lower.size;
        totals.count += lower.count;
    }
    if (widened)
        *widened = widen;
    return totals;
}

HomeCensus::HomeCensus(Options options, platform::dispatch::Queue& main, platform::dispatch::Queue& background,
    const platform::Clock& clock, platform::dispatch::Queue* walkQueue)
    : m_options(std::move(options)),
      m_main(main),
      m_background(background),
      m_clock(clock),
      m_walkQueue(walkQueue),
      m_subscribers(std::make_shared<std::vector<Subscriber>>())
{
}

HomeCensus::~HomeCensus()
{
    cancel();
}

void HomeCensus::subscribe(Subscriber subscriber)
{
    if (!m_finished)
        m_subscribers->push_back(std::move(subscriber));
}

void HomeCensus::cancel()
{
    m_cancel.cancel();
}

void HomeCensus::start()
{
    if (m_started)
        return;
    m_started = true;
    auto options = m_options;
    auto cancel = m_cancel;
    auto subscribers = m_subscribers;
    const double now = m_clock.now();
    platform::dispatch::Queue* walkQueue = m_walkQueue ? m_walkQueue : &FolderWalker::sharedQueue();
    platform::dispatch::Queue* main = &m_main;
    bool* finished = &m_finished;
    m_background.async([=] {
        auto result = std::make_shared<CensusResult>(run(options, now, cancel, *walkQueue));
        main->async([=] {
            // Checked on the main thread, where cancel() and the destructor run: a cancelled
            // census never touches its (possibly gone) owner.
            if (cancel.isCancelled())
                return;
            *finished = true;
            const auto list = std::move(*subscribers);
            subscribers->clear();
            for (const auto& s : list)
                s(*result);
        });
    });
}

CensusResult HomeCensus::run(
    const Options& options, double now, const CancelToken& cancel, platform::dispatch::Queue& walkQueue)
{
    std::set<std::string> excluded;
    for (const QString& name : options.excludedHomeEntries)
        excluded.insert(QFile::encodeName(name).toStdString());
    const bool hidden = options.excludeHiddenHomeEntries;

    WalkOptions walk;
    walk.helperThreads = options.helperThreads >= 0 ? options.helperThreads : FolderWalker::defaultHelperThreads();
    walk.backgroundPriority = options.backgroundPriority;
    walk.allowNetworkFileSystems = options.allowNetworkFileSystems;
    walk.cancel = cancel;
    // Dot-entries and the excluded entries stay out of both categories (hidden ones count in
    // the duplicates only when configured so); the junk folders stay out of large and old.
    walk.topLevelTagger = [&excluded, hidden](std::string_view name) {
        if (excluded.count(std::string(name)))
            return 0;
        if (!name.empty() && name.front() == '.')
            return hidden ? 0 : kDuplicatesTag;
        return kDuplicatesTag | kLargeOldTag;
    };
    for (const QString& folder : options.junkFolders) {
        if (auto id = WalkOptions::folderId(QFile::encodeName(folder).toStdString()))
            walk.markedFolders.push_back(*id);
    }
    const bool keep = options.keepPaths;
    walk.makeSink = [now, keep] { return std::make_unique<CensusSink>(now, keep); };

    WalkResult walked = FolderWalker::walk(QFile::encodeName(options.home).toStdString(), walk, walkQueue);
    CensusResult merged;
    for (auto& sink : walked.sinks) {
        auto& part = static_cast<CensusSink&>(*sink).result;
        merged.largeOldCount += part.largeOldCount;
        merged.largeOldSize += part.largeOldSize;
        merged.upperBand.merge(part.upperBand);
        merged.lowerBand.merge(part.lowerBand);
        for (auto& f : part.largeOldFiles)
            merged.largeOldFiles.push_back(std::move(f));
    }
    merged.complete = walked.isComplete();
    for (const std::string& path : walked.unreadablePaths)
        merged.unreadableFolders << QFile::decodeName(QByteArray::fromStdString(path));
    if (!walked.cancelled && walked.unreadableFolders > 0) {
        Logger::shared().warning(QStringLiteral("DiskUsage"),
            QStringLiteral("%1 folder(s) below %2 could not be read; the figures leave them out")
                .arg(walked.unreadableFolders)
                .arg(options.home));
    }
    return merged;
}
