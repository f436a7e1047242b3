/*
 * Checks which installed applications are found and what size each is given, for Debian packages,
 * Flatpaks, snaps and AppImages. Each inventory test lays out a small imitation of the system
 * folders in a temporary tree, points the inventory's roots at it and compares the result with the
 * blocks allocated on disk. The parsers for dpkg and apt output are fed text directly, so they
 * need neither tool. Tests that go through the real tools skip themselves when one is absent.
 */
#include "tests/diskusage/TreeFixture.h"

#include "diskusage/apps/AppInventory.h"
#include "diskusage/apps/DpkgDatabase.h"
#include "diskusage/walk/SizeCalculation.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace diskusage;

namespace {

// t.file() comes first because it creates the parent folders, which QFile does not. A failed
// ASSERT leaves only this helper; the calling test goes on.
void write(const TreeFixture& t, const QString& relative, const QByteArray& text)
{
    t.file(relative, 0);
    QFile f(t.path(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Expected sizes are taken from the file system instead of being written as numbers, because a
// 40,000-byte file occupies whole blocks and their size depends on the disk. lstat measures a link
// itself, not its target.
std::uint64_t allocated(const TreeFixture& t, const QString& relative)
{
    struct stat st;
    ::lstat(QFile::encodeName(t.path(relative)).constData(), &st);
    return std::uint64_t(st.st_blocks) * 512;
}

// Every root lies below t, so applications installed on the machine running the tests cannot show
// up. The constructor only names the folders. A test creates those it needs, and the rest stay
// absent, which the inventory has to accept.
struct InventoryFixture {
    TreeFixture t;
    // Declared before sizes, which is given its address, so it is destroyed after sizes.
    platform::dispatch::ManualExecutor helpers;
    SizeCalculation sizes;
    InventoryRoots roots;

    InventoryFixture()
    {
        // No test here steps this executor and there are no helper threads, so a size has to be
        // complete without either by the time the inventory returns.
        sizes.setQueue(&helpers);
        sizes.setHelperThreads(0);
        sizes.setBackgroundPriority(false);
        roots.dpkgAdminDir = t.path(QStringLiteral("dpkg"));
        roots.aptExtendedStates = t.path(QStringLiteral("apt/extended_states"));
        roots.desktopEntries = t.path(QStringLiteral("usr/share/applications"));
        roots.flatpakInstallations = {t.path(QStringLiteral("flatpak-system")), t.path(QStringLiteral("flatpak-user"))};
        roots.snaps = t.path(QStringLiteral("snapd/snaps"));
        roots.snapMounts = t.path(QStringLiteral("snap"));
        roots.appImageFolders
            = {t.path(QStringLiteral("home/Applications")), t.path(QStringLiteral("home/.local/bin"))};
    }
    AppInventory inventory() const { return AppInventory(roots, sizes); }
};

// A database as dpkg writes it, read by the real dpkg-query and apt-mark through --admindir and
// apt's options.
const char* kStatus = R"(Package: gimp
Status: install ok installed
Priority: optional
Maintainer: M <m@example.org>
Architecture: amd64
Version: 2.10
Installed-Size: 20480
Description: image editor
 with a long description line

Package: bash
Essential: yes
Status: install ok installed
Priority: required
Maintainer: M <m@example.org>
Architecture: amd64
Version: 5.2
Installed-Size: 7000
Description: shell

Package: nano
Status: install ok installed
Priority: important
Maintainer: M <m@example.org>
Architecture: amd64
Version: 7.2
Installed-Size: 900
Description: editor

Package: libfoo1
Status: install ok installed
Priority: optional
Maintainer: M <m@example.org>
Architecture: amd64
Version: 1
Installed-Size: 500
Description: library

Package: autotool
Status: install ok installed
Priority: optional
Maintainer: M <m@example.org>
Architecture: all
Version: 1
Installed-Size: 3000
Description: pulled in

Package: removed-app
Status: deinstall ok config-files
Priority: optional
Maintainer: M <m@example.org>
Architecture: amd64
Version: 1
Installed-Size: 3000
Description: removed

Package: tiny
Status: install ok installed
Priority: optional
Maintainer: M <m@example.org>
Architecture: amd64
Version: 1
Installed-Size: 1
Description: small
)";

// Both tools are needed: dpkg-query reads the packages and apt-mark tells which were pulled in
// automatically.
bool haveDpkg()
{
    return !QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("apt-mark")).isEmpty();
}

} // namespace

// Of the seven packages in kStatus only gimp and tiny may remain. bash is essential and required,
// nano has priority important, libfoo1 owns no desktop entry, autotool is marked as automatically
// installed, and removed-app has only its configuration files left.
TEST(AppInventory, PackagesInstalledByHandWithADesktopEntry)
{
    if (!haveDpkg())
        GTEST_SKIP() << "no dpkg-query or apt-mark here";
    InventoryFixture f;
    write(f.t, QStringLiteral("dpkg/status"), kStatus);
    // This mark is all that sets autotool apart from gimp: both are optional, installed and own a
    // desktop entry.
    write(f.t, QStringLiteral("apt/extended_states"), "Package: autotool\nArchitecture: amd64\nAuto-Installed: 1\n");
    const QString apps = f.roots.desktopEntries;
    // The lists must name full paths below the temporary desktop folder, because a plain
    // /usr/share/applications would lie outside the roots.
    const QByteArray entries = apps.toUtf8();
    // The second entry sits in a subfolder, and the path expected below is the one directly in the
    // desktop folder.
    write(f.t, QStringLiteral("dpkg/info/gimp.list"),
        "/usr\n" + entries + "/gimp.desktop\n" + entries + "/screenshot/gimp-extra.desktop\n/usr/bin/gimp\n");
    write(f.t, QStringLiteral("dpkg/info/bash.list"), entries + "/bash.desktop\n");
    write(f.t, QStringLiteral("dpkg/info/nano.list"), entries + "/nano.desktop\n");
    write(f.t, QStringLiteral("dpkg/info/libfoo1.list"), "/usr/lib/libfoo.so.1\n");
    write(f.t, QStringLiteral("dpkg/info/autotool.list"), entries + "/autotool.desktop\n");
    write(f.t, QStringLiteral("dpkg/info/removed-app.list"), entries + "/removed.desktop\n");
    // Installed-Size of 1 KiB is not believed: the package's own files are measured.
    f.t.file(QStringLiteral("tiny-files/bin"), 40'000);
    // tiny.desktop is listed but never created, so the measured size comes from the one file that
    // exists.
    write(f.t, QStringLiteral("dpkg/info/tiny.list"),
        entries + "/tiny.desktop\n" + f.t.path(QStringLiteral("tiny-files/bin")).toUtf8() + "\n");

    const QList<InstalledApp> found = f.inventory().packages();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].name, QStringLiteral("gimp"));
    EXPECT_EQ(found[0].path, apps + QStringLiteral("/gimp.desktop"));
    // Installed-Size counts KiB, so 20480 becomes 20,971,520 bytes. The files listed for gimp do
    // not exist here, so this number can only come from the database.
    EXPECT_EQ(found[0].size, 20480u * 1024);
    EXPECT_EQ(found[1].name, QStringLiteral("tiny"));
    EXPECT_EQ(found[1].size, allocated(f.t, QStringLiteral("tiny-files/bin")));
}

