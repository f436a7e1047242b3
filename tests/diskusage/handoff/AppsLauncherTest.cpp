/*
 * Checks how a disk-usage category is handed over to another application and what is offered for
 * it beforehand. AppsLauncher takes a type number, finds its ids through a SiblingRegistry and
 * asks the SiblingDesktop and the unpacked applications what is there: a running one is activated,
 * an installed or unpacked one is launched, and failing that a configured product page is opened.
 * DiskUsageSectionBridgedAdapter stands in front and turns categories into those type numbers.
 * FakeDesktop answers from plain fields and logs the actions, so a test sets fields, acts and
 * compares the log.
 */
#include "tests/diskusage/TreeFixture.h"

#include "diskusage/handoff/AppsLauncher.h"
#include "diskusage/handoff/SiblingDesktop.h"
#include "diskusage/handoff/SiblingRegistry.h"
#include "diskusage/model/DiskUsageSectionBridgedAdapter.h"
#include "diskusage/search/SearcherManager.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace diskusage;

namespace {

// Queries read the fields anew at each call and leave no trace; the acting methods append to calls
// in order. Comparing the whole list therefore also shows that nothing else was done.
struct FakeDesktop final : SiblingDesktop {
    QStringList running;
    // An entry alone is not enough: the launcher passes over a path whose file does not exist, so
    // the tests create the entry files too.
    QMap<QString, QString> installed; // id -> entry file
    QMap<QString, QStringList> categories; // id -> categories
    QStringList calls;
    // False makes launch() report failure, which sends the launcher on to the product page.
    bool launchWorks = true;
    // Empty stands for a desktop without a file manager.
    QString fileManager;
    QString folderHandler() const override { return fileManager; }

    // Follows the order of ids, not that of running, so the earlier id wins when two of them run.
    std::optional<QString> firstRunning(const QStringList& ids) const override
    {
        for (const QString& id : ids) {
            if (running.contains(id))
                return id;
        }
        return std::nullopt;
    }
    bool activate(const QString& id) override
    {
        calls << QStringLiteral("activate ") + id;
        return true;
    }
    // An id that is not in the map gives a null string, the default of QMap::value.
    QString installedPath(const QString& id) const override { return installed.value(id); }
    // An id must carry all wanted categories. The store entry of the first test matches
    // PackageManager with System, but would not match PackageManager with GNOME. Results come in
    // the key order of the map.
    QStringList idsInCategories(const QStringList& wanted) const override
    {
        QStringList ids;
        for (auto it = categories.begin(); it != categories.end(); ++it) {
            // Starting from false for an empty request keeps it from matching every id.
            bool all = !wanted.isEmpty();
            for (const QString& c : wanted)
                all = all && it.value().contains(c);
            if (all)
                ids << it.key();
        }
        return ids;
    }
    QString displayName(const QString& id) const override { return QStringLiteral("Name of ") + id; }
    // Logs the attempt before it reports the outcome, so a failed launch is in calls as well.
    bool launch(const QString& idOrPath) override
    {
        calls << QStringLiteral("launch ") + idOrPath;
        return launchWorks;
    }
    bool openUrl(const QUrl& url) override
    {
        calls << QStringLiteral("open ") + url.toString();
        return true;
    }
    bool openFolder(const QString& folder) override
    {
        calls << QStringLiteral("show ") + folder;
        return true;
    }
};

// The Linux defaults with the handler for type 4 set to one that has two ids and a product page.
// The other types keep their defaults, which have no page, so type 4 is the one that can fall back
// to a web address.
SiblingRegistry registry()
{
    SiblingRegistry r = SiblingRegistry::linuxDefaults(QStringLiteral("/home/u/.local/share/Trash"));
    SiblingHandler duplicates;
    duplicates.type = 4;
    duplicates.displayName = QStringLiteral("Finder");
    duplicates.desktopIds = {QStringLiteral("org.example.finder"), QStringLiteral("org.example.finder.regional")};
    duplicates.productPage = QUrl(QStringLiteral("https://example.org/finder"));
    r.setHandler(duplicates);
    return r;
}

} // namespace

