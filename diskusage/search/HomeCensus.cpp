/*
 * Walks the home folder on the background queue and sorts what it meets into junk sizes, two bands
 * of possible duplicates and large old files, then hands one result to the subscribers on the main
 * queue. Each sink fills a tally of its own; run merges them afterwards and settles the files with
 * several links. Junk comes before the other two categories, so no file's bytes are counted twice.
 * Junk folders the home walk did not enter get walks of their own.
 */
#include "diskusage/search/HomeCensus.h"

#include "diskusage/walk/FolderWalker.h"
#include "foundation/logging/Logger.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/Queue.h"

#include "diskusage/apps/AppInventory.h"
#include "diskusage/model/DiskUsageSettings.h"
#include "diskusage/search/SearchEnvironment.h"
#include "diskusage/walk/PathsGenerator.h"

#include <QFile>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>

using namespace foundation;

namespace diskusage {

namespace {

// Tags of the home folder's top-level items: what each of the two categories may count.
constexpr int kDuplicatesTag = 1;
// A bit beside kDuplicatesTag, so an entry may carry both tags; 0 leaves it out of both
// categories.
constexpr int kLargeOldTag = 2;
// One past the last junk slot, so std::min over the links of a file lets any real slot win.
constexpr int kNoSlot = 3;

// Inode numbers are unique only within one file system, so the device is part of the key.
struct InodeKey {
    std::uint32_t devMajor, devMinor;
    std::uint64_t inode;
    bool operator==(const InodeKey&) const = default;
};
struct InodeKeyHash {
    std::size_t operator()(const InodeKey& k) const
    {
        // The device numbers are shifted up to keep them apart from small inode numbers. A
        // collision costs time only, since equality compares all three fields.
        return std::hash<std::uint64_t>()(
            k.inode ^ (std::uint64_t(k.devMajor) << 40) ^ (std::uint64_t(k.devMinor) << 20));
    }
};
using InodeSet = std::unordered_set<InodeKey, InodeKeyHash>;

InodeKey keyOf(const struct statx& st)
{
    return InodeKey{st.stx_dev_major, st.stx_dev_minor, st.stx_ino};
}

WalkOptions::FolderId keyFolder(const struct statx& st)
{
    return WalkOptions::FolderId{st.stx_dev_major, st.stx_dev_minor, st.stx_ino};
}

// What the links of one inode with several of them allow; resolved once every link was met, so
// which link a parallel walk meets first never matters.
struct LinkedInode {
    std::uint64_t allocated = 0;
    std::uint64_t size = 0;
    std::int64_t changed = 0;
    // With links in two junk folders the lower slot takes the file, whichever link was met first.
    int slot = kNoSlot; // the first junk slot among its links
    bool regular = false;
    bool duplicates = false; // a link lies where the duplicates look
    bool largeOld = false; // a link lies where large and old looks
    // Links named "a.jpg" and "b.bak" settle on "bak", so the file joins the same group on every
    // run.
    std::string extension; // the smallest among the links where the duplicates look
    std::string path; // the smallest, for the calculation log
};

struct LargeOldCandidate {
    std::string extension;
    std::uint64_t size;
    std::uint64_t allocated;
    bool duplicates;
    std::string path;
};

// What one sink gathers, and also the type run merges them into. Files with several links wait in
// linked and enter no other field until all tallies are together.
struct CensusTally {
    std::array<std::uint64_t, 3> junk{};
    DuplicateGrouping upperBand, lowerBand;
    std::vector<LargeOldCandidate> largeOld;
    std::unordered_map<InodeKey, LinkedInode, InodeKeyHash> linked;
};

void addToBand(CensusTally& part, std::string_view name, std::uint64_t size, std::uint64_t allocated, bool counted)
{
    // The bounds are strict: a file of exactly either floor's size goes into neither band.
    if (size > CensusResult::kUpperBandFloor)
        part.upperBand.add(name, size, allocated, counted);
    else if (size > CensusResult::kLowerBandFloor && size < CensusResult::kUpperBandFloor)
        part.lowerBand.add(name, size, allocated, counted);
}

class CensusSink final : public WalkSink {
public:
    // markSlots translates a walk's mark index into a junk slot. The application set is kept by
    // reference and must outlive the sink.
    CensusSink(double now, bool keepPaths, std::vector<int> markSlots, const InodeSet& applications)
        : m_now(now), m_keepPaths(keepPaths), m_markSlots(std::move(markSlots)), m_applications(applications)
    {
    }