TEST(AppInventory, NoDatabaseOrADamagedOneGivesNoPackages)
{
    if (!haveDpkg())
        GTEST_SKIP() << "no dpkg-query or apt-mark here";
    EXPECT_TRUE(InventoryFixture().inventory().packages().isEmpty()); // no database at all
    InventoryFixture f;
    // The explicit length of 10 keeps the zero byte and the text after it, where a plain C string
    // would end at the zero.
    write(f.t, QStringLiteral("dpkg/status"),
        QByteArray(" orphan continuation\nnot a field line\n\n") + QByteArray("\xff\xfe\x00garbage", 10));
    // A file list with a desktop entry is not enough: without a readable status record there is no
    // package.
    write(f.t, QStringLiteral("dpkg/info/good.list"), f.roots.desktopEntries.toUtf8() + "/good.desktop\n");
    EXPECT_TRUE(f.inventory().packages().isEmpty());
}

// dpkg-query's and apt-mark's answers, read line by line; what cannot be understood is skipped.
TEST(DpkgDatabase, AnswersAreReadAndDamagedLinesSkipped)
{
    int damaged = 0;
    const auto packages = DpkgDatabase::parsePackages("gimp\tamd64\toptional\tno\tinstalled\t20480\n"
                                                      "libc6:i386\ti386\trequired\tyes\tinstalled\t12000\n"
                                                      "old\tamd64\toptional\t\tconfig-files\t\n"
                                                      "too\tfew\tfields\n"
                                                      "../../etc\tamd64\toptional\tno\tinstalled\t1\n"
                                                      "\tamd64\toptional\tno\tinstalled\t1\n",
        &damaged);
    // The three damaged lines are the one with three fields instead of six, the name containing
    // slashes and the empty name. The line for "old" is kept although two of its fields are empty.
    EXPECT_EQ(damaged, 3);
    ASSERT_EQ(packages.size(), 3);
    EXPECT_EQ(packages[0].name, QStringLiteral("gimp"));
    EXPECT_TRUE(packages[0].installed);
    EXPECT_EQ(packages[0].installedSizeKiB, 20480u);
    EXPECT_TRUE(packages[1].essential);
    EXPECT_EQ(packages[1].architecture, QStringLiteral("i386"));
    EXPECT_FALSE(packages[2].installed);
    // An empty size field gives no value, which differs from a size of 0.
    EXPECT_FALSE(packages[2].installedSizeKiB);

    const auto owned = DpkgDatabase::parseSearch("gimp: /usr/share/applications/gimp.desktop\n"
                                                 "diversion by dash from: /bin/sh\n"
                                                 "a:amd64, a:i386: /usr/share/applications/a.desktop\n"
                                                 "dpkg-query: no path found matching pattern x\n");
    EXPECT_EQ(owned.value(QStringLiteral("gimp")), QStringList{QStringLiteral("/usr/share/applications/gimp.desktop")});
    EXPECT_EQ(owned.value(QStringLiteral("a:i386")), QStringList{QStringLiteral("/usr/share/applications/a.desktop")});
    // The line for a.desktop names two owners and counts for both, so the keys are gimp, a:amd64
    // and a:i386. The diversion and the error message add none.
    EXPECT_EQ(owned.size(), 3);

    // Diversion notes are mixed in with the paths and must not be taken for files, nor may the
    // empty line.
    EXPECT_EQ(DpkgDatabase::parseFileList("/.\n/usr/bin/x\ndiverted by y to: /usr/bin/x.real\n\n"),
        (QStringList{QStringLiteral("/."), QStringLiteral("/usr/bin/x")}));

    // A mark without an architecture also covers the name with amd64 added, but a mark for i386
    // does not cover the bare name.
    const QSet<QString> marks = DpkgDatabase::parseNames("libfoo\nbar:i386\n\n");
    EXPECT_TRUE(DpkgDatabase::isAutoInstalled(marks, QStringLiteral("libfoo")));
    EXPECT_TRUE(DpkgDatabase::isAutoInstalled(marks, QStringLiteral("libfoo:amd64")));
    EXPECT_TRUE(DpkgDatabase::isAutoInstalled(marks, QStringLiteral("bar:i386")));
    EXPECT_FALSE(DpkgDatabase::isAutoInstalled(marks, QStringLiteral("bar")));
}

