/*
 * Tests how the category folders are derived from a home folder, and how their disk use is
 * measured. The path tests compare built paths as strings; two of them swap environment variables,
 * take the answer, and put the old values back before they check it. The searcher tests fill a
 * temporary home, start a search with a Recorder as delegate and let the fixture's queues run with
 * settle(). The sizes are then read from the one dictionary that should have arrived.
 */
#include "tests/diskusage/EngineFixture.h"

#include "diskusage/model/DiskUsageResultKeys.h"
#include "diskusage/search/CacheAndDownloadsSearcher.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace diskusage;

namespace {

// Keeps each delivery instead of only the last, so a test can tell none, one and a repeated
// delivery apart by the vector's size.
struct Recorder final : CacheAndDownloadsSearcherDelegate {
    std::vector<QVariantMap> results;
    void onCacheAndDownloadsSearcherDoneWithDict(const QVariantMap& dict, std::uint64_t) override
    {
        results.push_back(dict);
    }
};

// Expected size of one entry on disk. lstat looks at the entry itself, so a link would count with
// its own blocks and not its target's. The entry has to exist in the tree.
std::uint64_t allocated(const TreeFixture& t, const QString& relative)
{
    struct stat st;
    ::lstat(QFile::encodeName(t.path(relative)).constData(), &st);
    // st_blocks counts units of 512 bytes, whatever the block size of the filesystem. With
    // 4096-byte blocks, a 30'000-byte file takes 8 blocks, reported as 64 units: 64 * 512 =
    // 32'768.
    return std::uint64_t(st.st_blocks) * 512;
}

} // namespace

TEST(PathsGenerator, FoldersOfAFixtureHome)
{
    PathsGenerator paths(QStringLiteral("/home/a"));
    EXPECT_EQ(paths.buildCacheDirectory(), QStringLiteral("/home/a/.cache"));
    EXPECT_EQ(paths.buildTrashDirectory(), QStringLiteral("/home/a/.local/share/Trash"));
    EXPECT_EQ(paths.buildUserApplicationsDirectory(), QStringLiteral("/home/a/Applications"));
    EXPECT_EQ(paths.buildDownloadsDirectory(), QStringLiteral("/home/a/Downloads"));
    EXPECT_EQ(paths.getCurrentDiskDirectory(), QStringLiteral("/"));
    EXPECT_FALSE(PathsGenerator::findHomeDirectory().isEmpty());
}

TEST(PathsGenerator, DownloadFolderThatIsTheHomeFolderIsNeverMeasured)
{
    // Through a link to the home folder itself.
    TreeFixture home;
    // The target comes first and the link's name second. Measured through this link, the whole
    // home folder would count as downloads.
    home.symlink(home.root(), QStringLiteral("Downloads"));
    EXPECT_TRUE(PathsGenerator(home.root()).buildDownloadsDirectory().isEmpty());

    // Through the XDG settings: a download folder of "/" or of the home folder's parent.
    for (const char* value : {"/", "$HOME/.."}) {
        TreeFixture config;
        config.file(QStringLiteral("user-dirs.dirs"), 0);
        QFile f(config.path(QStringLiteral("user-dirs.dirs")));
        // A failed open ends the test here, while the environment is still untouched.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // $HOME goes into the file as literal text, as the user-dirs format has it; whoever reads
        // the setting has to expand it.
        f.write(QByteArray("XDG_DOWNLOAD_DIR=\"") + value + "\"\n");
        f.close();
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.root().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config.root().toLocal8Bit());
        // The tests that go through XDG variables pass true here. The result is kept in a string
        // so that the environment can be restored before the check.
        const QString downloads = PathsGenerator(home.root(), true).buildDownloadsDirectory();
        qputenv("HOME", oldHome);
        // A null value means the variable was not set at all. Writing it back would leave it set
        // but empty, which is a different state for later tests.
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
        EXPECT_TRUE(downloads.isEmpty()) << value << " gave " << downloads.toStdString();
    }
}