TEST(AppsLauncher, RunningInstalledUnpackedOrThePage)
{
    TreeFixture t;
    FakeDesktop desktop;
    // The file has to exist for the entry to count as installed; its content plays no part in this
    // test.
    t.file(QStringLiteral("entries/org.gnome.baobab.desktop"), 10);
    desktop.installed[QStringLiteral("org.gnome.baobab")] = t.path(QStringLiteral("entries/org.gnome.baobab.desktop"));
    desktop.installed[QStringLiteral("org.gnome.Software")]
        = t.path(QStringLiteral("entries/gone.desktop")); // file missing
    desktop.categories[QStringLiteral("org.example.store")]
        = {QStringLiteral("PackageManager"), QStringLiteral("System")};
    t.file(QStringLiteral("entries/org.example.store.desktop"), 10);
    desktop.installed[QStringLiteral("org.example.store")]
        = t.path(QStringLiteral("entries/org.example.store.desktop"));
    // The "unpacked" folder is not created in this test, so no unpacked copy can answer. The
    // launcher works on the desktop object itself, not on a copy: the fields changed below take
    // effect at the next call.
    AppsLauncher launcher(
        registry(), desktop, CopyApplicationsTask({QString(), t.path(QStringLiteral("unpacked"))}), nullptr);

    // The regional edition runs: it is activated, nothing else happens.
    desktop.running = {QStringLiteral("org.example.finder.regional")};
    // The regional id is the second in the handler's list, so the search must not stop at the
    // first.
    launcher.launchApp(4);
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("activate org.example.finder.regional")});
    bool exists = false;
    // The name comes from the desktop when an application is found, and from the handler
    // ("Finder") when just the page is left. The flag tells the two apart.
    EXPECT_EQ(launcher.getWillOpenedAppNameIsExited(&exists, 4), QStringLiteral("Name of org.example.finder.regional"));
    EXPECT_TRUE(exists);

    // Neither running nor installed: the product page, when one is configured.
    desktop.running.clear();
    desktop.calls.clear();
    launcher.launchApp(4);
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("open https://example.org/finder")});
    // A product page can be opened, but it does not make the application count as existing.
    EXPECT_FALSE(launcher.ifAppExistForType(4));
    EXPECT_EQ(launcher.getWillOpenedAppNameIsExited(&exists, 4), QStringLiteral("Finder"));
    EXPECT_FALSE(exists);

    // Installed analyser for large and old files.
    desktop.calls.clear();
    launcher.launchApp(3);
    // What is launched is the path of the entry file, not the id.
    EXPECT_EQ(desktop.calls,
        QStringList{QStringLiteral("launch ") + t.path(QStringLiteral("entries/org.gnome.baobab.desktop"))});

    // A software centre found by its category; the listed id whose file is missing is skipped.
    EXPECT_TRUE(launcher.ifAppExistForType(2));
    // Ids found by category come after the listed ones, hence last().
    EXPECT_EQ(launcher.convertAdAppTypeToBundleIDs(2)->last(), QStringLiteral("org.example.store"));

    // Junk shows the trash in the file manager, when there is a trash and a file manager.
    desktop.calls.clear();
    // launchApp passes the "files" folder inside the trash to the desktop even though neither a
    // trash nor a file manager is there; ifAppExistForType is the call that asks for both.
    launcher.launchApp(1);
    EXPECT_EQ(desktop.calls, QStringList{QStringLiteral("show /home/u/.local/share/Trash/files")});
    EXPECT_FALSE(launcher.ifAppExistForType(1)); // neither here
    t.folder(QStringLiteral("home/.local/share/Trash/files"));
    SiblingRegistry withTrash = SiblingRegistry::linuxDefaults(t.path(QStringLiteral("home/.local/share/Trash")));
    // Empty folders mean there is nowhere to look for unpacked copies.
    AppsLauncher trash(withTrash, desktop, CopyApplicationsTask(CopyApplicationsTask::Folders{}), nullptr);
    EXPECT_FALSE(trash.ifAppExistForType(1)); // no file manager
    desktop.fileManager = QStringLiteral("org.gnome.Nautilus");
    EXPECT_TRUE(trash.ifAppExistForType(1));

    // Types outside 1 to 4 find nothing and do nothing.
    desktop.calls.clear();
    launcher.launchApp(9);
    EXPECT_TRUE(desktop.calls.isEmpty());
    EXPECT_FALSE(launcher.ifAppExistForType(0));
    EXPECT_FALSE(launcher.getAdvertisementURL(2)); // no product pages by default
}

