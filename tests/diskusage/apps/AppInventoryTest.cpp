#include "tests/diskusage/TreeFixture.h"

#include "diskusage/apps/AppInventory.h"
#include "diskusage/apps/DpkgDatabase.h"
#include "diskusage/walk/SizeCalculation.h"
#include "platform/core/dispatch/ManualExecutor.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void write(const TreeFixture& t, const QString& relative, const QByteArray& text)
{
    t.file(relative, 0);
    QFile f(t.path(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

std::uint64_t allocated(const TreeFixture& t, const QString& relative)
{
    struct stat st;
    ::lstat(QFile::encodeName(t.path(relative)).constData(), &st);
    return std::uint64_t(st.st_blocks) * 512;
}

struct InventoryFixture {
    TreeFixture t;
    platform::dispatch::ManualExecutor helpers;
    SizeCalculation sizes;
    InventoryRoots roots;

    InventoryFixture()
    {
        sizes.setQueue(&helpers);
        sizes.setHelperThreads(0);
        sizes.setBackgroundPriority(false);
        roots.dpkgStatus = t.path(QStringLiteral("dpkg/status"));
        roots.dpkgInfo = t.path(QStringLiteral("dpkg/info"));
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

const char* kStatus = R"(Package: gimp
Status: install ok installed
Priority: optional
Architecture: amd64
Installed-Size: 20480
Description: image editor
 with a long description line

Package: bash
Status: install ok installed
Priority: required
Essential: yes
Installed-Size: 7000

Package: nano
Status: install ok installed
Priority: important
Installed-Size: 900

Package: libfoo1
Status: install ok installed
Priority: optional
Installed-Size: 500

Package: autotool
Status: install ok installed
Priority: optional
Architecture: all
Installed-Size: 3000

Package: removed-app
Status: deinstall ok config-files
Priority: optional
Installed-Size: 3000

Package: tiny
Status: install ok installed
Priority: optional
Architecture: amd64
Installed-Size: 1
)";

} // namespace

TEST(AppInventory, PackagesInstalledByHandWithADesktopEntry)
{
    InventoryFixture f;
    write(f.t, QStringLiteral("dpkg/status"), kStatus);
    write(f.t, QStringLiteral("apt/extended_states"), "Package: autotool\nArchitecture: amd64\nAuto-Installed: 1\n");
    const QString apps = f.roots.desktopEntries;
    const QByteArray entries = apps.toUtf8();
    write(f.t, QStringLiteral("dpkg/info/gimp:amd64.list"), "/usr\n" + entries + "/gimp.desktop\n/usr/bin/gimp\n");
    write(f.t, QStringLiteral("dpkg/info/bash.list"), entries + "/bash.desktop\n");
    write(f.t, QStringLiteral("dpkg/info/nano.list"), entries + "/nano.desktop\n");
    write(f.t, QStringLiteral("dpkg/info/libfoo1.list"), "/usr/lib/libfoo.so.1\n");
    write(f.t, QStringLiteral("dpkg/info/autotool.list"), entries + "/autotool.desktop\n");
    write(f.t, QStringLiteral("dpkg/info/removed-app.list"), entries + "/removed.desktop\n");
    // Installed-Size of 1 KiB is not believed: the package's own files are measured.
    f.t.file(QStringLiteral("tiny-files/bin"), 40'000);
    write(f.t, QStringLiteral("dpkg/info/tiny:amd64.list"),
        entries + "/tiny.desktop\n" + f.t.path(QStringLiteral("tiny-files/bin")).toUtf8() + "\n");

    const QList<InstalledApp> found = f.inventory().packages();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].name, QStringLiteral("gimp"));
    EXPECT_EQ(found[0].path, apps + QStringLiteral("/gimp.desktop"));
    EXPECT_EQ(found[0].size, 20480u * 1024);
    EXPECT_EQ(found[1].name, QStringLiteral("tiny"));
    EXPECT_EQ(found[1].size, allocated(f.t, QStringLiteral("tiny-files/bin")));
}

TEST(AppInventory, DamagedStatusFileIsSkippedStanzaByStanza)
{
    InventoryFixture f;
    write(f.t, QStringLiteral("dpkg/status"),
        QByteArray(" orphan continuation\nnot a field line\n\n")
            + "Package: ../../etc\nStatus: install ok installed\n\n"
            + "Package: good\nStatus: install ok installed\nPriority: optional\nInstalled-Size: nonsense\n\n"
            + QByteArray("\xff\xfe\x00garbage", 10));
    write(f.t, QStringLiteral("dpkg/info/good.list"), f.roots.desktopEntries.toUtf8() + "/good.desktop\n");
    int damaged = 0;
    const auto packages = DpkgDatabase::readStatus(f.roots.dpkgStatus, &damaged);
    EXPECT_EQ(damaged, 3);
    ASSERT_EQ(packages.size(), 1);
    EXPECT_FALSE(packages[0].installedSizeKiB);
    const auto found = f.inventory().packages();
    ASSERT_EQ(found.size(), 1); // no size given: its (missing) files measure 0
    EXPECT_EQ(found[0].size, 0u);
    EXPECT_TRUE(InventoryFixture().inventory().packages().isEmpty()); // no status file at all
}

TEST(AppInventory, FlatpakAppsCountHardLinkedFilesOnceAndRuntimesNotAtAll)
{
    InventoryFixture f;
    f.t.file(QStringLiteral("flatpak-system/app/org.example.Editor/x86_64/stable/active/files/bin/editor"), 300'000);
    for (int i = 0; i < 4; ++i) {
        f.t.hardLink(QStringLiteral("flatpak-system/app/org.example.Editor/x86_64/stable/active/files/bin/editor"),
            QStringLiteral("flatpak-system/app/org.example.Editor/x86_64/stable/deploy%1/editor").arg(i));
    }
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
    f.t.file(QStringLiteral("snapd/snaps/firefox_4000.snap"), 60'000);
    f.t.file(QStringLiteral("snapd/snaps/core22_1000.snap"), 60'000); // no mount: known by name
    f.t.file(QStringLiteral("snapd/snaps/mybase_12.snap"), 60'000);
    write(f.t, QStringLiteral("snap/mybase/current/meta/snap.yaml"), "name: mybase\ntype: base\n");
    write(f.t, QStringLiteral("snap/firefox/current/meta/snap.yaml"), "name: firefox\nversion: 1\n");
    f.t.file(QStringLiteral("snapd/snaps/partial"), 10);

    f.t.file(QStringLiteral("home/Applications/Tool.AppImage"), 70'000);
    f.t.file(QStringLiteral("home/.local/bin/other.appimage"), 30'000);
    f.t.file(QStringLiteral("home/.local/bin/script.sh"), 30'000);
    f.t.symlink(
        f.t.path(QStringLiteral("home/Applications/Tool.AppImage")), QStringLiteral("home/.local/bin/Link.AppImage"));
    f.t.folder(QStringLiteral("home/Applications/Folder.AppImage"));

    const auto snaps = f.inventory().snaps();
    ASSERT_EQ(snaps.size(), 1);
    EXPECT_EQ(snaps[0].name, QStringLiteral("firefox"));
    EXPECT_EQ(snaps[0].size, allocated(f.t, QStringLiteral("snapd/snaps/firefox_4000.snap")));

    const auto images = f.inventory().appImages();
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0].name, QStringLiteral("Tool.AppImage"));
    EXPECT_EQ(images[1].name, QStringLiteral("other.appimage"));
    EXPECT_EQ(f.inventory().applications().size(), 3);
}