    void entry(const WalkEntry& e) override
    {
        const struct statx& st = e.status;
        // statx counts blocks in units of 512 bytes, so 8 blocks are 4096 bytes. A sparse file can
        // take up less than its size, which is why both figures are carried.
        const std::uint64_t allocated = std::uint64_t(st.stx_blocks) * 512;
        const std::uint64_t size = st.stx_size;
        // A negative mark means the entry lies in no marked folder.
        const int slot = e.mark >= 0 ? m_markSlots[std::size_t(e.mark)] : kNoSlot;
        const bool regular = S_ISREG(st.stx_mode);
        const bool duplicates = regular && (e.tag & kDuplicatesTag);
        const bool largeOld = regular && (e.tag & kLargeOldTag) && slot == kNoSlot;
        if (slot != kNoSlot && e.atMarkedFolder && e.name == ".DS_Store")
            return; // each junk folder less its own store
        // Another link may lie in a different category or be met by another sink, so nothing is
        // counted yet; only what this link allows is recorded.
        if (st.stx_nlink > 1) {
            LinkedInode& l = part.linked[keyOf(st)];
            l.allocated = allocated;
            l.size = size;
            l.changed = st.stx_ctime.tv_sec;
            l.regular = regular;
            l.slot = std::min(l.slot, slot);
            if (duplicates) {
                const std::string_view ext = DuplicateGrouping::extension(e.name);
                // The flag is tested before it is set below: the first link must store its
                // extension even though the initial empty string would compare as smaller.
                if (!l.duplicates || ext < l.extension)
                    l.extension = std::string(ext);
                l.duplicates = true;
            }
            l.largeOld = l.largeOld || largeOld;
            if (m_keepPaths && (duplicates || largeOld)) {
                const std::string path = e.folderPath() + '/' + std::string(e.name);
                if (l.path.empty() || path < l.path)
                    l.path = path;
            }
            return;
        }
        // Junk takes the bytes. A regular file here still joins its duplicates group, uncounted,
        // so a copy elsewhere is recognised without these bytes being added twice.
        if (slot != kNoSlot) {
            part.junk[std::size_t(slot)] += allocated;
            if (duplicates)
                addToBand(part, e.name, size, allocated, false);
            return;
        }
        // An application's file likewise helps to form a group but adds no bytes to it, and is
        // never a large old file.
        const bool application = !m_applications.empty() && m_applications.count(keyOf(st));
        if (duplicates)
            addToBand(part, e.name, size, allocated, !application);
        if (largeOld && !application && isLargeAndOld(size, st.stx_ctime.tv_sec)) {
            part.largeOld.push_back(LargeOldCandidate{std::string(DuplicateGrouping::extension(e.name)), size,
                allocated, duplicates, m_keepPaths ? e.folderPath() + '/' + std::string(e.name) : std::string()});
        }
    }

    bool isLargeAndOld(std::uint64_t size, std::int64_t changed) const
    {
        // The age runs from the inode's change time, which a rename or a change of permissions
        // renews as well as a write.
        return size > CensusResult::kLargeFileBytes && m_now - double(changed) > CensusResult::kOldSeconds;
    }

