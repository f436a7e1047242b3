/*
 * Writes small zip archives with libzip, unpacks them with ZipArchive::unpack and inspects the
 * result on disk: contents, modes, links and what is left after a refusal. A test describes its
 * archive as a list of ZipEntry, makeArchive turns that into a file, and readAll and modeOf read
 * back what was unpacked. Archive and target lie side by side in a temporary folder, so a listing
 * of that folder also shows any working files left behind. The final test checks the normalising
 * of entry names without touching the disk.
 */
#include "foundation/archives/ZipArchive.h"
#include "platform/core/Bundle.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <sys/stat.h>

using namespace foundation;

namespace {

struct ZipEntry {
    // UntypedFile stores permission bits without a file type, so the unpacker has to treat a type
    // of 0 as a regular file.
    enum Kind { File, Folder, Link, UntypedFile };
    QString name;
    QByteArray content; // file bytes or link target
    unsigned mode = 0644;
    Kind kind = File;
};

// Source buffers must outlive zip_close.
std::vector<std::unique_ptr<QByteArray>>& m_keep()
{
    // Lives until the process ends and is not emptied between archives, so a buffer cannot go away
    // before its archive is closed.
    static std::vector<std::unique_ptr<QByteArray>> buffers;
    return buffers;
}

// Builds an archive with libzip, Unix modes in the external attributes.
QString makeArchive(const QString& path, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the path already exists.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const ZipEntry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t index = -1;
        unsigned type = S_IFREG;
        if (e.kind == ZipEntry::Folder) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
            type = S_IFDIR;
        } else {
            QByteArray* bytes = new QByteArray(e.content);
            // The last argument, 0, leaves the buffer with the caller: libzip neither copies nor
            // frees it, and reads it only when the archive is closed. That is why the bytes go on
            // the heap and then into m_keep.
            zip_source_t* source = zip_source_buffer(archive, bytes->constData(), zip_uint64_t(bytes->size()), 0);
            index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            type = e.kind == ZipEntry::Link ? S_IFLNK : e.kind == ZipEntry::UntypedFile ? 0 : S_IFREG;
            m_keep().push_back(std::unique_ptr<QByteArray>(bytes));
        }
        EXPECT_GE(index, 0) << e.name.toStdString();
        // The Unix mode sits in the upper 16 bits of the external attributes, and ZIP_OPSYS_UNIX
        // tells a reader to look for it there. A regular file with 0755 is 0100755, or 0x81ED, and
        // is stored as 0x81ED0000.
        zip_file_set_external_attributes(
            archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t((type | e.mode) << 16));
    }
    // Entries are only recorded until this call, which writes the file, so a failure to write
    // shows up here.
    EXPECT_EQ(zip_close(archive), 0);
    return path;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

