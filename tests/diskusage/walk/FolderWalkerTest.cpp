/*
 * Checks the folder walk against real trees on disk. A test builds a tree with TreeFixture, walks
 * it and compares the WalkResult with sizes taken independently, from stat blocks or from
 * findAllocatedBytes(). Tests that must see or disturb a walk in progress hand in a makeSink
 * factory; its sinks are called on the walking threads and reach the test's own variables through
 * pointers, under a mutex or an atomic where several threads may share them. The mount tests, and
 * the unreadable-folder test when run as root, skip themselves where the system does not allow the
 * setup.
 */
#include "tests/diskusage/TreeFixture.h"

#include "diskusage/walk/FolderWalker.h"
#include "diskusage/walk/SizeCalculation.h"
#include "platform/core/dispatch/ThreadQueue.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <tuple>

using namespace diskusage;

namespace {

// One queue of four threads, made on first use and shared by the tests that do not need the
// application's own queue.
platform::dispatch::Queue& helpers()
{
    static platform::dispatch::ThreadQueue queue(QStringLiteral("test.walk"), 4, platform::dispatch::QoS::Default);
    return queue;
}

// Overwrites helperThreads and backgroundPriority in the options it is given, so a test that cares
// about the priority has to call FolderWalker::walk itself. With 0 helpers the calling thread
// walks alone.
WalkResult walkTree(const QString& root, int helperThreads = 4, WalkOptions options = {})
{
    options.helperThreads = helperThreads;
    options.backgroundPriority = false;
    return FolderWalker::walk(QFile::encodeName(root).toStdString(), options, helpers());
}

// A tree with every kind of entry the walk must count by the rules: nested folders, hard links
// in one folder and across folders, a link to a big folder outside, a sparse file, a name that
// is not UTF-8, an empty folder and a fifo.
void buildMixedTree(TreeFixture& t, const QString& outside)
{
    t.file(QStringLiteral("a.txt"), 10);
    t.file(QStringLiteral("b.bin"), 70'000);
    for (int i = 0; i < 30; ++i)
        t.file(QStringLiteral("deep/%1/level/%2/f.dat").arg(i % 3).arg(i), 5000 + i * 97);
    // These three names lead to one inode, so its 200'000 bytes may be counted once although the
    // names lie in two folders.
    t.file(QStringLiteral("linked/original"), 200'000);
    t.hardLink(QStringLiteral("linked/original"), QStringLiteral("linked/second"));
    t.hardLink(QStringLiteral("linked/original"), QStringLiteral("elsewhere/third"));
    t.symlink(outside, QStringLiteral("bigLink"));
    // Long by its length but with next to no blocks, so a walk that added up lengths would be
    // about 50 MB too high.
    t.sparse(QStringLiteral("sparse.img"), 50'000'000);
    t.folder(QStringLiteral("empty"));
    // Written from raw bytes, since a trip through QString could not be relied on to keep a name
    // that is not valid UTF-8.
    t.rawFile(QStringLiteral("deep"), QByteArray("caf\xe9-\xff.bin"), 9000);
    ::mkfifo(QFile::encodeName(t.path(QStringLiteral("deep/pipe"))).constData(), 0600);
}

} // namespace

TEST(FolderWalker, AllocatedSizeMatchesFindOverUniqueInodes)
{
    TreeFixture outside;
    outside.file(QStringLiteral("huge.bin"), 3'000'000);
    TreeFixture t;
    buildMixedTree(t, outside.root());

    const std::uint64_t expected = TreeFixture::findAllocatedBytes(t.root());
    ASSERT_GT(expected, 0u);
    // The same total is expected with and without helpers, so a hard link met by two threads at
    // once must still count once. The entries add up to 39: two files at the top, 30 deep ones,
    // three hard-linked names, the symbolic link, the sparse file, the raw name and the fifo.
    // Folders are not entries.
    for (int threads : {0, 1, 4}) {
        const WalkResult r = walkTree(t.root(), threads);
        EXPECT_EQ(r.allocatedBytes, expected) << threads << " helper threads";
        EXPECT_TRUE(r.isComplete());
        // Each link is an entry; the fifo and the symbolic link are entries too.
        EXPECT_EQ(r.entries, 2u + 30u + 3u + 1u + 1u + 1u + 1u);
    }
}

TEST(FolderWalker, SmallTreesMeasureByTheRules)
{
    struct Case {
        const char* name;
        std::function<void(TreeFixture&)> build;
        bool ignoreRootStore;
        std::function<std::uint64_t(TreeFixture&)> expected;
    };
    // lstat measures a link and not its target. st_blocks is in units of 512 bytes whatever the
    // block size of the file system, so a file with 8 blocks takes 8 * 512 = 4096 bytes.
    auto allocated = [](TreeFixture& t, const char* rel) {
        struct stat st;
        ::lstat(QFile::encodeName(t.path(QString::fromLatin1(rel))).constData(), &st);
        return std::uint64_t(st.st_blocks) * 512;
    };
    // The last three cases pin down the root store rule: with the adjustment a .DS_Store directly
    // in the measured folder is left out, while one in a subfolder counts, and without it the root
    // one counts too.
    const std::vector<Case> cases = {
        {"empty folder", [](TreeFixture&) {}, false, [](TreeFixture&) { return 0ull; }},
        {"file and a file in a subfolder",
            [](TreeFixture& t) {
                t.file(QStringLiteral("one"), 4096);
                t.file(QStringLiteral("sub/two"), 4096);
            },
            false, [&](TreeFixture& t) { return allocated(t, "one") + allocated(t, "sub/two"); }},
        {"root store left out", [](TreeFixture& t) { t.file(QStringLiteral(".DS_Store"), 8192); }, true,
            [](TreeFixture&) { return 0ull; }},
        {"sub-folder store still counts",
            [](TreeFixture& t) {
                t.file(QStringLiteral(".DS_Store"), 8192);
                t.file(QStringLiteral("sub/.DS_Store"), 8192);
            },
            true, [&](TreeFixture& t) { return allocated(t, "sub/.DS_Store"); }},
        {"root store counts without the adjustment", [](TreeFixture& t) { t.file(QStringLiteral(".DS_Store"), 8192); },
            false, [&](TreeFixture& t) { return allocated(t, ".DS_Store"); }},
    };
    SizeCalculation sizes;
    sizes.setQueue(&helpers());
    sizes.setBackgroundPriority(false);
    for (const Case& c : cases) {
        TreeFixture t;
        // The tree has to be built before expected() runs, as that reads the blocks of the files
        // just made.
        c.build(t);
        EXPECT_EQ(sizes.fastFolderSizeOfItemWithPath(t.root(), c.ignoreRootStore), c.expected(t)) << c.name;
    }
    // A folder that does not exist and a null path both give 0; this interface returns a bare
    // number.
    EXPECT_EQ(sizes.fastSizeOfFolderAtPath(QStringLiteral("/nonexistent/virelle/folder")), 0u);
    EXPECT_EQ(sizes.sizeIgnoreRootDSStoreForFolderAtPath(QString()), 0u);
}

TEST(FolderWalker, LinkToBigFolderAddsOnlyTheLinkItself)
{
    TreeFixture outside;
    outside.file(QStringLiteral("huge.bin"), 4'000'000);
    TreeFixture t;
    t.symlink(outside.root(), QStringLiteral("big"));
    // The link's own blocks are the whole expected size, often 0, since a short target fits in the
    // inode. Following the link would add the 4'000'000 bytes outside.
    struct stat st;
    ::lstat(QFile::encodeName(t.path(QStringLiteral("big"))).constData(), &st);
    EXPECT_EQ(walkTree(t.root()).allocatedBytes, std::uint64_t(st.st_blocks) * 512);
    // A root that is itself a link is measured through it.
    EXPECT_EQ(walkTree(t.path(QStringLiteral("big"))).allocatedBytes, TreeFixture::findAllocatedBytes(outside.root()));
}

TEST(FolderWalker, HardLinksCountOncePerWalkAndSparseFilesByTheirBlocks)
{
    TreeFixture t;
    t.file(QStringLiteral("a/original"), 1'000'000);
    for (int i = 0; i < 5; ++i)
        t.hardLink(QStringLiteral("a/original"), QStringLiteral("b%1/copy").arg(i));
    t.sparse(QStringLiteral("disk.img"), 100'000'000);
    struct stat file, sparse;
    ::stat(QFile::encodeName(t.path(QStringLiteral("a/original"))).constData(), &file);
    ::stat(QFile::encodeName(t.path(QStringLiteral("disk.img"))).constData(), &sparse);
    const WalkResult r = walkTree(t.root());
    EXPECT_EQ(r.allocatedBytes, std::uint64_t(file.st_blocks + sparse.st_blocks) * 512);
    // Fails if the sparse file is counted by its length of 100'000'000, or if the file system
    // stored it in full and the case tests nothing.
    EXPECT_LT(r.allocatedBytes, 10'000'000u);
    // The first file, its five links and the sparse file: each name is an entry, even where its
    // bytes are not counted again.
    EXPECT_EQ(r.entries, 7u);
}

TEST(FolderWalker, UnreadableFolderIsSkippedAndTheTotalMarkedIncomplete)
{
    TreeFixture t;
    t.file(QStringLiteral("open/a"), 4096);
    t.file(QStringLiteral("closed/b"), 4096);
    t.lock(QStringLiteral("closed"));
    struct stat open;
    ::stat(QFile::encodeName(t.path(QStringLiteral("open/a"))).constData(), &open);
    // For an ordinary user the locked folder is unreadable at once, so the walk can run in this
    // process. Root takes the longer way below.
    if (TreeFixture::permissionsApply()) {
        const WalkResult r = walkTree(t.root());
        EXPECT_EQ(r.unreadableFolders, 1u);
        EXPECT_EQ(r.unreadablePaths,
            std::vector<std::string>{QFile::encodeName(t.path(QStringLiteral("closed"))).toStdString()});
        EXPECT_FALSE(r.isComplete());
        EXPECT_EQ(r.allocatedBytes, std::uint64_t(open.st_blocks) * 512);
        return;
    }
    // As root, mode bits do not stop reading: walk in a child that gives up root first.
    ::chmod(QFile::encodeName(t.root()).constData(), 0755);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit: returning would run the rest of the test program a
    // second time and let the fixture's destructor remove the tree under the parent.
    if (child == 0) {
        ::close(pipeFds[0]);
        // The slots hold the number of unreadable folders, the bytes, and whether the path was
        // named. The first keeps ~0 if root cannot be given up, which the parent takes as the sign
        // to skip.
        std::uint64_t out[3] = {~0ull, ~0ull, 0};
        // Order matters: the groups and the group id go first, because a process that has given up
        // user id 0 may no longer change them.
        if (::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0
            && ::setresuid(65534, 65534, 65534) == 0) {
            WalkOptions options;
            // No helpers here: after a fork only the calling thread exists in the child, so work
            // handed to the queue would wait for threads that are not there.
            options.helperThreads = 0;
            options.backgroundPriority = false;
            const WalkResult r = FolderWalker::walk(t.rootBytes(), options, helpers());
            out[0] = r.unreadableFolders;
            out[1] = r.allocatedBytes;
            out[2] = r.unreadablePaths
                == std::vector<std::string>{QFile::encodeName(t.path(QStringLiteral("closed"))).toStdString()};
        }
        (void)::write(pipeFds[1], out, sizeof out);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::uint64_t in[3] = {0, 0, 0};
    // The parent has closed its own write end, so a child that dies early gives end of file and n
    // = 0 instead of a hang. The 24 bytes arrive in one piece, being below the pipe's atomic size.
    const auto n = ::read(pipeFds[0], in, sizeof in);
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    ASSERT_EQ(n, ssize_t(sizeof in));
    if (in[0] == ~0ull)
        GTEST_SKIP() << "cannot give up root here, so no folder is unreadable";
    EXPECT_EQ(in[0], 1u);
    EXPECT_EQ(in[1], std::uint64_t(open.st_blocks) * 512);
    EXPECT_EQ(in[2], 1u) << "the unreadable folder is named";
}

TEST(FolderWalker, RootThatIsALinkIsMeasuredThroughItOnce)
{
    TreeFixture outside;
    outside.file(QStringLiteral("data/a.bin"), 120'000);
    outside.file(QStringLiteral("data/sub/b.bin"), 30'000);
    outside.file(QStringLiteral("elsewhere/c.bin"), 500'000);
    outside.symlink(outside.path(QStringLiteral("elsewhere")), QStringLiteral("data/inner-link"));
    TreeFixture home;
    home.symlink(outside.path(QStringLiteral("data")), QStringLiteral("cache"));
    home.symlink(home.path(QStringLiteral("cache")), QStringLiteral("link-to-link"));

    // One link, and a link to that link, must give the same total as the folder they lead to.
    for (const char* root : {"cache", "link-to-link"}) {
        const WalkResult r = walkTree(home.path(QString::fromLatin1(root)));
        // The links inside are still not followed: "elsewhere" is not counted.
        EXPECT_EQ(r.allocatedBytes, TreeFixture::findAllocatedBytes(outside.path(QStringLiteral("data")))) << root;
        // The two files in the folder hold 120'000 + 30'000 = 150'000 bytes. The upper bound is
        // the size of c.bin, which the inner link would bring in if it were followed.
        EXPECT_GE(r.allocatedBytes, 150'000u) << root;
        EXPECT_LT(r.allocatedBytes, 500'000u) << root;
        EXPECT_TRUE(r.isComplete()) << root;
    }

    // A link that leads nowhere (a disk not mounted) is not an empty folder.
    home.symlink(outside.path(QStringLiteral("unmounted/Downloads")), QStringLiteral("Downloads"));
    // The bytes are 0 here and for the missing folder below; isComplete() is what tells the two
    // apart. The path reported is that of the link and not of its target.
    const WalkResult dangling = walkTree(home.path(QStringLiteral("Downloads")));
    EXPECT_EQ(dangling.allocatedBytes, 0u);
    EXPECT_FALSE(dangling.isComplete());
    EXPECT_EQ(dangling.unreadablePaths,
        std::vector<std::string>{QFile::encodeName(home.path(QStringLiteral("Downloads"))).toStdString()});

    // A missing folder holds nothing and that is the whole truth.
    const WalkResult missing = walkTree(home.path(QStringLiteral("Videos")));
    EXPECT_EQ(missing.allocatedBytes, 0u);
    EXPECT_TRUE(missing.isComplete());
}

// What was checked on a descriptor is what is measured: a walk from it never looks the path up
// again, whatever the path turns into after the open.
TEST(FolderWalker, AWalkFromADescriptorNeverGoesBackThroughThePath)
{
    // What happens to the path after the open: nothing, the folder is renamed and a link to a
    // bigger tree takes its name, or it is renamed and the name stays free.
    enum class Swap { None, Link, Gone };
    const struct {
        const char* name;
        Swap swap;
        int threads;
    } cases[] = {
        {"path unchanged", Swap::None, 0},
        {"path swapped for a link to a big tree", Swap::Link, 0},
        {"path swapped for a link, in parallel", Swap::Link, 4},
        {"path gone", Swap::Gone, 4},
    };
    for (const auto& c : cases) {
        TreeFixture volume;
        volume.file(QStringLiteral("trash/files/a.bin"), 40'000);
        volume.file(QStringLiteral("trash/info/a.bin.trashinfo"), 60);
        for (int i = 0; i < 40; ++i)
            volume.file(QStringLiteral("trash/files/many/%1/f").arg(i), 100);
        volume.file(QStringLiteral("big/blob.bin"), 600'000);
        const std::string path = QFile::encodeName(volume.path(QStringLiteral("trash"))).toStdString();
        // O_NOFOLLOW makes the open fail on a link, so the descriptor stands for the folder
        // itself.
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        if (c.swap != Swap::None) {
            // A rename leaves the descriptor on the same folder, so the walk should still read
            // these files, now under the name trash.checked.
            ASSERT_EQ(::rename(path.c_str(), (path + ".checked").c_str()), 0);
        }
        if (c.swap == Swap::Link)
            volume.symlink(volume.path(QStringLiteral("big")), QStringLiteral("trash"));
        // The expected size is taken where the folder is now, since the old path may lead to the
        // big tree or nowhere.
        const QString checked
            = volume.path(c.swap == Swap::None ? QStringLiteral("trash") : QStringLiteral("trash.checked"));

        WalkOptions options;
        options.helperThreads = c.threads;
        options.backgroundPriority = false;
        const WalkResult r = FolderWalker::walkOpenFolder(fd, path, options, helpers());
        ::close(fd);
        EXPECT_EQ(r.allocatedBytes, TreeFixture::findAllocatedBytes(checked)) << c.name;
        EXPECT_LT(r.allocatedBytes, 600'000u) << c.name;
        // The folder itself, files, info and many, and the 40 numbered ones: 4 + 40 = 44. Another
        // number would mean that another tree was walked or a part was missed.
        EXPECT_EQ(r.folders, 44u) << c.name;
        EXPECT_TRUE(r.isComplete()) << c.name;
        // The result carries the path that was passed in, even when it no longer leads to the
        // folder measured.
        EXPECT_EQ(r.resolvedRoot, path) << c.name;
    }
    // A descriptor that is none is unreadable, not empty.
    const WalkResult none = FolderWalker::walkOpenFolder(-1, "/nowhere", WalkOptions{}, helpers());
    EXPECT_FALSE(none.isComplete());
    EXPECT_EQ(none.unreadablePaths, std::vector<std::string>{"/nowhere"});
}

TEST(FolderWalker, MountPointIsNotEntered)
{
    TreeFixture t;
    t.file(QStringLiteral("own"), 4096);
    t.folder(QStringLiteral("mnt"));
    const QByteArray target = QFile::encodeName(t.path(QStringLiteral("mnt")));
    if (::mount("virelle-test", target.constData(), "tmpfs", 0, "size=8m") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (" << strerror(errno) << "); the mount-point rule is untested";
    // Declared after the tree, so it is destroyed first: the mount is gone before the fixture
    // removes the folder, also when an ASSERT leaves the test early.
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{target};
    QFile f(t.path(QStringLiteral("mnt/inside")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One MiB on the mounted file system, enough to show in the total if the walk went in.
    f.write(QByteArray(1 << 20, 'z'));
    f.close();
    struct stat own;
    ::stat(QFile::encodeName(t.path(QStringLiteral("own"))).constData(), &own);
    const WalkResult r = walkTree(t.root());
    EXPECT_EQ(r.allocatedBytes, std::uint64_t(own.st_blocks) * 512);
    // Staying out of a mount is a rule and not a failure, so the total still counts as complete.
    EXPECT_TRUE(r.isComplete());
}

TEST(FolderWalker, BindMountOfTheSameFileSystemIsNotEntered)
{
    TreeFixture t;
    t.file(QStringLiteral("src/data"), 500'000);
    t.folder(QStringLiteral("bound"));
    const QByteArray source = QFile::encodeName(t.path(QStringLiteral("src")));
    const QByteArray target = QFile::encodeName(t.path(QStringLiteral("bound")));
    // Both sides of a bind mount have the same device number, so comparing devices cannot reveal
    // it. A walk that went in would meet src/data a second time under bound.
    if (::mount(source.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot make a bind mount here (" << strerror(errno)
                     << "); the same-device mount rule is untested";
    struct Unmount {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{target};
    struct stat data;
    ::stat(QFile::encodeName(t.path(QStringLiteral("src/data"))).constData(), &data);
    EXPECT_EQ(walkTree(t.root()).allocatedBytes, std::uint64_t(data.st_blocks) * 512);
}

TEST(FolderWalker, FolderVanishingMidWalkIsNoError)
{
    TreeFixture t;
    for (int i = 0; i < 20; ++i)
        t.file(QStringLiteral("f%1/x").arg(i), 4096);
    // While the first entry is reported, every other folder disappears.
    struct Remover final : WalkSink {
        TreeFixture* tree;
        std::atomic<bool>* done;
        void entry(const WalkEntry&) override
        {
            // The exchange lets just the first entry do the removal; later calls see true and
            // return.
            if (done->exchange(true))
                return;
            for (int i = 0; i < 20; ++i)
                QDir(tree->path(QStringLiteral("f%1").arg(i))).removeRecursively();
        }
    };
    std::atomic<bool> done{false};
    WalkOptions options;
    options.makeSink = [&] {
        auto s = std::make_unique<Remover>();
        s->tree = &t;
        s->done = &done;
        return s;
    };
    const WalkResult r = walkTree(t.root(), 0, options);
    EXPECT_TRUE(done.load());
    // A folder that was listed but is gone when its turn comes is passed over, and not counted as
    // unreadable. How many files were read before the removal is left open, hence the upper bound
    // of 20.
    EXPECT_EQ(r.unreadableFolders, 0u);
    EXPECT_TRUE(r.isComplete());
    EXPECT_LE(r.entries, 20u);
}

TEST(FolderWalker, CancelledWalkStopsAndIsNeverComplete)
{
    TreeFixture t;
    for (int i = 0; i < 200; ++i)
        t.file(QStringLiteral("d%1/e%2/f").arg(i % 20).arg(i), 100);
    WalkOptions options;
    // The options are copied on their way into the walk, and the cancel still arrives: copies of a
    // token share one state. The sink below relies on the same when it takes during.cancel.
    options.cancel.cancel();
    const WalkResult before = walkTree(t.root(), 4, options);
    EXPECT_TRUE(before.cancelled);
    EXPECT_FALSE(before.isComplete());
    EXPECT_EQ(before.entries, 0u);

    // Cancelled from inside the walk: the walk ends without reading the rest.
    struct Canceller final : WalkSink {
        CancelToken token;
        void entry(const WalkEntry&) override { token.cancel(); }
    };
    WalkOptions during;
    during.makeSink = [&] {
        auto s = std::make_unique<Canceller>();
        s->token = during.cancel;
        return s;
    };
    // Walked by one thread, so the first entry cancels before the other folders are read, and the
    // count must stay below the 200 files.
    const WalkResult r = walkTree(t.root(), 0, during);
    EXPECT_TRUE(r.cancelled);
    EXPECT_LT(r.entries, 200u);
}

TEST(FolderWalker, TaggerTagsTopLevelItemsAndLeavesOutNegativeOnes)
{
    TreeFixture t;
    t.file(QStringLiteral("keep/a/b"), 10);
    t.file(QStringLiteral("skip/c"), 10);
    t.file(QStringLiteral(".hidden/d"), 10);
    t.file(QStringLiteral("top.txt"), 10);
    struct Collector final : WalkSink {
        // The walk may make several sinks, one for each thread for instance, so they hold pointers
        // to one set and one mutex in the test and keep no results of their own.
        std::mutex* mutex;
        std::set<std::pair<std::string, int>>* seen;
        void entry(const WalkEntry& e) override
        {
            std::lock_guard lock(*mutex);
            seen->insert({std::string(e.name), e.tag});
        }
    };
    std::mutex mutex;
    std::set<std::pair<std::string, int>> seen;
    WalkOptions options;
    // Asked for names directly in the root; what lies below inherits the answer, so b is tagged 7
    // through keep. A negative tag drops the whole item, which is why c is missing, while 0 is an
    // ordinary tag and d is reported with it.
    options.topLevelTagger = [](std::string_view name) {
        if (name == "skip")
            return -1;
        return name.front() == '.' ? 0 : 7;
    };
    options.makeSink = [&] {
        auto s = std::make_unique<Collector>();
        s->mutex = &mutex;
        s->seen = &seen;
        return s;
    };
    walkTree(t.root(), 2, options);
    const std::set<std::pair<std::string, int>> expected = {{"b", 7}, {"d", 0}, {"top.txt", 7}};
    EXPECT_EQ(seen, expected);
}

TEST(FolderWalker, WalkingThreadsRunAtIdleInputOutputAndLowerPriority)
{
    TreeFixture t;
    for (int i = 0; i < 300; ++i)
        t.file(QStringLiteral("d%1/e%2/f").arg(i % 30).arg(i), 0);
    struct Probe final : WalkSink {
        std::mutex* mutex;
        std::vector<std::tuple<long, int, int>>* seen; // thread, nice, I/O class
        void entry(const WalkEntry&) override
        {
            const long tid = ::syscall(SYS_gettid);
            // On Linux PRIO_PROCESS with a thread id reads the nice value of that one thread.
            const int nice = getpriority(PRIO_PROCESS, id_t(tid));
            // The first argument, 1, says that the id names a single process or thread. The class
            // sits above the lower 13 bits, so a value of 24576 gives 24576 >> 13 = 3, the idle
            // class.
            const int io = int(::syscall(SYS_ioprio_get, 1, int(tid))) >> 13;
            std::lock_guard lock(*mutex);
            seen->emplace_back(tid, nice, io);
        }
    };
    std::mutex mutex;
    std::vector<std::tuple<long, int, int>> seen;
    WalkOptions options;
    options.helperThreads = 4;
    options.backgroundPriority = true;
    options.makeSink = [&] {
        auto p = std::make_unique<Probe>();
        p->mutex = &mutex;
        p->seen = &seen;
        return p;
    };
    const long self = ::syscall(SYS_gettid);
    // Kept whole, with class and level, so the check at the end notices a change in either.
    const int ioBefore = int(::syscall(SYS_ioprio_get, 1, int(self)));
    FolderWalker::walk(t.rootBytes(), options, helpers());
    ASSERT_FALSE(seen.empty());
    for (const auto& [tid, nice, io] : seen) {
        EXPECT_EQ(io, 3) << "thread " << tid; // the idle class
        // Only helpers are held to the higher nice value. An ordinary process can raise its nice
        // value but not, as a rule, lower it again, while the I/O priority can be put back.
        if (tid != self) {
            EXPECT_GE(nice, 10) << "thread " << tid;
        }
    }
    // The calling thread gets its own I/O priority back.
    EXPECT_EQ(int(::syscall(SYS_ioprio_get, 1, int(self))), ioBefore);
}

namespace {

// Below `root`, a chain of `depth` folders named `name`, each also holding `siblings` empty
// folders and a small file; made relative to each parent, as no full path could be that long.
void buildDeepTree(const QString& root, int depth, const char* name, int siblings)
{
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int level = 0; level < depth; ++level) {
        for (int s = 0; s < siblings; ++s)
            ::mkdirat(fd, ("s" + std::to_string(s)).c_str(), 0755);
        const int file = ::openat(fd, "f", O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, "x", 1), 1);
        ::close(file);
        ASSERT_EQ(::mkdirat(fd, name, 0755), 0);
        // The next folder is opened through its parent before the parent is closed, so the chain
        // goes on without a path, and few descriptors are open however deep it gets.
        const int next = ::openat(fd, name, O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(next, 0) << level;
        fd = next;
    }
    ::close(fd);
}

// Removes what buildDeepTree made (the fixture's own removal goes by full paths).
void removeDeepTree(int parent, const char* name)
{
    // O_NOFOLLOW keeps the removal from going through a link into another tree.
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0)
        return;
    std::vector<std::string> folders, files;
    // closedir closes the descriptor given to fdopendir, so it gets a duplicate and fd stays
    // usable for the unlinks. The names are collected first, so the folder does not change while
    // it is being read.
    if (DIR* d = ::fdopendir(::dup(fd))) {
        while (dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            if (n == "." || n == "..")
                continue;
            (e->d_type == DT_DIR ? folders : files).push_back(n);
        }
        ::closedir(d);
    }
    for (const auto& f : files)
        ::unlinkat(fd, f.c_str(), 0);
    // The subfolders go before the folder itself, as AT_REMOVEDIR works on an empty folder only.
    for (const auto& f : folders)
        removeDeepTree(fd, f.c_str());
    ::close(fd);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

} // namespace

TEST(FolderWalker, TreesOfAnyDepthAreReadWhole)
{
    // Each level adds "deeper-folder" and a slash, 14 bytes, so 3000 levels make a path of some
    // 42'000 bytes and even 600 levels make 8400.
    struct Case {
        const char* name;
        int depth, siblings, threads;
    };
    // Paths of over 4096 bytes; and a tree where more folders wait than descriptors are kept.
    const std::vector<Case> cases = {
        {"depth 3000, alone", 3000, 0, 0},
        {"depth 3000, in parallel", 3000, 0, 4},
        {"depth 600 with waiting siblings", 600, 2, 0},
        {"depth 600 with waiting siblings, in parallel", 600, 2, 4},
    };
    for (const Case& c : cases) {
        TreeFixture t;
        t.folder(QStringLiteral("top"));
        buildDeepTree(t.path(QStringLiteral("top")), c.depth, "deeper-folder", c.siblings);
        const WalkResult r = walkTree(t.path(QStringLiteral("top")), c.threads);
        EXPECT_TRUE(r.isComplete()) << c.name << ": "
                                    << (r.unreadablePaths.empty() ? "" : r.unreadablePaths[0].substr(0, 80));
        EXPECT_EQ(r.unreadableFolders, 0u) << c.name;
        // Each level makes one folder of the chain plus its siblings, and the top is one more: 1 +
        // 600 * (1 + 2) = 1801 with siblings, 3001 for the deep chain. The entries are the one
        // small file of each level.
        EXPECT_EQ(r.folders, std::uint64_t(1 + c.depth * (1 + c.siblings))) << c.name;
        EXPECT_EQ(r.entries, std::uint64_t(c.depth)) << c.name;
        EXPECT_EQ(r.allocatedBytes, TreeFixture::findAllocatedBytes(t.path(QStringLiteral("top")))) << c.name;
        const int fd = ::open(QFile::encodeName(t.root()).constData(), O_RDONLY | O_DIRECTORY);
        // Has to run before the fixture is destroyed at the end of the pass, while the tree's root
        // still exists.
        removeDeepTree(fd, "top");
        ::close(fd);
    }
}

TEST(FolderWalker, ApplicationWalksKeepTwentyFourThreadsReadingWhateverTheCores)
{
    // A cold walk's speed is the reads it keeps in flight, so the count must not shrink with the
    // cores; and the shared queue must hold every helper at once, or they would wait in line.
    const int threads = FolderWalker::defaultHelperThreads() + 1;
    EXPECT_EQ(threads, 24);

    TreeFixture t;
    // 48 folders with one empty file each, twice the number of threads, so there is work left for
    // every thread while the others are held at the gate.
    for (int i = 0; i < 2 * threads; ++i)
        t.file(QStringLiteral("d%1/f").arg(i), 0);
    // Every sink holds its thread inside the walk until `threads` of them are in at once.
    struct Gate {
        std::mutex mutex;
        std::condition_variable arrived;
        std::set<long> inside;
        std::size_t needed = 0;
        bool opened = false;
    } gate;
    gate.needed = std::size_t(threads);
    struct Holder final : WalkSink {
        Gate* gate;
        void entry(const WalkEntry&) override
        {
            std::unique_lock lock(gate->mutex);
            // A set of thread ids, so a thread that comes back with a second entry is not counted
            // twice.
            gate->inside.insert(::syscall(SYS_gettid));
            // Once opened the gate stays open: the wait below tests the flag first, so later
            // entries pass straight through. While a thread waits, the mutex is released, and that
            // lets the others in.
            if (gate->inside.size() >= gate->needed)
                gate->opened = true;
            gate->arrived.notify_all();
            // The bound only keeps a failing run from hanging.
            gate->arrived.wait_for(lock, std::chrono::seconds(20), [&] { return gate->opened; });
        }
    };
    WalkOptions options;
    options.helperThreads = FolderWalker::defaultHelperThreads();
    options.makeSink = [&] {
        auto h = std::make_unique<Holder>();
        h->gate = &gate;
        return h;
    };
    // The application's own queue is under test here. The four threads of helpers() plus the
    // caller would make five, and the gate needs 24.
    const WalkResult result = FolderWalker::walk(t.rootBytes(), options, FolderWalker::sharedQueue());
    EXPECT_EQ(result.entries, std::uint64_t(2 * threads));
    EXPECT_TRUE(gate.opened) << gate.inside.size() << " threads walked at once";
}
