/*
 * Exercises the home census end to end by building real files in a temporary tree, walking them
 * and comparing the figures with what the file system says they occupy. Two kinds of size run
 * through the tests: apparent size decides which files match or are large, while allocated blocks
 * are what the figures add up. Most census tests go through a helper that walks on the calling
 * thread; those about rival claims to one inode use a real thread queue. Time is passed in as a
 * number, so files become old without being touched.
 */
#include "tests/diskusage/TreeFixture.h"

#include "diskusage/search/DuplicateGrouping.h"
#include "diskusage/search/HomeCensus.h"
#include "diskusage/search/SearchEnvironment.h"
#include "diskusage/walk/PathsGenerator.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/core/dispatch/ThreadQueue.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace diskusage;

namespace {

constexpr double kDay = 86400;

// Runs one census synchronously over the fixture. The options come by value, so filling in the
// home and the exclusions leaves the caller's copy as it was.
CensusResult census(const TreeFixture& home, double now, HomeCensus::Options options = {})
{
    static platform::dispatch::ManualExecutor helpers; // never pumped: the calling thread walks alone
    options.home = home.root();
    // Library is only a fallback: a test that names its own excluded entries keeps exactly those,
    // and Library is then not among them.
    if (options.excludedHomeEntries.isEmpty())
        options.excludedHomeEntries = {QStringLiteral("Library")};
    options.backgroundPriority = false;
    return HomeCensus::run(options, now, CancelToken(), helpers);
}

// Bytes the file really occupies, the unit the census reports. A sparse file of 3,000,000 bytes
// can give a far smaller number here, so expectations are read back from disk and not computed
// from the sizes written.
std::uint64_t allocated(const TreeFixture& t, const QString& relative)
{
    // lstat describes a symbolic link itself if the last path component is one; links in the
    // parent folders are still followed.
    struct stat st;
    ::lstat(QFile::encodeName(t.path(relative)).constData(), &st);
    // st_blocks counts units of 512 bytes, whatever block size the file system uses.
    return std::uint64_t(st.st_blocks) * 512;
}

// Tests derive their "now" from this value because a file's change time, unlike its modification
// time, can't be set back with the usual calls. Adding 91 days to it makes a fresh file look old.
double changeTime(const TreeFixture& t, const QString& relative)
{
    struct stat st;
    ::stat(QFile::encodeName(t.path(relative)).constData(), &st);
    return double(st.st_ctime);
}

} // namespace

// Pins down the grouping key without touching the disk: the text after the last dot, compared
// case-sensitively, together with the exact size. A file with no partner under its key adds
// nothing to the totals.
TEST(DuplicateGrouping, ExtensionAndExactSizeMakeAGroup)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::uint64_t>> files;
        std::uint64_t size, count;
    };
    // In the last case two files of 10 and three of 30 give 20 + 90 = 110 bytes over 5 files:
    // every member of a group counts, not just the surplus copies. In the .profile case both names
    // have an empty extension, so they match at 80 bytes each.
    const std::vector<Case> cases = {
        {"three of a kind", {{"a.mov", 2'000'000}, {"b.mov", 2'000'000}, {"c.mov", 2'000'000}}, 6'000'000, 3},
        {"extension case differs", {{"a.MOV", 5000}, {"b.mov", 5000}}, 0, 0},
        {"extensions differ", {{"a.txt", 5000}, {"b.doc", 5000}}, 0, 0},
        {"no extension at all", {{"report", 5000}, {"notes", 5000}}, 10'000, 2},
        {"only the last part counts", {{"x.tar.gz", 700}, {"y.gz", 700}}, 1400, 2},
        {"sizes differ", {{"a.bin", 700}, {"b.bin", 701}}, 0, 0},
        {"a leading dot is no extension", {{".profile", 80}, {"profile", 80}}, 160, 2},
        {"two groups add up", {{"a.jpg", 10}, {"b.jpg", 10}, {"c.png", 30}, {"d.png", 30}, {"e.png", 30}}, 110, 5},
    };
    for (const Case& c : cases) {
        DuplicateGrouping g;
        for (const auto& [name, size] : c.files)
            g.add(name, size);
        EXPECT_EQ(g.totals().size, c.size) << c.name;
        EXPECT_EQ(g.totals().count, c.count) << c.name;
    }
    // A trailing dot gives the same empty extension as a name with no dot, so "name." would be
    // grouped with such names.
    EXPECT_EQ(DuplicateGrouping::extension("name."), "");
    EXPECT_EQ(DuplicateGrouping::extension("a.b.c"), "c");
}