TEST(AppsLauncher, OffersNameWhatOpensAndNothingIsOfferedWhereNothingCanOpen)
{
    TreeFixture t;
    FakeDesktop desktop;
    desktop.fileManager = QStringLiteral("org.gnome.Nautilus");
    t.file(QStringLiteral("entries/org.gnome.baobab.desktop"), 10);
    desktop.installed[QStringLiteral("org.gnome.baobab")] = t.path(QStringLiteral("entries/org.gnome.baobab.desktop"));
    t.folder(QStringLiteral("Trash/files"));
    const CopyApplicationsTask none(CopyApplicationsTask::Folders{});
    AppsLauncher defaults(SiblingRegistry::linuxDefaults(t.path(QStringLiteral("Trash"))), desktop, none, nullptr);
    // One row for each type number and the offer expected for it; a default-built offer means that
    // nothing is offered.
    struct Case {
        int type;
        DiskUsageLaunchOffer offer;
    };
    const Case cases[] = {
        {1, DiskUsageLaunchOffer::open(QStringLiteral("Name of org.gnome.Nautilus"))}, // the file manager's own name
        {2, DiskUsageLaunchOffer()}, // no software centre installed, no page
        {3, DiskUsageLaunchOffer::open(QStringLiteral("Name of org.gnome.baobab"))},
        {4, DiskUsageLaunchOffer()}, // no handler for duplicates on this desktop
        {9, DiskUsageLaunchOffer()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaults.launchOffer(c.type), c.offer) << c.type;
    // A partition editor is no disk-usage analyser, whatever its categories.
    {
        FakeDesktop editorOnly;
        t.file(QStringLiteral("entries/gparted.desktop"), 10);
        editorOnly.installed[QStringLiteral("gparted")] = t.path(QStringLiteral("entries/gparted.desktop"));
        // System and Filesystem describe a partition editor as well as an analyser, so these
        // categories must not be enough for type 3.
        editorOnly.categories[QStringLiteral("gparted")]
            = {QStringLiteral("GNOME"), QStringLiteral("System"), QStringLiteral("Filesystem")};
        AppsLauncher launcher(SiblingRegistry::linuxDefaults(t.path(QStringLiteral("Trash"))), editorOnly, none, nullptr);
        EXPECT_EQ(launcher.launchOffer(3), DiskUsageLaunchOffer());
    }
    // A desktop without a file manager opens no folder.
    desktop.fileManager.clear();
    // The trash folder still exists here; the missing file manager alone withdraws the offer.
    EXPECT_EQ(defaults.launchOffer(1), DiskUsageLaunchOffer());
    desktop.fileManager = QStringLiteral("org.gnome.Nautilus");

    // Only a configured product page makes a "get" offer, by the handler's name.
    AppsLauncher withPage(registry(), desktop, none, nullptr);
    // Neither id runs or is installed, so the page remains. Once org.example.finder runs, the same
    // launcher offers to open it, under the desktop's name for it instead of the handler's.
    EXPECT_EQ(withPage.launchOffer(4), DiskUsageLaunchOffer::get(QStringLiteral("Finder")));
    desktop.running = {QStringLiteral("org.example.finder")};
    EXPECT_EQ(withPage.launchOffer(4), DiskUsageLaunchOffer::open(QStringLiteral("Name of org.example.finder")));

    // Through the adapter, by category.
    DiskUsageSectionBridgedAdapter adapter(std::make_unique<AppsLauncher>(defaults), nullptr);
    // org.example.finder is still running, but the default registry does not list it for
    // duplicates, so there is no offer.
    EXPECT_EQ(adapter.launchOfferForType(DiskUsageCategoryType::duplicateFiles), DiskUsageLaunchOffer());
    EXPECT_EQ(adapter.launchOfferForType(DiskUsageCategoryType::largeAndOldFiles).appName,
        QStringLiteral("Name of org.gnome.baobab"));
}

TEST(AppsLauncher, UnpackedCopyCountsAndFailedLaunchFallsBackToThePage)
{
    TreeFixture t;
    // Creates the folders above the file too; the plist is then written over the empty file.
    t.file(QStringLiteral("unpacked/Finder.app/Info.plist"), 0);
    QFile plist(t.path(QStringLiteral("unpacked/Finder.app/Info.plist")));
    ASSERT_TRUE(plist.open(QIODevice::WriteOnly));
    // The bundle carries the second id of the handler, so the search has to compare it with the
    // whole list.
    plist.write("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
                "<string>org.example.finder.regional</string></dict></plist>");
    plist.close();
    FakeDesktop desktop;
    AppsLauncher launcher(
        registry(), desktop, CopyApplicationsTask({QString(), t.path(QStringLiteral("unpacked"))}), nullptr);
    EXPECT_TRUE(launcher.ifAppExistForType(4));
    desktop.launchWorks = false;
    launcher.launchApp(4);
    // The launch gets the path of the bundle folder, not an id. It is logged, fails, and the page
    // follows in the same call.
    EXPECT_EQ(desktop.calls,
        (QStringList{QStringLiteral("launch ") + t.path(QStringLiteral("unpacked/Finder.app")),
            QStringLiteral("open https://example.org/finder")}));
}

TEST(DiskUsageSectionBridgedAdapter, TranslatesCategoriesForBothSides)
{
    // The two sides count differently: in these rows the searcher number is the sibling type less
    // one, for example 4 and 3 for duplicates.
    struct Case {
        DiskUsageCategoryType category;
        int sibling;
        int searcher;
    };
    const Case cases[] = {
        {DiskUsageCategoryType::junkFiles, 1, 0},
        {DiskUsageCategoryType::duplicateFiles, 4, 3},
        {DiskUsageCategoryType::applications, 2, 1},
        {DiskUsageCategoryType::largeAndOldFiles, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiskUsageSectionBridgedAdapter::siblingType(c.category), c.sibling);
        EXPECT_EQ(DiskUsageSectionBridgedAdapter::searcherNumber(c.category), c.searcher);
    }

    // Through a real launcher: duplicates reach the duplicate finder, not the cleaner.
    FakeDesktop* desktop = new FakeDesktop;
    // Declared before the adapter and so destroyed after it: the launcher inside the adapter
    // refers to this desktop until its own end.
    std::unique_ptr<FakeDesktop> owner(desktop);
    DiskUsageSectionBridgedAdapter adapter(std::make_unique<AppsLauncher>(registry(), *desktop,
                                               CopyApplicationsTask(CopyApplicationsTask::Folders{}), nullptr),
        nullptr);
    // Nothing is running, installed or unpacked, so the page shows which handler was reached: type
    // 4 is the one that has a page.
    adapter.launchApp(DiskUsageCategoryType::duplicateFiles);
    EXPECT_EQ(desktop->calls, QStringList{QStringLiteral("open https://example.org/finder")});
    EXPECT_FALSE(adapter.ifAppExistForType(DiskUsageCategoryType::duplicateFiles));
    desktop->running = {QStringLiteral("org.example.finder")};
    EXPECT_TRUE(adapter.ifAppExistForType(DiskUsageCategoryType::duplicateFiles));
    EXPECT_FALSE(adapter.ifAppExistForType(DiskUsageCategoryType::junkFiles)); // no trash, no file manager
    adapter.startSearchForType(DiskUsageCategoryType::applications); // no manager: nothing happens
}

TEST(DiskUsageSectionBridgedAdapterDeathTest, ValueOutsideTheCategoriesStops)
{
    // The threadsafe style starts the test program anew for the child instead of continuing from a
    // plain fork, which is unreliable once other threads run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        DiskUsageSectionBridgedAdapter::siblingType(static_cast<DiskUsageCategoryType>(7)), "unexpected category");
}

// Each sibling gets the product page the caller names for its type, and none without one.
TEST(AppsLauncher, SiblingPagesAreTheOnesTheCallerNames)
{
    for (int type = 1; type <= 4; ++type)
        EXPECT_TRUE(SiblingRegistry::linuxDefaults(QStringLiteral("/t")).handler(type)->productPage.isEmpty()) << type;

    // The function is asked by type number. No value for type 3 leaves that handler with an empty
    // page, while 1, 2 and 4 get addresses ending in their own number.
    const SiblingRegistry r = SiblingRegistry::linuxDefaults(QStringLiteral("/t"), [](int type) -> std::optional<QUrl> {
        if (type == 3)
            return std::nullopt;
        return QUrl(QStringLiteral("https://example.org/%1").arg(type));
    });
    for (int type : {1, 2, 4})
        EXPECT_EQ(r.handler(type)->productPage, QUrl(QStringLiteral("https://example.org/%1").arg(type))) << type;
    EXPECT_TRUE(r.handler(3)->productPage.isEmpty());
}