    CensusTally part;

private:
    double m_now;
    bool m_keepPaths;
    std::vector<int> m_markSlots;
    const InodeSet& m_applications;
};

} // namespace

// The lower band is added only if the upper one stays below the threshold; reaching it exactly
// does not widen. widened may be null.
DuplicateGrouping::Totals CensusResult::duplicates(bool* widened) const
{
    DuplicateGrouping::Totals totals = upperBand.totals();
    // Widening goes by the apparent size of every likely copy above 1 MiB, counted or not.
    const bool widen = totals.apparentSize < kWideningThreshold;
    if (widen) {
        const auto lower = lowerBand.totals();
        totals.size += lower.size;
        totals.count += lower.count;
        totals.apparentSize += lower.apparentSize;
    }
    if (widened)
        *widened = widen;
    return totals;
}

// The queues and the clock are kept by reference and must outlive the census. A null walkQueue
// selects the shared one in start.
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
    // The task posted to the main queue holds a raw pointer to m_finished; cancelling here keeps
    // it from being written after destruction.
    cancel();
}

void HomeCensus::subscribe(Subscriber subscriber)
{
    // Once the result is out a late subscriber is dropped and never called, so subscribe before
    // the census finishes.
    if (!m_finished)
        m_subscribers->push_back(std::move(subscriber));
}

void HomeCensus::cancel()
{
    m_cancel.cancel();
}

void HomeCensus::start()
{
    // The searchers sharing a census each call start; the first call runs it and the rest return
    // here.
    if (m_started)
        return;
    m_started = true;
    // The background task gets copies, so it can go on after the census object is destroyed.
    auto options = m_options;
    auto cancel = m_cancel;
    auto subscribers = m_subscribers;
    // Taken once, so all files are aged against the same moment.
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
            // The list is moved out before the calls, so a subscriber may destroy the census while
            // it is being called.
            const auto list = std::move(*subscribers);
            subscribers->clear();
            for (const auto& s : list)
                s(*result);
        });
    });
}

// Turns the environment into options that run can use on the background queue. The paths are
// copied, but the inventory is captured by pointer and must stay alive until the run has asked it
// for its files. Without settings the defaults of Options stand.
HomeCensus::Options HomeCensus::optionsFor(const SearchEnvironment& environment)
{
    const DiskUsageSettings* settings = environment.settings;
    const PathsGenerator& paths = *environment.paths;
    Options options;
    options.home = paths.getHomeDirectory();
    auto junk = [&options](const QString& path, CensusResult::JunkSlot slot) {
        if (!path.isEmpty())
            options.junkFolders.push_back(JunkFolder{path, slot});
    };
    junk(paths.buildCacheDirectory(), CensusResult::kCaches);
    junk(paths.buildDownloadsDirectory(), CensusResult::kDownloads);
    junk(paths.buildTrashDirectory(), CensusResult::kTrash);
    // A copy: the census may outlive the environment.
    options.openTrashFolders = [volumes = paths] { return volumes.openVolumeTrashDirectories(); };
    if (const AppInventory* inventory = environment.inventory) {
        options.applicationFiles = [inventory] {
            QStringList files;
            for (const InstalledApp& app : inventory->appImages())
                files << app.path;
            return files;
        };
    }
    options.backgroundPriority = environment.backgroundPriority;
    if (settings) {
        options.excludedHomeEntries = settings->duplicatesExcludedHomeEntries();
        options.excludeHiddenHomeEntries = settings->hiddenHomeEntriesExcludedFromDuplicates();
        options.allowNetworkFileSystems = settings->includeNetworkFileSystems();
        options.keepPaths = settings->calculationLogEnabled();
    }
    return options;
}