TEST(AppInventory, FlatpakAppsCountHardLinkedFilesOnceAndRuntimesNotAtAll)
{
    InventoryFixture f;
    f.t.file(QStringLiteral("flatpak-system/app/org.example.Editor/x86_64/stable/active/files/bin/editor"), 300'000);
    // Together with the original this makes five names for one inode. Adding up the names would
    // report five times the space really used.
    for (int i = 0; i < 4; ++i) {
        f.t.hardLink(QStringLiteral("flatpak-system/app/org.example.Editor/x86_64/stable/active/files/bin/editor"),
            QStringLiteral("flatpak-system/app/org.example.Editor/x86_64/stable/deploy%1/editor").arg(i));
    }
    // Larger than both apps, and it must appear neither as an entry of its own nor in an app's
    // size.
    f.t.file(QStringLiteral("flatpak-system/runtime/org.example.Platform/files/lib.so"), 900'000);
    f.t.file(QStringLiteral("flatpak-user/app/org.example.Game/current/files/game"), 50'000);

    const auto found = f.inventory().flatpaks();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].name, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(found[0].size,
        allocated(f.t, QStringLiteral("flatpak-system/app/org.example.Editor/x86_64/stable/active/files/bin/editor")));
    EXPECT_EQ(found[1].name, QStringLiteral("org.example.Game"));
}

TEST(AppInventory, SnapsWithoutSystemSnapsAndAppImagesInTheUserFolders)
{
    InventoryFixture f;
    // The name expected below is the part before the underscore; 4000 is the revision.
    f.t.file(QStringLiteral("snapd/snaps/firefox_4000.snap"), 60'000);
    f.t.file(QStringLiteral("snapd/snaps/core22_1000.snap"), 60'000); // no mount: known by name
    // Nothing in this file name gives it away as a base. Only the "type: base" line in the mounted
    // snap.yaml does, whereas firefox has no type line and counts as an application.
    f.t.file(QStringLiteral("snapd/snaps/mybase_12.snap"), 60'000);
    write(f.t, QStringLiteral("snap/mybase/current/meta/snap.yaml"), "name: mybase\ntype: base\n");
    write(f.t, QStringLiteral("snap/firefox/current/meta/snap.yaml"), "name: firefox\nversion: 1\n");
    // Has neither a revision nor the .snap ending, so it is no finished snap.
    f.t.file(QStringLiteral("snapd/snaps/partial"), 10);

    f.t.file(QStringLiteral("home/Applications/Tool.AppImage"), 70'000);
    f.t.file(QStringLiteral("home/.local/bin/other.appimage"), 30'000);
    f.t.file(QStringLiteral("home/.local/bin/script.sh"), 30'000);
    // Following this link would list Tool.AppImage a second time.
    f.t.symlink(
        f.t.path(QStringLiteral("home/Applications/Tool.AppImage")), QStringLiteral("home/.local/bin/Link.AppImage"));
    // The ending alone does not make an AppImage: a folder is passed over. For plain files it
    // matches in either case, as other.appimage shows.
    f.t.folder(QStringLiteral("home/Applications/Folder.AppImage"));

    const auto snaps = f.inventory().snaps();
    ASSERT_EQ(snaps.size(), 1);
    EXPECT_EQ(snaps[0].name, QStringLiteral("firefox"));
    EXPECT_EQ(snaps[0].size, allocated(f.t, QStringLiteral("snapd/snaps/firefox_4000.snap")));

    const auto images = f.inventory().appImages();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0].name, QStringLiteral("Tool.AppImage"));
    EXPECT_EQ(images[1].name, QStringLiteral("other.appimage"));
    // One snap and two AppImages. The dpkg and Flatpak folders do not exist in this tree and add
    // nothing.
    EXPECT_EQ(f.inventory().applications().size(), 3);
}