unsigned modeOf(const QString& path)
{
    struct stat st {};
    // lstat reports on a link itself and not on its target. If it fails, the zeroed struct gives
    // mode 0.
    lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

class ZipArchiveTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QStringList siblingsOfTarget() const
    {
        // Hidden entries are listed too, so a leftover working folder with a leading dot would be
        // noticed.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir m_dir;
};

TEST_F(ZipArchiveTest, UnpacksKeepingModesAndLinksInside)
{
    // Tool.app/data has no entry of its own and exists only through the file inside it. The link's
    // content is its relative target, which stays within Tool.app.
    const QString zip = makeArchive(path(QStringLiteral("a.zip")),
        {{QStringLiteral("Tool.app/"), {}, 0750, ZipEntry::Folder},
            {QStringLiteral("Tool.app/run"), "#!/bin/sh\n", 0755}, {QStringLiteral("Tool.app/secret"), "s", 0600},
            {QStringLiteral("Tool.app/data/info.txt"), "hello"},
            {QStringLiteral("Tool.app/current"), "data", 0777, ZipEntry::Link},
            {QStringLiteral("setuid"), "x", 04755}});
    const QString target = path(QStringLiteral("out"));
    const platform::Status status = ZipArchive::unpack(zip, target);
    ASSERT_TRUE(status.ok()) << status.error().toStdString();

    EXPECT_EQ(readAll(target + QStringLiteral("/Tool.app/data/info.txt")), QByteArray("hello"));
    EXPECT_EQ(modeOf(target + QStringLiteral("/Tool.app/run")), 0755u);
    EXPECT_EQ(modeOf(target + QStringLiteral("/Tool.app/secret")), 0600u);
    EXPECT_EQ(modeOf(target + QStringLiteral("/Tool.app")), 0750u);
    EXPECT_EQ(modeOf(target + QStringLiteral("/setuid")), 0755u); // set-id bits are dropped
    // Qt resolves the relative target "data" against the link's own folder, hence the full path
    // here.
    EXPECT_EQ(QFileInfo(target + QStringLiteral("/Tool.app/current")).symLinkTarget(),
        target + QStringLiteral("/Tool.app/data"));
    // Only the archive and the target may remain; a staging folder beside them would appear in
    // this list.
    EXPECT_EQ(siblingsOfTarget(), (QStringList{QStringLiteral("a.zip"), QStringLiteral("out")}));
}

TEST_F(ZipArchiveTest, UntypedEntriesAreFilesAndImpliedFoldersGetTheFolderMode)
{
    // The umask can be read only by setting it, so it is changed and put back at once.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // The link's target contains "..", yet it climbs from Contents only to Tool.app and so stays
    // inside. Links are judged by where they lead, not by the mere presence of "..".
    const QString zip = makeArchive(path(QStringLiteral("plain.zip")),
        {{QStringLiteral("Tool.app/Contents/readme"), "plain", 0644, ZipEntry::UntypedFile},
            {QStringLiteral("Tool.app/Contents/run"), "#!/bin/sh\n", 0755, ZipEntry::UntypedFile},
            {QStringLiteral("Tool.app/chain"), "Contents/../Contents/readme", 0777, ZipEntry::Link}});
    const QString target = path(QStringLiteral("out"));
    const platform::Status status = ZipArchive::unpack(zip, target);
    ASSERT_TRUE(status.ok()) << status.error().toStdString();
    EXPECT_EQ(readAll(target + QStringLiteral("/Tool.app/Contents/readme")), QByteArray("plain"));
    EXPECT_EQ(modeOf(target + QStringLiteral("/Tool.app/Contents/run")), 0755u);
    EXPECT_EQ(readAll(target + QStringLiteral("/Tool.app/chain")), QByteArray("plain"));
    // Folders without an entry start from 0755 and lose the umask bits: still 0755 under 022, but
    // 0700 under 077.
    EXPECT_EQ(modeOf(target + QStringLiteral("/Tool.app")), 0755u & ~unsigned(mask));
    EXPECT_EQ(modeOf(target + QStringLiteral("/Tool.app/Contents")), 0755u & ~unsigned(mask));
}

// Whatever a package stores, nothing it unpacks is writable by group or others, under any umask.
TEST_F(ZipArchiveTest, UnpackedItemsAreNeverWritableByOthers)
{
    const mode_t previous = ::umask(022);
    // The expected mode is stored & 0755 & ~umask. For example, 06777 under umask 0 gives 0755,
    // and 0666 under 077 gives 0644 and then 0600. The rows with umask 0 show that the write bits
    // go even when the umask removes nothing.
    const struct {
        mode_t umask;
        unsigned stored;
        ZipEntry::Kind kind;
        unsigned unpacked;
    } cases[] = {
        {022, 06777, ZipEntry::File, 0755},
        {022, 0666, ZipEntry::File, 0644},
        {022, 0777, ZipEntry::Folder, 0755},
        {0, 06777, ZipEntry::File, 0755},
        {0, 0666, ZipEntry::File, 0644},
        {0, 0777, ZipEntry::Folder, 0755},
        {077, 0666, ZipEntry::File, 0600},
        {077, 0775, ZipEntry::Folder, 0700},
    };
    int n = 0;
    for (const auto& c : cases) {
        ::umask(c.umask);
        const QString name = QStringLiteral("m%1").arg(n);
        // A folder entry is marked by its trailing slash, while the file case gets its parent
        // folder by implication.
        const QString item = c.kind == ZipEntry::Folder ? QStringLiteral("Tool.app/") : QStringLiteral("Tool.app/f");
        const QString zip = makeArchive(path(name + QStringLiteral(".zip")),
            {{item, c.kind == ZipEntry::Folder ? QByteArray() : QByteArray("x"), c.stored, c.kind}});
        const QString target = path(name);
        const platform::Status status = ZipArchive::unpack(zip, target);
        ::umask(previous);
        // The umask is already restored at this point, because it belongs to the whole process and
        // a failed ASSERT leaves the test at once, which would pass the changed mask on to later
        // tests.
        ASSERT_TRUE(status.ok()) << status.error().toStdString();
        const QString unpacked
            = target + (c.kind == ZipEntry::Folder ? QStringLiteral("/Tool.app") : QStringLiteral("/Tool.app/f"));
        EXPECT_EQ(modeOf(unpacked), c.unpacked) << std::oct << "stored " << c.stored << " umask " << c.umask;
        ++n;
    }
    ::umask(previous);
}

TEST_F(ZipArchiveTest, ReplacesItemsOfTheSameNameAndKeepsOthers)
{
    const QString target = path(QStringLiteral("Applications"));
    QDir().mkpath(target + QStringLiteral("/Tool.app"));
    QDir().mkpath(target + QStringLiteral("/Other.app"));
    QFile old(target + QStringLiteral("/Tool.app/old.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QFile keep(target + QStringLiteral("/readme"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("before");
    keep.close();

    const QString zip = makeArchive(path(QStringLiteral("b.zip")),
        {{QStringLiteral("Tool.app/new.txt"), "new"}, {QStringLiteral("readme"), "after"}});
    ASSERT_TRUE(ZipArchive::unpack(zip, target).ok());
    EXPECT_EQ(readAll(target + QStringLiteral("/Tool.app/new.txt")), QByteArray("new"));
    // A top-level item is replaced as a whole, not merged: the archive has nothing named old.txt,
    // so the file disappears with the former Tool.app.
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/Tool.app/old.txt")));
    EXPECT_EQ(readAll(target + QStringLiteral("/readme")), QByteArray("after"));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Other.app")).isDir());
    EXPECT_EQ(siblingsOfTarget(), (QStringList{QStringLiteral("Applications"), QStringLiteral("b.zip")}));
}

TEST_F(ZipArchiveTest, ReplacedLinkIsNeverWrittenThrough)
{
    const QString outside = path(QStringLiteral("outside"));
    QDir().mkpath(outside);
    const QString target = path(QStringLiteral("target"));
    QDir().mkpath(target);
    // Tool.app in the target leads outside. Writing Tool.app/run by plain path would follow the
    // link and create outside/run.
    ASSERT_TRUE(QFile::link(outside, target + QStringLiteral("/Tool.app")));
    const QString zip = makeArchive(path(QStringLiteral("c.zip")), {{QStringLiteral("Tool.app/run"), "x", 0755}});
    ASSERT_TRUE(ZipArchive::unpack(zip, target).ok());
    EXPECT_TRUE(QDir(outside).isEmpty());
    // The link itself gives way to a real folder, and what it pointed to stays as it was.
    EXPECT_FALSE(QFileInfo(target + QStringLiteral("/Tool.app")).isSymLink());
    EXPECT_EQ(readAll(target + QStringLiteral("/Tool.app/run")), QByteArray("x"));
    // A target that is itself a link is refused.
    const QString linked = path(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(outside, linked));
    EXPECT_FALSE(ZipArchive::unpack(zip, linked).ok());
    EXPECT_TRUE(QDir(outside).isEmpty());
}

TEST_F(ZipArchiveTest, RefusesUnsafeEntriesAndLeavesTargetUntouched)
{
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
    };
    // Several links look harmless as text and leave the target only once other links are followed.
    // "here/.." reads as the folder itself, but here is ".", so ".." climbs out. In
    // "s/s/s/../../outside" the three s go nowhere, and the two ".." then climb above the target.
    // "b/../../x" in sub reads as x, but sub/b is sub itself, so the second ".." leaves; b comes
    // later in the archive, so links have to be judged with all entries known.
    const std::vector<Case> cases = {
        {"absolute name", {{QStringLiteral("ok.txt"), "1"}, {QStringLiteral("/tmp/evil"), "x"}}},
        {"climbing name", {{QStringLiteral("ok.txt"), "1"}, {QStringLiteral("../evil"), "x"}}},
        {"climbing after normalising", {{QStringLiteral("a/b/../../../evil"), "x"}}},
        {"absolute link", {{QStringLiteral("ok.txt"), "1"}, {QStringLiteral("etc"), "/etc", 0777, ZipEntry::Link}}},
        {"link leaving the folder", {{QStringLiteral("sub/up"), "../../..", 0777, ZipEntry::Link}}},
        {"link leaving through another link",
            {{QStringLiteral("here"), ".", 0777, ZipEntry::Link},
                {QStringLiteral("out"), "here/..", 0777, ZipEntry::Link}}},
        {"dangling link leaving through a chain",
            {{QStringLiteral("s"), ".", 0777, ZipEntry::Link},
                {QStringLiteral("t"), "s/s/s/../../outside", 0777, ZipEntry::Link}}},
        {"link leaving through a link made after it",
            {{QStringLiteral("sub/a"), "b/../../x", 0777, ZipEntry::Link},
                {QStringLiteral("sub/b"), ".", 0777, ZipEntry::Link}}},
        {"link loop",
            {{QStringLiteral("a"), "b", 0777, ZipEntry::Link}, {QStringLiteral("b"), "a", 0777, ZipEntry::Link}}},
        {"link then a file through it",
            {{QStringLiteral("dir"), "/tmp", 0777, ZipEntry::Link}, {QStringLiteral("dir/evil"), "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        QDir().mkpath(target);
        // Some archives begin with a valid ok.txt. An unpacker that wrote entries as it met them
        // would overwrite this file before reaching the bad one.
        QFile existing(target + QStringLiteral("/ok.txt"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("original");
        existing.close();

        const QString zip = makeArchive(dir.filePath(QStringLiteral("bad.zip")), c.entries);
        const platform::Status status = ZipArchive::unpack(zip, target);
        EXPECT_FALSE(status.ok());
        EXPECT_FALSE(status.error().isEmpty());
        EXPECT_EQ(readAll(target + QStringLiteral("/ok.txt")), QByteArray("original"));
        // QDir::System makes the listing include broken links, which Qt otherwise leaves out, so a
        // dangling link created by a refused archive would be seen.
        EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("ok.txt")});
        // The name "../evil" would land here, beside the target, as would an abandoned staging
        // folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{QStringLiteral("bad.zip"), QStringLiteral("target")}));
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/evil")));
    }
}

TEST_F(ZipArchiveTest, FailsOnMissingOrDamagedArchive)
{
    EXPECT_FALSE(ZipArchive::unpack(path(QStringLiteral("none.zip")), path(QStringLiteral("out"))).ok());
    QFile junk(path(QStringLiteral("junk.zip")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Starts with the signature of a local file header but has no central directory, so a check of
    // the first bytes alone would take it for an archive.
    junk.write("PK\x03\x04 this is not really a zip archive");
    junk.close();
    EXPECT_FALSE(ZipArchive::unpack(path(QStringLiteral("junk.zip")), path(QStringLiteral("out"))).ok());
    // Neither failure may leave even an empty target folder behind.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out"))));
}

// A bundle without the zip module: an unpack fails and says why, the destination untouched.
TEST_F(ZipArchiveTest, WithoutTheZipModuleAnUnpackFailsAndSaysWhy)
{
    QTemporaryDir bundle;
    ASSERT_TRUE(QDir(bundle.path()).mkpath(QStringLiteral("Contents/MacOS")));
    const QString previous = platform::Bundle::mainBundleOverride();
    // The override is global to the process, so the earlier value is saved first and put back
    // right after the unpack, before any check.
    platform::Bundle::setMainBundleOverride(bundle.path());
    // The archive does not exist either, yet the error has to name the absent component and not
    // the absent file.
    const platform::Status status = ZipArchive::unpack(path(QStringLiteral("none.zip")), path(QStringLiteral("out")));
    platform::Bundle::setMainBundleOverride(previous);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.error().contains(QStringLiteral("the zip component is not installed"))) << qPrintable(status.error());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out"))));
}

TEST(ZipEntryPathTest, Normalises)
{
    EXPECT_EQ(
        ZipArchive::normalizedEntryPath(QStringLiteral("a/./b//c")), std::optional<QString>(QStringLiteral("a/b/c")));
    // A ".." cancels the part before it, so this name stays inside and is accepted.
    EXPECT_EQ(ZipArchive::normalizedEntryPath(QStringLiteral("a/../b")), std::optional<QString>(QStringLiteral("b")));
    EXPECT_EQ(ZipArchive::normalizedEntryPath(QStringLiteral("dir/")), std::optional<QString>(QStringLiteral("dir")));
    // With nothing left to cancel, ".." would climb out. The result is nullopt, not a name with
    // the ".." cut off, so the caller can refuse the entry.
    EXPECT_EQ(ZipArchive::normalizedEntryPath(QStringLiteral("../a")), std::nullopt);
    EXPECT_EQ(ZipArchive::normalizedEntryPath(QStringLiteral("/a")), std::nullopt);
}

} // namespace