// Works in order: gather the application files and junk folders, walk the home, walk the junk
// folders it missed, merge the tallies, then settle linked files and large old ones. The last two
// need the complete tallies, so they cannot move forward. It is given all it needs as arguments
// and touches no census object.
CensusResult HomeCensus::run(
    const Options& options, double now, const CancelToken& cancel, platform::dispatch::Queue& walkQueue)
{
    std::set<std::string> excluded;
    // Converted to the bytes used on disk, because the tagger compares raw entry names.
    for (const QString& name : options.excludedHomeEntries)
        excluded.insert(QFile::encodeName(name).toStdString());
    const bool hidden = options.excludeHiddenHomeEntries;

    InodeSet applications;
    if (options.applicationFiles) {
        for (const QString& file : options.applicationFiles()) {
            struct statx st;
            // Follows a symbolic link to its target, whose inode is the one to recognise. A file
            // that cannot be looked up is left out of the set.
            if (::statx(AT_FDCWD, QFile::encodeName(file).constData(), AT_STATX_DONT_SYNC, STATX_INO, &st) == 0)
                applications.insert(keyOf(st));
        }
    }

    WalkOptions base;
    base.helperThreads = options.helperThreads >= 0 ? options.helperThreads : FolderWalker::defaultHelperThreads();
    base.backgroundPriority = options.backgroundPriority;
    base.allowNetworkFileSystems = options.allowNetworkFileSystems;
    base.cancel = cancel;
    const bool keep = options.keepPaths;

    // The junk folders, each once (by folder), marked in the home walk.
    struct Junk {
        std::string path;
        int slot;
        std::optional<WalkOptions::FolderId> id;
        int descriptor = -1; // walked from here when the home walk does not enter it
    };
    std::vector<Junk> junk;
    auto addJunk = [&junk](const std::string& path, int slot, std::optional<WalkOptions::FolderId> id, int fd) {
        // The same folder can be reached by two paths, so identities are compared as well. The
        // first entry keeps its slot; a folder without an identity is compared by path alone.
        const bool twice = std::any_of(
            junk.begin(), junk.end(), [&](const Junk& j) { return j.path == path || (id && j.id && *j.id == *id); });
        if (!twice)
            junk.push_back(Junk{path, slot, id, fd});
    };
    for (const JunkFolder& folder : options.junkFolders) {
        const std::string path = QFile::encodeName(folder.path).toStdString();
        addJunk(path, int(folder.slot), WalkOptions::folderId(path), -1);
    }
    // Held open until every walk is done: the marks and the walks are of these very folders.
    const std::vector<OpenFolder> trashes
        = options.openTrashFolders ? options.openTrashFolders() : std::vector<OpenFolder>();
    for (const OpenFolder& trash : trashes) {
        struct statx st;
        // The empty path with AT_EMPTY_PATH queries the open descriptor itself, so the identity
        // belongs to the folder held open, whatever its path now leads to.
        if (::statx(trash.descriptor(), "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_INO, &st) == 0)
            addJunk(trash.path(), CensusResult::kTrash, keyFolder(st), trash.descriptor());
    }

    WalkOptions home = base;
    std::vector<int> homeSlots;
    std::vector<std::size_t> homeJunk; // mark → index in `junk`
    for (std::size_t i = 0; i < junk.size(); ++i) {
        // Only a folder with an identity can be marked. The three lists grow together: if junk[0]
        // has none, junk[1] becomes mark 0 and homeJunk[0] is 1.
        if (junk[i].id) {
            home.markedFolders.push_back(*junk[i].id);
            homeSlots.push_back(junk[i].slot);
            homeJunk.push_back(i);
        }
    }
    // Dot-entries and the excluded entries stay out of both categories (hidden ones count in
    // the duplicates only when configured so); the junk folders stay out of large and old.
    home.topLevelTagger = [&excluded, hidden](std::string_view name) {
        // Tested before the dot rule, so an excluded hidden entry stays out even when hidden ones
        // are allowed.
        if (excluded.count(std::string(name)))
            return 0;
        if (!name.empty() && name.front() == '.')
            return hidden ? 0 : kDuplicatesTag;
        return kDuplicatesTag | kLargeOldTag;
    };
    home.makeSink = [now, keep, homeSlots, &applications] {
        return std::make_unique<CensusSink>(now, keep, homeSlots, applications);
    };

    CensusResult merged;
    // A deque: later walks are added while the home walk's result is still read by reference.
    std::deque<WalkResult> walks;
    walks.push_back(FolderWalker::walk(QFile::encodeName(options.home).toStdString(), home, walkQueue));
    const WalkResult& homeWalk = walks.front();

    // What the home walk did not enter (elsewhere, behind a link, on another volume) is walked
    // on its own.
    merged.complete = homeWalk.isComplete();
    std::vector<bool> junkWalked(junk.size(), false);
    for (std::size_t mark = 0; mark < homeJunk.size(); ++mark) {
        if (mark < homeWalk.markedFoldersEntered.size() && homeWalk.markedFoldersEntered[mark]) {
            junkWalked[homeJunk[mark]] = true;
            const std::size_t slot = std::size_t(junk[homeJunk[mark]].slot);
            // Index 0 counts the unreadable folders outside all marks, so mark 1 is found at index
            // 2.
            if (homeWalk.unreadableByMark[mark + 1] > 0)
                merged.junkComplete[slot] = false;
        }
    }
    if (homeWalk.cancelled)
        merged.junkComplete = {false, false, false};
    // Large and old, and the duplicates, are partial for what they look at.
    if (!homeWalk.cancelled && !homeWalk.skippedFileSystem && !homeWalk.unreadableByMark.empty()) {
        // Downloads are searched for duplicates too, so their gaps count here; those in caches and
        // trash do not. With 2 unreadable folders outside the marks, 3 in downloads and 4 in
        // caches, 9 in all, missing is 5 and the junk count is 7.
        std::uint64_t missing = homeWalk.unreadableByMark[0];
        for (std::size_t mark = 0; mark < homeJunk.size(); ++mark) {
            if (junk[homeJunk[mark]].slot == CensusResult::kDownloads)
                missing += homeWalk.unreadableByMark[mark + 1];
        }
        merged.complete = missing == 0;
        merged.unreadableFolderCount = missing;
        merged.junkUnreadableFolderCount = homeWalk.unreadableFolders - homeWalk.unreadableByMark[0];
    }
    for (std::size_t i = 0; i < homeWalk.unreadablePaths.size(); ++i) {
        const int mark = homeWalk.unreadablePathMarks.size() > i ? homeWalk.unreadablePathMarks[i] : -1;
        const QString path = QFile::decodeName(QByteArray::fromStdString(homeWalk.unreadablePaths[i]));
        if (mark < 0)
            merged.unreadableFolders << path;
        else {
            merged.junkUnreadableFolders << path;
            // An unreadable folder in downloads is listed on both sides, matching the counts
            // above.
            if (junk[homeJunk[std::size_t(mark)]].slot == CensusResult::kDownloads)
                merged.unreadableFolders << path;
        }
    }

    for (std::size_t i = 0; i < junk.size(); ++i) {
        // A folder the home walk entered is already tallied; walking it again would double its
        // size.
        if (junkWalked[i] || cancel.isCancelled())
            continue;
        WalkOptions own = base;
        if (junk[i].id)
            own.markedFolders.push_back(*junk[i].id);
        else
            own.markedFolders.push_back(WalkOptions::FolderId{});
        // A junk folder named in the home (a link to elsewhere) is where the duplicates look as
        // well, by the tag of its top-level entry; its files still count as junk first.
        const std::string homePath = QFile::encodeName(options.home).toStdString() + '/';
        // homePath ends in a slash, so "/home/u2/x" is not taken to lie in "/home/u".
        if (junk[i].path.rfind(homePath, 0) == 0) {
            const std::string rest = junk[i].path.substr(homePath.size());
            // For "Downloads/old" the tag is that of "Downloads", and it then applies to all
            // top-level entries of this walk.
            const int tag = home.topLevelTagger(std::string_view(rest).substr(0, rest.find('/')));
            own.topLevelTagger = [tag](std::string_view) { return tag; };
        }
        const std::vector<int> slots{junk[i].slot};
        own.makeSink = [now, keep, slots, &applications] {
            return std::make_unique<CensusSink>(now, keep, slots, applications);
        };
        walks.push_back(junk[i].descriptor >= 0
                ? FolderWalker::walkOpenFolder(junk[i].descriptor, junk[i].path, own, walkQueue)
                : FolderWalker::walk(junk[i].path, own, walkQueue));
        const WalkResult& walked = walks.back();
        if (!walked.isComplete()) {
            merged.junkComplete[std::size_t(junk[i].slot)] = false;
            // A walk can be incomplete without having counted an unreadable folder; it is still
            // reported as at least one.
            merged.junkUnreadableFolderCount += std::max<std::uint64_t>(walked.unreadableFolders, 1);
            for (const std::string& path : walked.unreadablePaths)
                merged.junkUnreadableFolders << QFile::decodeName(QByteArray::fromStdString(path));
        }
    }

    CensusTally all;
    for (auto& walked : walks) {
        for (auto& sink : walked.sinks) {
            // The cast holds because both makeSink functions above create CensusSink objects.
            CensusTally& part = static_cast<CensusSink&>(*sink).part;
            for (std::size_t i = 0; i < 3; ++i)
                all.junk[i] += part.junk[i];
            all.upperBand.merge(part.upperBand);
            all.lowerBand.merge(part.lowerBand);
            for (auto& c : part.largeOld)
                all.largeOld.push_back(std::move(c));
            for (auto& [key, l] : part.linked) {
                // try_emplace leaves its argument unmoved when the key is already there, so l can
                // still be read below.
                auto [it, fresh] = all.linked.try_emplace(key, std::move(l));
                if (fresh)
                    continue;
                LinkedInode& m = it->second;
                m.slot = std::min(m.slot, l.slot);
                // Same order as in the sink: compare while m.duplicates still tells whether m has
                // an extension to compare with.
                if (l.duplicates && (!m.duplicates || l.extension < m.extension))
                    m.extension = l.extension;
                m.duplicates = m.duplicates || l.duplicates;
                m.largeOld = m.largeOld || l.largeOld;
                if (!l.path.empty() && (m.path.empty() || l.path < m.path))
                    m.path = l.path;
            }
        }
    }
    // Each file with several links, once, by the categories' order.
    CensusSink judge(now, false, {}, applications);
    for (auto& [key, l] : all.linked) {
        if (l.slot != kNoSlot) {
            all.junk[std::size_t(l.slot)] += l.allocated;
            // The grouping takes a file name, so one is rebuilt around the extension: "x.jpg"
            // yields "jpg" again, and "x." yields the empty extension.
            if (l.duplicates)
                addToBand(all, "x." + l.extension, l.size, l.allocated, false);
            continue;
        }
        const bool application = applications.count(key) > 0;
        if (l.duplicates)
            addToBand(all, "x." + l.extension, l.size, l.allocated, !application);
        // Linked files become candidates only now, when it is known that none of the links met
        // lies in a junk folder.
        if (l.largeOld && !application && judge.isLargeAndOld(l.size, l.changed))
            all.largeOld.push_back(LargeOldCandidate{l.extension, l.size, l.allocated, l.duplicates, l.path});
    }
    merged.junkSizes = all.junk;
    // A likely copy counts in the duplicates, not here as well.
    for (auto& c : all.largeOld) {
        // Copies may have been met by different sinks, so this question can be asked only of the
        // merged band. A file alone in its group stays a large old file.
        if (c.duplicates && all.upperBand.members(c.extension, c.size) > 1)
            continue;
        ++merged.largeOldCount;
        merged.largeOldSize += c.allocated;
        if (keep)
            merged.largeOldFiles.emplace_back(QFile::decodeName(QByteArray::fromStdString(c.path)), c.allocated);
    }
    merged.upperBand = std::move(all.upperBand);
    merged.lowerBand = std::move(all.lowerBand);
    if (!homeWalk.cancelled && homeWalk.unreadableFolders > 0) {
        Logger::shared().warning(QStringLiteral("DiskUsage"),
            QStringLiteral("%1 folder(s) below %2 could not be read; the figures leave them out")
                .arg(homeWalk.unreadableFolders)
                .arg(options.home));
    }
    return merged;
}

} // namespace diskusage