// Copies above 1 MiB are looked at first, and smaller ones are added only if that upper band comes
// to too little. Each case checks the totals and also whether the widening took place.
TEST(HomeCensus, DuplicateBandsWidenOnlyBelowTheThreshold)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::int64_t>> files; // sparse: logical sizes only
        std::uint64_t apparent, count; // the first `count` files are the copies
        bool widened;
    };
    // In the first case the upper band holds 2 x 2,000,000 bytes, so the 60,000-byte pair joins
    // in: 4,000,000 + 120,000 = 4,120,000. In the second, two files of 100 MiB reach 209,715,200
    // bytes and the small pair stays out. Widening is reported even when it finds nothing, hence
    // true beside a count of 0.
    const std::vector<Case> cases = {
        {"small upper band widens",
            {{"Movies/a.mov", 2'000'000}, {"Movies/b.mov", 2'000'000}, {"Music/x.mp3", 60'000},
                {"Music/y.mp3", 60'000}},
            4'120'000, 4, true},
        {"200 MiB above 1 MiB does not widen",
            {{"Movies/a.mkv", 104'857'600}, {"Movies/b.mkv", 104'857'600}, {"Music/x.mp3", 60'000},
                {"Music/y.mp3", 60'000}},
            209'715'200, 2, false},
        {"exactly 1 MiB is in neither band", {{"A/a.bin", 1'048'576}, {"A/b.bin", 1'048'576}}, 0, 0, true},
        {"50,000 bytes is too small", {{"A/a.bin", 50'000}, {"A/b.bin", 50'000}}, 0, 0, true},
        {"files directly in home count", {{"a.iso", 3'000'000}, {"Documents/b.iso", 3'000'000}}, 6'000'000, 2, true},
        {"Library and hidden entries never count",
            {{"Library/a.dat", 3'000'000}, {"Library/b.dat", 3'000'000}, {".cache/c.dat", 3'000'000},
                {".local/share/d.dat", 3'000'000}, {".e.dat", 3'000'000}},
            0, 0, true},
    };
    for (const Case& c : cases) {
        TreeFixture home;
        for (const auto& [path, size] : c.files)
            home.sparse(QString::fromLatin1(path), size);
        // With a time of 0 every file was changed in the future, so none can pass as old and the
        // case is about duplicates alone.
        const CensusResult r = census(home, 0);
        bool widened = false;
        const auto totals = r.duplicates(&widened);
        // Apparent sizes make the groups and the widening; what they add is allocated.
        std::uint64_t size = 0;
        // Relies on the copies standing first in the case's list; a new case that puts an
        // unmatched file before them would sum the wrong blocks.
        for (std::size_t i = 0; i < c.count; ++i)
            size += allocated(home, QString::fromLatin1(c.files[i].first));
        EXPECT_EQ(totals.apparentSize, c.apparent) << c.name;
        EXPECT_EQ(totals.size, size) << c.name;
        EXPECT_EQ(totals.count, c.count) << c.name;
        EXPECT_EQ(widened, c.widened) << c.name;
    }
}

// With hidden entries let in, .stash/a.dat and Projects/b.dat form a pair. The third file has the
// same extension and size, so a count of 3 would mean the Skip exclusion was ignored, and 0 that
// the hidden folder was still left out.
TEST(HomeCensus, HiddenEntriesCountWhenConfiguredSo)
{
    TreeFixture home;
    home.sparse(QStringLiteral(".stash/a.dat"), 3'000'000);
    home.sparse(QStringLiteral("Projects/b.dat"), 3'000'000);
    home.sparse(QStringLiteral("Skip/c.dat"), 3'000'000);
    HomeCensus::Options options;
    options.excludeHiddenHomeEntries = false;
    options.excludedHomeEntries = {QStringLiteral("Skip")};
    EXPECT_EQ(census(home, 0, options).duplicates().count, 2u);
}

// A file must be larger than 20,000,000 bytes, not equal to it, and its last change must lie far
// enough back. The sizes all differ, so no file is claimed as a duplicate first.
TEST(HomeCensus, LargeAndOldByStrictThresholds)
{
    TreeFixture home;
    home.sparse(QStringLiteral("exact.img"), 20'000'000);
    home.sparse(QStringLiteral("Videos/over.img"), 20'000'001);
    home.sparse(QStringLiteral("Projects/deep/er/big.img"), 30'000'000);
    home.sparse(QStringLiteral("top.img"), 25'000'000);
    // One file's time stands for all four, which are made moments apart; the day of margin on
    // either side of the age limit absorbs the difference.
    const double changed = changeTime(home, QStringLiteral("Videos/over.img"));

    EXPECT_EQ(census(home, changed + 89 * kDay).largeOldCount, 0u);
    const CensusResult old = census(home, changed + 91 * kDay);
    // exact.img misses the limit by one byte, while over.img at 20,000,001 passes. The other two
    // show that depth doesn't matter, from directly in the home to three folders down.
    EXPECT_EQ(old.largeOldCount, 3u);
    EXPECT_EQ(old.largeOldSize,
        allocated(home, QStringLiteral("Videos/over.img")) + allocated(home, QStringLiteral("Projects/deep/er/big.img"))
            + allocated(home, QStringLiteral("top.img")));
    EXPECT_TRUE(old.complete);
    EXPECT_TRUE(old.largeOldFiles.empty()); // paths are kept only for the calculation log

    HomeCensus::Options logging;
    logging.keepPaths = true;
    const CensusResult logged = census(home, changed + 91 * kDay, logging);
    ASSERT_EQ(logged.largeOldFiles.size(), 3u);
}

// Follows a census through its stages: start() queues the walk on the background executor, and the
// finished walk queues the report for the main one. Manual executors let the test look at the
// state between these steps.
TEST(HomeCensus, ReportsOnceOnTheMainQueueAndNotAtAllWhenCancelled)
{
    TreeFixture home;
    home.sparse(QStringLiteral("A/a.bin"), 2'000'000);
    home.sparse(QStringLiteral("A/b.bin"), 2'000'000);
    platform::dispatch::ManualExecutor main, background, helpers;
    platform::ManualClock clock;
    HomeCensus::Options options;
    options.home = home.root();

    int reports = 0;
    // This local object hides the census() helper for the rest of the test.
    HomeCensus census(options, main, background, clock, &helpers);
    census.subscribe([&](const CensusResult& r) {
        ++reports;
        EXPECT_EQ(r.duplicates().count, 2u);
    });
    census.subscribe([&](const CensusResult&) { ++reports; });
    census.start();
    census.start(); // one walk only
    // drain() gives the number of tasks it ran, so 1 shows that the second start() queued nothing.
    EXPECT_EQ(background.drain(), 1);
    // The walk is done by now, but subscribers must not hear of it until the main queue runs.
    EXPECT_EQ(reports, 0);
    main.drain();
    // Two subscribers, one call each.
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(census.isFinished());

    int late = 0;
    HomeCensus cancelled(options, main, background, clock, &helpers);
    cancelled.subscribe([&](const CensusResult&) { ++late; });
    cancelled.start();
    background.drain();
    // Cancelling comes after the walk and before the main queue is drained, the latest moment at
    // which a report can still be held back. Cancelling before the background drain would test an
    // easier case.
    cancelled.cancel();
    main.drain();
    EXPECT_EQ(late, 0);
}

// Hard links give one inode several names. Both pairs have equal extensions and sizes, so grouping
// by name and size alone would take them for copies.
TEST(HomeCensus, OneInodeCountsOnceWhateverItsLinks)
{
    TreeFixture home;
    home.sparse(QStringLiteral("Videos/film.mkv"), 30'000'000);
    home.hardLink(QStringLiteral("Videos/film.mkv"), QStringLiteral("Archive/film.mkv"));
    home.sparse(QStringLiteral("Music/a.flac"), 3'000'000);
    home.hardLink(QStringLiteral("Music/a.flac"), QStringLiteral("Music/b.flac"));
    // Read after the links are made, since adding a hard link also updates the inode's change
    // time.
    const double now = changeTime(home, QStringLiteral("Videos/film.mkv")) + 91 * kDay;
    const CensusResult r = census(home, now);
    // Only the film can qualify: the music file's 3,000,000 bytes are below the size limit.
    EXPECT_EQ(r.largeOldCount, 1u);
    EXPECT_EQ(r.largeOldSize, allocated(home, QStringLiteral("Videos/film.mkv")));
    // Two links of one file are not two copies of it.
    EXPECT_EQ(r.duplicates().count, 0u);
    EXPECT_EQ(r.duplicates().size, 0u);
}

// Every file here is large and old enough, so its place alone decides whether it counts. Paths are
// kept in order to tell which files were taken, not just how many.
TEST(HomeCensus, LargeAndOldLeavesOutDotFoldersAndWhatJunkMeasures)
{
    struct Case {
        const char* path;
        bool counts;
    };
    const std::vector<Case> cases = {
        {".cache/thumbs/huge.bin", false}, // junk measures it
        {".rustup/toolchains/stable/lib/librustc_driver.so", false},
        {".pyenv/versions/3.12/lib/libpython.a", false},
        {"Downloads/installer.iso", false}, // junk measures it
        {"Media/cache-elsewhere/blob.bin", false}, // an XDG cache outside the dot-folders
        {"Library/old.img", false}, // left out of the duplicates, and so of this category too
        {"Videos/holiday.mkv", true},
        {"Media/film.mkv", true},
        {"archive.tar", true},
    };
    TreeFixture home;
    std::int64_t size = 50'000'000; // sizes differ: no two are likely copies
    // Sizes run 50,000,000, 50,000,001 and so on, which keeps the duplicates row from claiming any
    // file before the large and old row sees it.
    for (const Case& c : cases)
        home.sparse(QString::fromLatin1(c.path), size++);
    HomeCensus::Options options;
    options.junkFolders = {{home.path(QStringLiteral(".cache")), CensusResult::kCaches},
        {home.path(QStringLiteral("Downloads")), CensusResult::kDownloads},
        {home.path(QStringLiteral("Media/cache-elsewhere")), CensusResult::kCaches},
        {home.path(QStringLiteral(".local/share/Trash")), CensusResult::kTrash}};
    options.keepPaths = true;
    const double now = changeTime(home, QStringLiteral("archive.tar")) + 91 * kDay;
    const CensusResult r = census(home, now, options);
    QStringList counted;
    // Cuts off the home's path and the slash after it, leaving the relative form used in the
    // cases.
    for (const auto& [path, size] : r.largeOldFiles)
        counted << path.mid(home.root().size() + 1);
    for (const Case& c : cases)
        EXPECT_EQ(counted.contains(QString::fromLatin1(c.path)), c.counts) << c.path;
    // The loop above looks only for known paths; this count also rules out an unexpected extra
    // entry.
    EXPECT_EQ(r.largeOldCount, 3u);
    std::uint64_t counts = 0;
    for (const Case& c : cases)
        counts += c.counts ? allocated(home, QString::fromLatin1(c.path)) : 0;
    EXPECT_EQ(r.largeOldSize, counts);
}

// Covers items added with a path and an optional size, and then merging such a grouping into one
// built from names only.
TEST(DuplicateGrouping, CountsEveryMemberOfGroupsOfTwoOrMore)
{
    // Only the three .jpg files of 100 bytes share a key. The .png and the nameless item match
    // them in size but not in extension, the two .txt files differ in size, and an item with no
    // size joins no group.
    DuplicateGrouping g;
    g.addObject("/a/1.jpg", "1.jpg", 100);
    g.addObject("/a/2.jpg", "2.jpg", 100);
    g.addObject("/a/3.jpg", "3.jpg", 100);
    g.addObject("/a/x.png", "x.png", 100);
    g.addObject("/a/y.txt", "y.txt", 100);
    g.addObject("/a/z.txt", "z.txt", 7);
    g.addObject("/a/none", "", 100);
    g.addObject("/a/nosize.jpg", "nosize.jpg", std::nullopt);
    // Starting at 1 shows that the results are assigned to the outputs and not added to what they
    // held.
    quint64 size = 1, count = 1;
    g.calculateTotalSizeOfDuplicates(&size, &count);
    EXPECT_EQ(size, 300u);
    EXPECT_EQ(count, 3u);
    // Either output may be null when the caller has no use for it.
    g.calculateTotalSizeOfDuplicates(nullptr, nullptr);
    const auto groups = g.duplicateGroups();
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.front().first, 100u);
    EXPECT_EQ(groups.front().second, (QStringList{"/a/1.jpg", "/a/2.jpg", "/a/3.jpg"}));

    // Names counted by the census and items added one by one make the same groups.
    DuplicateGrouping census;
    // Alone this file has no partner and would total 0. After the merge its key has 1 + 3 = 4
    // members, giving 400 bytes, so merging has to carry over single files as well as finished
    // groups.
    census.add("4.jpg", 100);
    census.merge(g);
    EXPECT_EQ(census.totals().size, 400u);
    EXPECT_EQ(census.totals().count, 4u);
}

namespace {

// One queue shared by the tests that walk in parallel, created on first use. Unlike the helper
// executor in census(), it really runs its tasks, so the order in which folders are met can vary.
platform::dispatch::Queue& parallelHelpers()
{
    static platform::dispatch::ThreadQueue queue(QStringLiteral("test.census"), 4, platform::dispatch::QoS::Default);
    return queue;
}

// A home whose files sit in several categories at once: one inode linked from two ordinary
// folders and from behind the linked caches and download folders, two copies of an image that
// is also large and old, a pair of copies with one in the downloads, an AppImage that is large
// and old, a sparse disk image, and one file that is only large and old.
struct CrossedHome {
    // Must stay declared before home, whose initializer calls it; members are initialized in
    // declaration order.
    TreeFixture t;
    QString home = t.path(QStringLiteral("home"));
    CrossedHome()
    {
        // This file must exist before the three links to it. The inode then has four names, two in
        // ordinary folders and two in the store folders that .cache and Downloads point to.
        t.sparse(QStringLiteral("home/Documents/shared.bin"), 30'000'000);
        t.hardLink(QStringLiteral("home/Documents/shared.bin"), QStringLiteral("home/Backup/shared.bin"));
        t.hardLink(QStringLiteral("home/Documents/shared.bin"), QStringLiteral("store/cache/shared.bin"));
        t.hardLink(QStringLiteral("home/Documents/shared.bin"), QStringLiteral("store/downloads/shared.bin"));
        t.symlink(t.path(QStringLiteral("store/cache")), QStringLiteral("home/.cache"));
        t.symlink(t.path(QStringLiteral("store/downloads")), QStringLiteral("home/Downloads"));
        t.file(QStringLiteral("home/Images/one.iso"), 25'000'000);
        t.file(QStringLiteral("home/Images/two.iso"), 25'000'000);
        t.file(QStringLiteral("home/Documents/pair.dat"), 2'000'000);
        t.file(QStringLiteral("store/downloads/pair.dat"), 2'000'000);
        t.file(QStringLiteral("home/Applications/Tool.AppImage"), 21'000'000);
        // The cast comes before the shift because 50 << 30, about 53.7 billion, doesn't fit in a
        // 32-bit int. The file is huge in apparent size yet holds almost no blocks.
        t.sparse(QStringLiteral("home/Disks/vm.img"), std::int64_t(50) << 30);
        t.file(QStringLiteral("home/Videos/film.mkv"), 22'000'000);
    }
    // The leading :: reaches the free function; without it the name would find this member, which
    // takes one argument.
    std::uint64_t allocated(const char* relative) const { return ::allocated(t, QString::fromLatin1(relative)); }
    HomeCensus::Options options() const
    {
        HomeCensus::Options o;
        o.home = home;
        o.excludedHomeEntries = {QStringLiteral("Library")};
        o.junkFolders = {{home + QStringLiteral("/.cache"), CensusResult::kCaches},
            {home + QStringLiteral("/Downloads"), CensusResult::kDownloads},
            {home + QStringLiteral("/.local/share/Trash"), CensusResult::kTrash}};
        const QString app = home + QStringLiteral("/Applications/Tool.AppImage");
        // The path is captured by value, since the function is called after options() has
        // returned.
        o.applicationFiles = [app] { return QStringList{app}; };
        o.backgroundPriority = false;
        o.helperThreads = 4;
        return o;
    }
};

} // namespace

// Fixes the order of claims between rows: junk, applications, duplicates, then large and old. An
// inode taken by an earlier row must be missing from the later ones, or the rows would add up to
// more than the disk holds.
TEST(HomeCensus, EachInodeCountsOnceInTheFirstRowThatHoldsIt)
{
    CrossedHome h;
    const double now = changeTime(h.t, QStringLiteral("home/Videos/film.mkv")) + 91 * kDay;
    const CensusResult r = HomeCensus::run(h.options(), now, CancelToken(), parallelHelpers());
    // Junk first: the shared inode in the caches only, the download folder's own copy there.
    EXPECT_EQ(r.junkSizes[CensusResult::kCaches], h.allocated("home/Documents/shared.bin"));
    // The downloads also contain a link to the shared inode, but the caches have claimed it,
    // leaving only pair.dat.
    EXPECT_EQ(r.junkSizes[CensusResult::kDownloads], h.allocated("store/downloads/pair.dat"));
    // Then the applications (the AppImage is theirs), then the duplicates: both images and the
    // copy outside the downloads.
    const auto duplicates = r.duplicates();
    // The copy of pair.dat in the downloads still serves as the partner that makes the other one a
    // duplicate, yet its own bytes stay with junk. That gives two images plus one file, 3 and not
    // 4.
    EXPECT_EQ(duplicates.count, 3u);
    EXPECT_EQ(duplicates.size,
        h.allocated("home/Images/one.iso") + h.allocated("home/Images/two.iso")
            + h.allocated("home/Documents/pair.dat"));
    // Large and old keeps what no row before it took; the sparse image adds its blocks only.
    EXPECT_EQ(r.largeOldCount, 2u);
    EXPECT_EQ(r.largeOldSize, h.allocated("home/Videos/film.mkv") + h.allocated("home/Disks/vm.img"));
    EXPECT_LT(h.allocated("home/Disks/vm.img"), 1u << 20);
    EXPECT_TRUE(r.complete);

    // The rows together, with the applications row, never exceed what the folders hold.
    const std::uint64_t rows = r.junkSizes[0] + r.junkSizes[1] + r.junkSizes[2] + duplicates.size + r.largeOldSize
        + h.allocated("home/Applications/Tool.AppImage");
    EXPECT_LE(rows, TreeFixture::findAllocatedBytes(h.t.root()));
}

// Guards against results that depend on which thread arrives first. If the Documents link won the
// race, the 24,000,000-byte blob would move from the caches to large and old.
TEST(HomeCensus, FiguresOfAnUnchangedHomeAreTheSameEveryScan)
{
    // A link between a real cache folder and the documents, among enough folders for the
    // parallel walk to meet either link first.
    TreeFixture home;
    home.file(QStringLiteral(".cache/big/blob.bin"), 24'000'000);
    home.hardLink(QStringLiteral(".cache/big/blob.bin"), QStringLiteral("Documents/blob.bin"));
    // The files are spread over 17 folders with a subfolder for each, giving the helpers many
    // directories to share out. Sizes run from 100 to 299 without repeating, so no duplicates
    // arise.
    for (int i = 0; i < 200; ++i)
        home.file(QStringLiteral("Folders/%1/%2/file.txt").arg(i % 17).arg(i), 100 + i);
    home.file(QStringLiteral("Videos/film.mkv"), 21'000'000);
    HomeCensus::Options options;
    options.home = home.root();
    options.junkFolders = {{home.path(QStringLiteral(".cache")), CensusResult::kCaches}};
    options.backgroundPriority = false;
    options.helperThreads = 4;
    const double now = changeTime(home, QStringLiteral("Videos/film.mkv")) + 91 * kDay;
    // Repeated because a single scan could get the right answer by lucky timing.
    for (int scan = 0; scan < 6; ++scan) {
        const CensusResult r = HomeCensus::run(options, now, CancelToken(), parallelHelpers());
        EXPECT_EQ(r.largeOldSize, allocated(home, QStringLiteral("Videos/film.mkv"))) << "scan " << scan;
        EXPECT_EQ(r.junkSizes[CensusResult::kCaches], allocated(home, QStringLiteral(".cache/big/blob.bin")))
            << "scan " << scan;
    }
}

// Another volume's trash counts when it is this user's; one planted by someone else does not,
// and one swapped for a link after its check is measured as checked, not where the link leads.
TEST(HomeCensus, TrashesOnOtherVolumesCountAsTrash)
{
    // Trash folders on other volumes carry the numeric user id in their names, so the fixtures
    // must be built for whoever runs the test.
    const QString uid = QString::number(::getuid());
    TreeFixture volume;
    volume.file(QStringLiteral(".Trash-%1/files/old.iso").arg(uid), 300'000);
    volume.file(QStringLiteral(".Trash-%1/info/old.iso.trashinfo").arg(uid), 60);
    ::chmod(QFile::encodeName(volume.path(QStringLiteral(".Trash-") + uid)).constData(), 0700);
    // The second layout: a shared .Trash folder with a subfolder per user. The parent is writable
    // by everyone but has the sticky bit (the leading 1 in 01777), which sets it apart from the
    // planted 0777 folder.
    volume.file(QStringLiteral(".Trash/%1/files/shared.txt").arg(uid), 40'000);
    ::chmod(QFile::encodeName(volume.path(QStringLiteral(".Trash"))).constData(), 01777);
    TreeFixture planted; // anyone may write it: someone else's folder under this user's name
    planted.file(QStringLiteral(".Trash-%1/files/bait.bin").arg(uid), 200'000);
    ::chmod(QFile::encodeName(planted.path(QStringLiteral(".Trash-") + uid)).constData(), 0777);
    TreeFixture swapped; // passes the check, then becomes a link to a big tree
    swapped.file(QStringLiteral(".Trash-%1/files/small.txt").arg(uid), 9000);
    ::chmod(QFile::encodeName(swapped.path(QStringLiteral(".Trash-") + uid)).constData(), 0700);
    swapped.file(QStringLiteral("usr-share/big.bin"), 900'000);

    TreeFixture home;
    home.file(QStringLiteral(".local/share/Trash/files/a"), 9000);
    PathsGenerator paths(home.root());
    paths.setVolumeTopDirectoriesForTesting(
        {QFile::encodeName(volume.root()), QFile::encodeName(planted.root()), QFile::encodeName(swapped.root())});

    HomeCensus::Options options;
    options.home = home.root();
    options.junkFolders = {{paths.buildTrashDirectory(), CensusResult::kTrash}};
    const QString swappedTrash = swapped.path(QStringLiteral(".Trash-") + uid);
    // Runs inside the census call, so capturing locals by reference holds. It puts the swap
    // exactly between the check and the walk.
    options.openTrashFolders = [&] {
        std::vector<OpenFolder> opened = paths.openVolumeTrashDirectories();
        // Two from the first volume, one for each layout, and one from the swapped volume; the
        // planted folder is refused.
        EXPECT_EQ(opened.size(), 3u);
        // After the check, before the walk.
        const QByteArray at = QFile::encodeName(swappedTrash);
        // The folder that was opened keeps its identity under the new name, while the old name is
        // freed for the link.
        EXPECT_EQ(::rename(at.constData(), (at + ".moved").constData()), 0);
        swapped.symlink(swapped.path(QStringLiteral("usr-share")), QStringLiteral(".Trash-") + uid);
        return opened;
    };
    options.backgroundPriority = false;
    const CensusResult r = census(home, 0, options);
    // The swapped trash is expected under its .moved name, as the walk must follow the folder it
    // was handed and not look the path up again.
    EXPECT_EQ(r.junkSizes[CensusResult::kTrash],
        TreeFixture::findAllocatedBytes(home.path(QStringLiteral(".local/share/Trash")))
            + TreeFixture::findAllocatedBytes(volume.path(QStringLiteral(".Trash-") + uid))
            + TreeFixture::findAllocatedBytes(volume.path(QStringLiteral(".Trash/") + uid))
            + TreeFixture::findAllocatedBytes(swappedTrash + QStringLiteral(".moved")));
    // The expected contents come to about 358,000 bytes before rounding to blocks. Following the
    // link to the 900,000-byte file would go well past this bound.
    EXPECT_LT(r.junkSizes[CensusResult::kTrash], 600'000u);
    EXPECT_TRUE(r.junkComplete[CensusResult::kTrash]);
}

// The scan's own options open the volumes' trash folders when the census walks, not before.
TEST(HomeCensus, VolumeTrashesAreOpenedWhenTheWalkStarts)
{
    const QString uid = QString::number(::getuid());
    TreeFixture volume;
    TreeFixture home;
    PathsGenerator paths(home.root());
    paths.setVolumeTopDirectoriesForTesting({QFile::encodeName(volume.root())});
    SearchEnvironment environment;
    environment.paths = &paths;
    const HomeCensus::Options options = HomeCensus::optionsFor(environment);
    // Stops here if no function was set, as the census would otherwise have nothing to open the
    // volumes' folders with.
    ASSERT_TRUE(options.openTrashFolders);
    // Made after the options: still found, as the walk opens it.
    volume.file(QStringLiteral(".Trash-%1/files/late.bin").arg(uid), 50'000);
    ::chmod(QFile::encodeName(volume.path(QStringLiteral(".Trash-") + uid)).constData(), 0700);
    const CensusResult r = census(home, 0, options);
    // The home is empty, so the whole trash figure has to come from the volume's folder made after
    // the options.
    EXPECT_EQ(r.junkSizes[CensusResult::kTrash],
        TreeFixture::findAllocatedBytes(volume.path(QStringLiteral(".Trash-") + uid)));
}