TEST(CacheAndDownloadsSearcher, MeasuresCachesDownloadsAndTheWholeTrashOnce)
{
    EngineFixture f;
    TreeFixture& h = f.home;
    h.file(QStringLiteral(".cache/app/blob"), 30'000);
    h.file(QStringLiteral(".cache/.DS_Store"), 8192); // only the folder's own store is left out
    h.file(QStringLiteral(".cache/app/.DS_Store"), 8192);
    // A trash as the freedesktop layout keeps it, with a half-emptied leftover.
    h.file(QStringLiteral(".local/share/Trash/files/old.iso"), 200'000);
    h.file(QStringLiteral(".local/share/Trash/files/dir/inner.txt"), 5000);
    h.file(QStringLiteral(".local/share/Trash/info/old.iso.trashinfo"), 60);
    h.file(QStringLiteral(".local/share/Trash/info/dir.trashinfo"), 60);
    h.file(QStringLiteral(".local/share/Trash/directorysizes"), 40);
    h.file(QStringLiteral(".local/share/Trash/expunged/gone"), 7000);
    // No Downloads folder at all.

    Recorder recorder;
    CacheAndDownloadsSearcher searcher(f.environment(), 1);
    searcher.findCacheAndDownloadsWithDelegate(&recorder);
    f.settle(1.0);
    // Must stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(recorder.results.size(), 1u);
    const QVariantMap& r = recorder.results.front();
    using namespace DiskUsageResultKeys;
    // Just the two files inside app make up the expected sum. Neither .cache/.DS_Store nor the
    // blocks of the folder app itself may be in it, or the equality breaks.
    EXPECT_EQ(r.value(kCachesSize).toULongLong(),
        allocated(h, QStringLiteral(".cache/app/blob")) + allocated(h, QStringLiteral(".cache/app/.DS_Store")));
    EXPECT_EQ(r.value(kDownloadsSize).toULongLong(), 0u);
    // Expected over the whole Trash folder, so info, directorysizes and the expunged leftover
    // count along with files. Counting a part twice would fail here as well.
    EXPECT_EQ(r.value(kTrashSize).toULongLong(),
        TreeFixture::findAllocatedBytes(h.path(QStringLiteral(".local/share/Trash"))));
    // A Downloads folder that does not exist is zero bytes and still a complete result, unlike the
    // dangling link tested further down.
    EXPECT_TRUE(r.value(kComplete).toBool());
}

TEST(CacheAndDownloadsSearcher, EmptyTrashesAndATrashWithoutInfoAreCounted)
{
    struct Case {
        const char* name;
        std::function<void(TreeFixture&)> build;
        bool zero;
    };
    // The flag says whether the trash must come out as exactly zero. A .DS_Store directly in the
    // trash is left out, as it is for the caches, while a file without a matching info entry still
    // counts.
    const std::vector<Case> cases = {
        {"no trash", [](TreeFixture&) {}, true},
        {"empty trash", [](TreeFixture& h) { h.folder(QStringLiteral(".local/share/Trash/files")); }, true},
        {"only its store", [](TreeFixture& h) { h.file(QStringLiteral(".local/share/Trash/.DS_Store"), 4096); }, true},
        {"files without info/", [](TreeFixture& h) { h.file(QStringLiteral(".local/share/Trash/files/x"), 9000); },
            false},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so that the trash of one case is not measured in the next.
        EngineFixture f;
        c.build(f.home);
        Recorder recorder;
        CacheAndDownloadsSearcher searcher(f.environment(), 1);
        searcher.findCacheAndDownloadsWithDelegate(&recorder);
        f.settle(1.0);
        ASSERT_EQ(recorder.results.size(), 1u) << c.name;
        EXPECT_EQ(recorder.results[0].value(DiskUsageResultKeys::kTrashSize).toULongLong() == 0, c.zero) << c.name;
    }
}

TEST(CacheAndDownloadsSearcher, DestroyedSearcherNeverDelivers)
{
    EngineFixture f;
    f.home.file(QStringLiteral("Downloads/a"), 100);
    Recorder recorder;
    {
        // The inner block destroys the searcher after the measuring but before the main queue has
        // run. The recorder lives outside it, so a wrong delivery would be seen and not crash.
        CacheAndDownloadsSearcher searcher(f.environment(), 1);
        searcher.findCacheAndDownloadsWithDelegate(&recorder);
        f.background.advance(0.7); // measured; the delivery waits on the main queue
    }
    f.settle(1.0);
    EXPECT_TRUE(recorder.results.empty());
}

TEST(CacheAndDownloadsSearcher, LinkedCategoryFoldersAreMeasuredThroughTheirLinks)
{
    // ~/.cache on a second folder, ~/Downloads a link that leads nowhere.
    TreeFixture second;
    second.file(QStringLiteral("cache/blob"), 300'000);
    second.file(QStringLiteral("cache/app/inner"), 40'000);
    // A dangling link inside a category is not a folder that failed to be read: the list checked
    // at the end names Downloads alone.
    second.symlink(QStringLiteral("/nonexistent-target"), QStringLiteral("cache/app/dangling"));
    EngineFixture f;
    f.home.symlink(second.path(QStringLiteral("cache")), QStringLiteral(".cache"));
    // Nothing is created at unmounted/Downloads, so the link exists but its target does not.
    f.home.symlink(second.path(QStringLiteral("unmounted/Downloads")), QStringLiteral("Downloads"));

    Recorder recorder;
    CacheAndDownloadsSearcher searcher(f.environment(), 1);
    searcher.findCacheAndDownloadsWithDelegate(&recorder);
    f.settle(1.0);
    ASSERT_EQ(recorder.results.size(), 1u);
    const QVariantMap& r = recorder.results.front();
    using namespace DiskUsageResultKeys;
    EXPECT_EQ(
        r.value(kCachesSize).toULongLong(), TreeFixture::findAllocatedBytes(second.path(QStringLiteral("cache"))));
    // The equality above would also hold if both sides were zero. This bound proves that the blob
    // behind the link was really counted.
    EXPECT_GT(r.value(kCachesSize).toULongLong(), 300'000u);
    // The downloads could not be measured: the total is a lower bound and says which folder.
    EXPECT_EQ(r.value(kDownloadsSize).toULongLong(), 0u);
    EXPECT_FALSE(r.value(kComplete).toBool());
    // The folder is reported by its path in the home, not by the target of the link.
    EXPECT_EQ(r.value(kUnreadableFolders).toStringList(), QStringList{f.home.path(QStringLiteral("Downloads"))});
}

TEST(PathsGenerator, EveryCategoryUsesTheHomeOfTheEnvironment)
{
    TreeFixture home;
    const QByteArray oldHome = qgetenv("HOME"), oldCache = qgetenv("XDG_CACHE_HOME"),
                     oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home.root().toLocal8Bit());
    // With both variables unset, the cache and trash paths have to fall back to folders below
    // HOME.
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QString found = PathsGenerator::findHomeDirectory();
    const PathsGenerator paths(found, true);
    // Both paths are built while the changed environment is still in force; the checks at the end
    // use only the stored strings.
    const QString cache = paths.buildCacheDirectory();
    const QString trash = paths.buildTrashDirectory();
    qputenv("HOME", oldHome);
    for (const auto& [name, value] : {std::pair{"XDG_CACHE_HOME", oldCache}, std::pair{"XDG_DATA_HOME", oldData}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Not the account's home from the password database: the one the XDG folders hang from.
    EXPECT_EQ(found, home.root());
    EXPECT_EQ(cache, home.path(QStringLiteral(".cache")));
    EXPECT_EQ(trash, home.path(QStringLiteral(".local/share/Trash")));
}
