/*
 * Checks CopyApplicationsTask, which unpacks application archives from a source folder into a
 * support folder and later finds the unpacked bundles by the identifier in their Info.plist. The
 * helpers write real zip archives with libzip, including links and names that lead outside, and
 * UnpackFixture gives each test a fresh tree with both paths. A test fills the source folder, runs
 * copyApplicationsNow, then looks at the returned names and at what lies in the destination.
 * Refused archives must leave nothing there.
 */
#include "tests/diskusage/TreeFixture.h"

#include "diskusage/handoff/CopyApplicationsTask.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <zip.h>

#include <memory>
#include <sys/stat.h>

namespace {

// For a link, content holds the target of the link; for a folder it is not used.
struct Entry {
    QString name;
    QByteArray content;
    bool link = false;
    bool folder = false;
};

// The identifier goes in without XML escaping, so it must not contain characters such as & or <.
QByteArray infoPlist(const QString& identifier)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>"
        + identifier.toUtf8() + "</string></dict></plist>\n";
}

// Returns void because the ASSERT macros need that. A failed ASSERT leaves this function but not
// the calling test.
void makeZip(const QString& path, const std::vector<Entry>& entries)
{
    static std::vector<std::unique_ptr<QByteArray>> keep; // buffers must outlive zip_close
    int error = 0;
    // The two flags create a missing file and empty an existing one, so old entries cannot remain.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const Entry& e : entries) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t index;
        unsigned type = S_IFREG | 0644;
        if (e.folder) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
            type = S_IFDIR | 0755;
        } else {
            // libzip reads the buffer when the archive is closed, not when the source is made, and
            // the final 0 below tells it not to free the memory. The pointer keeps each array in
            // place while the vector grows.
            keep.push_back(std::make_unique<QByteArray>(e.content));
            zip_source_t* source
                = zip_source_buffer(archive, keep.back()->constData(), zip_uint64_t(keep.back()->size()), 0);
            index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
            if (e.link)
                type = S_IFLNK | 0777;
        }
        ASSERT_GE(index, 0);
        // The Unix mode sits in the upper 16 bits of the attributes: a link, S_IFLNK | 0777, is
        // 0xA1FF and is stored as 0xA1FF0000. Without its type bits a link would read back as a
        // plain file holding the target's name.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(type) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Contents and Contents/MacOS have no entries of their own, so the unpacking has to create missing
// parent folders.
std::vector<Entry> appEntries(const QString& app, const QString& identifier)
{
    return {{app + QStringLiteral(".app/"), {}, false, true},
        {app + QStringLiteral(".app/Contents/Info.plist"), infoPlist(identifier)},
        {app + QStringLiteral(".app/Contents/MacOS/run"), "#!/bin/sh\n"}};
}

