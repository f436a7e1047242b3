// The actions only a user asks for come from the desktop module of the bundle: with it an item
// goes to the Trash; without it the Trash, opening and launching fail and say why.
#include <gtest/gtest.h>

#include "platform/core/Bundle.h"
#include "platform/desktop/DesktopActionsModule.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/Trash.h"
#include "platform/desktop/Workspace.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using virelle::test::writeFile;

TEST(DesktopActionsModule, WithTheModuleAnItemGoesToTheTrash)
{
    // XDG_DATA_HOME is pointed into this temporary folder, so the test fills a Trash of its own
    // and not the one of the user who runs it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The Trash of a home inside the same file system as the item.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("data")));
    const QString item = dir.filePath("old.txt");
    writeFile(item, "x");
    const platform::Status status = platform::Trash::trashItem(item);
    ASSERT_TRUE(status.ok()) << qPrintable(status.error());
    EXPECT_FALSE(QFile::exists(item));
    // The Trash keeps an item under files/ with its own name, so finding old.txt there shows that
    // it was moved and not simply deleted.
    EXPECT_TRUE(QFile::exists(dir.filePath("data/Trash/files/old.txt")));
    // A path with nothing behind it has to fail, and the error has to start with that path
    // followed by ": ", so a caller can show it as it stands.
    const platform::Status missing = platform::Trash::trashItem(dir.filePath("none.txt"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().startsWith(dir.filePath("none.txt") + ": ")) << qPrintable(missing.error());
}

TEST(DesktopActionsModule, WithoutTheModuleTrashOpenAndLaunchFailAndSayWhy)
{
    QTemporaryDir bundle;
    // Only Contents/MacOS is made. With no Contents/PlugIns in the bundle there is no module to
    // load, which is the state every call below runs in.
    ASSERT_TRUE(QDir(bundle.path()).mkpath(QStringLiteral("Contents/MacOS")));
    // The override is static state that outlives this test, so the earlier value is kept and put
    // back at the end. All results are gathered first and checked only after that.
    const QString previous = platform::Bundle::mainBundleOverride();
    platform::Bundle::setMainBundleOverride(bundle.path());
    const QString item = bundle.filePath("kept.txt");
    writeFile(item, "x");
    const QString entry = bundle.filePath("applications/org.example.Tool.desktop");
    // The entry is complete and names a real command, so a failed launch below comes from the
    // absent module and not from a bad entry.
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=Tool\nExec=true\n");

    const platform::Status trashed = platform::Trash::trashItem(item);
    platform::Workspace workspace(std::make_shared<platform::InstalledApplications>(
        std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{bundle.filePath("applications")})));
    const bool opened = workspace.openURL(QUrl(QStringLiteral("https://example.org/")));
    const bool launched = workspace.launchApplication(entry);
    // The same application is asked for by identifier and with an argument, since the call above
    // went by the path of the entry file.
    const bool launchedById = workspace.launchApplication(QStringLiteral("org.example.Tool"), {"--x"});
    QString why;
    const bool loaded = platform::DesktopActionsModule::actions(&why) != nullptr;
    platform::Bundle::setMainBundleOverride(previous);

    EXPECT_FALSE(trashed.ok());
    EXPECT_EQ(trashed.error(), item + QStringLiteral(": the desktop component is not installed"));
    EXPECT_TRUE(QFile::exists(item));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(launched);
    EXPECT_FALSE(launchedById);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(why, QStringLiteral("the desktop component is not installed"));
}

TEST(DesktopActionsModule, ALoginItemFindsItsContainingBundlesModule)
{
    QTemporaryDir dir;
    const QString outer = dir.filePath("Virelle.app");
    const QString inner = outer + "/Contents/Library/LoginItems/Launcher.app";
    // No library file is created anywhere in this test: modulePaths() is expected to list the
    // places to look in, whether or not something is there.
    ASSERT_TRUE(QDir().mkpath(inner + "/Contents/MacOS"));
    const QString previous = platform::Bundle::mainBundleOverride();
    platform::Bundle::setMainBundleOverride(inner);
    const QStringList nested = platform::DesktopActionsModule::modulePaths();
    platform::Bundle::setMainBundleOverride(outer);
    const QStringList own = platform::DesktopActionsModule::modulePaths();
    platform::Bundle::setMainBundleOverride(previous);
    // The order matters: the login item's own PlugIns folder comes first, then that of the bundle
    // around it. The outer bundle, which has no bundle around it, yields one path only.
    EXPECT_EQ(nested, (QStringList{inner + "/Contents/PlugIns/libVirelleDesktop.so",
                          outer + "/Contents/PlugIns/libVirelleDesktop.so"}));
    EXPECT_EQ(own, QStringList{outer + "/Contents/PlugIns/libVirelleDesktop.so"});
}

} // namespace