struct UnpackFixture {
    TreeFixture t;
    // Must stay below t, whose path() it uses: members are initialised in the order of
    // declaration. The constructor makes the source folder alone; the support folder is left to
    // the task.
    CopyApplicationsTask task{
        {t.path(QStringLiteral("Resources/Applications")), t.path(QStringLiteral("Support/Applications"))}};
    UnpackFixture() { t.folder(QStringLiteral("Resources/Applications")); }
    QString source(const QString& name) const { return t.path(QStringLiteral("Resources/Applications/") + name); }
    // Hidden and system entries are included, so a leftover temporary folder with a leading dot or
    // a dangling link would show up. A folder that does not exist gives an empty list.
    QStringList destinationEntries() const
    {
        return QDir(t.path(QStringLiteral("Support/Applications")))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

TEST(CopyApplicationsTask, UnpacksMissingApplicationsAndFindsThemByIdentifier)
{
    UnpackFixture f;
    makeZip(f.source(QStringLiteral("First.zip")),
        appEntries(QStringLiteral("First"), QStringLiteral("org.example.first")));
    makeZip(f.source(QStringLiteral("Second.zip")),
        appEntries(QStringLiteral("Second"), QStringLiteral("org.example.second")));
    // A file that is not an archive has to be passed over.
    f.t.file(QStringLiteral("Resources/Applications/notes.txt"), 10);

    QStringList unpacked = f.task.copyApplicationsNow();
    unpacked.sort();
    EXPECT_EQ(unpacked, (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    EXPECT_EQ(f.destinationEntries(), (QStringList{QStringLiteral("First.app"), QStringLiteral("Second.app")}));

    QString selected;
    // The first id matches nothing, so the search goes on to the second; selected tells which one
    // was found.
    const auto path = f.task.findAppPathForBundleIDs(
        {QStringLiteral("org.example.none"), QStringLiteral("org.example.second")}, &selected);
    EXPECT_EQ(path, f.t.path(QStringLiteral("Support/Applications/Second.app")));
    EXPECT_EQ(selected, QStringLiteral("org.example.second"));
    EXPECT_FALSE(f.task.findAppPathForBundleIDs({QStringLiteral("org.example.none")}));

    // Present copies are left alone.
    EXPECT_TRUE(f.task.copyApplicationsNow().isEmpty());
}

TEST(CopyApplicationsTask, RefusesArchivesThatReachOutsideOrHoldAnythingElse)
{
    struct Case {
        const char* name;
        std::vector<Entry> entries;
    };
    // This set of entries is acceptable by itself, so in the cases built with it the one added
    // entry is the reason for the refusal.
    auto good = appEntries(QStringLiteral("App"), QStringLiteral("org.example.app"));
    auto with = [&](Entry extra) {
        auto e = good;
        // Seen from the destination, "App.app/../../evil" ends in Support, one level above the
        // folder being filled. The link's four steps up from Contents end at the root of the test
        // tree.
        e.push_back(std::move(extra));
        return e;
    };
    const std::vector<Case> cases = {
        {"climbs out", with({QStringLiteral("App.app/../../evil"), "x"})},
        {"absolute name", with({QStringLiteral("/tmp/virelle-evil"), "x"})},
        {"link leading out", with({QStringLiteral("App.app/Contents/out"), "../../../../etc", true})},
        {"second top-level item", with({QStringLiteral("Other.app/file"), "x"})},
        {"loose file beside it", with({QStringLiteral("README"), "x"})},
        {"wrong name", appEntries(QStringLiteral("Renamed"), QStringLiteral("org.example.app"))},
        {"top-level link", {{QStringLiteral("App.app"), "/usr", true}}},
        {"empty archive", {}},
    };
    for (const Case& c : cases) {
        UnpackFixture f;
        const QString zip = f.source(QStringLiteral("App.zip"));
        // libzip leaves no file behind when it closes an archive without entries, so this case
        // writes a file by hand that cannot be read as a zip.
        if (c.entries.empty()) {
            QFile empty(zip);
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
            empty.write("not a zip");
        } else {
            makeZip(zip, c.entries);
        }
        EXPECT_TRUE(f.task.copyApplicationsNow().isEmpty()) << c.name;
        // Nothing is left behind: no half-unpacked folder blocks a later, good archive.
        EXPECT_TRUE(f.destinationEntries().isEmpty())
            << c.name << ": " << f.destinationEntries().join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/virelle-evil"))) << c.name;
    }
}

TEST(CopyApplicationsTask, BrokenLeftoverIsReplacedAndOddPathsPassUnchanged)
{
    UnpackFixture f;
    // A folder with the right name does not count as present when it holds no identifier,
    // otherwise it would block the archive for good.
    f.t.folder(QStringLiteral("Support/Applications/App.app")); // empty: no identifier
    makeZip(f.source(QStringLiteral("App.zip")), appEntries(QStringLiteral("App"), QStringLiteral("org.example.app")));
    EXPECT_EQ(f.task.copyApplicationsNow(), QStringList{QStringLiteral("App")});
    EXPECT_TRUE(f.task.findAppPathForBundleIDs({QStringLiteral("org.example.app")}));
    EXPECT_EQ(f.destinationEntries(), QStringList{QStringLiteral("App.app")});

    // Quotes, a dollar sign and a backslash would change if the path passed through a shell; the
    // name must come out exactly as it went in.
    const QString odd = QStringLiteral("My \"odd\" $HOME \\ app");
    UnpackFixture g;
    makeZip(g.source(odd + QStringLiteral(".zip")), appEntries(odd, QStringLiteral("org.example.odd")));
    EXPECT_EQ(g.task.copyApplicationsNow(), QStringList{odd});
    EXPECT_TRUE(QFile::exists(
        g.t.path(QStringLiteral("Support/Applications/") + odd + QStringLiteral(".app/Contents/Info.plist"))));
}

TEST(CopyApplicationsTask, NothingHappensWithoutASourceOrSupportFolder)
{
    TreeFixture t;
    CopyApplicationsTask noSource({t.path(QStringLiteral("missing")), t.path(QStringLiteral("dest"))});
    EXPECT_TRUE(noSource.copyApplicationsNow().isEmpty());
    t.file(QStringLiteral("src/A.zip"), 10);
    CopyApplicationsTask noDestination({t.path(QStringLiteral("src")), QString()});
    EXPECT_TRUE(noDestination.copyApplicationsNow().isEmpty());
    EXPECT_FALSE(noDestination.findAppPathForBundleIDs({QStringLiteral("x")}));
    // Without a source the task stops before it creates the destination folder.
    EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("dest"))));
}
