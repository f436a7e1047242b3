/*
 * Checks how folder paths are derived from environment variables, a user-dirs file and defaults
 * under the home folder. Each test points the variables at a fresh temporary directory before it
 * calls Paths, so the expected values are built from that directory and not from the real account.
 * The later tests also create folders on disk and check their permissions and the refusal of
 * symbolic links.
 */
#include <gtest/gtest.h>

#include "tests/platform/core/EnvironmentGuard.h"

#include "platform/core/FileManager.h"
#include "platform/core/Paths.h"

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(Paths, FoldersFollowTheXdgVariables)
{
    QTemporaryDir dir;
    EnvironmentGuard env;
    env.set("HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    env.set("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    env.set("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
    env.set("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toUtf8());
    // A relative value counts as unset, so configHome() below falls back to .config under HOME.
    env.set("XDG_CONFIG_HOME", "relative/is/ignored");
    const QString id = QStringLiteral("app.test.Id");
    EXPECT_EQ(Paths::home(), dir.filePath(QStringLiteral("home")));
    EXPECT_EQ(Paths::applicationSupport(id), dir.filePath(QStringLiteral("data/app.test.Id")));
    EXPECT_EQ(Paths::applicationScripts(id), dir.filePath(QStringLiteral("data/app.test.Id/Application Scripts")));
    EXPECT_EQ(Paths::caches(id), dir.filePath(QStringLiteral("cache/app.test.Id")));
    EXPECT_EQ(Paths::logs(id), dir.filePath(QStringLiteral("state/app.test.Id/Logs")));
    EXPECT_EQ(Paths::trash(), dir.filePath(QStringLiteral("data/Trash")));
    EXPECT_EQ(Paths::configHome(), dir.filePath(QStringLiteral("home/.config")));

    // The next lookup already gives the default under HOME, so the variable is read again and not
    // remembered from the calls above.
    env.unset("XDG_DATA_HOME");
    EXPECT_EQ(Paths::dataHome(), dir.filePath(QStringLiteral("home/.local/share")));
    EXPECT_FALSE(Paths::applicationSupport().isEmpty()); // main bundle's identifier
}

TEST(Paths, UserFoldersComeFromUserDirsFile)
{
    QTemporaryDir dir;
    EnvironmentGuard env;
    const QString home = dir.filePath(QStringLiteral("home"));
    env.set("HOME", home.toUtf8());
    env.set("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    ASSERT_TRUE(FileManager::createDirectory(dir.filePath(QStringLiteral("config"))));
    // Three forms of entry are covered: a path under $HOME, which is expanded and may hold
    // non-ASCII letters, an absolute path used as written, and $HOME/ alone. Documents, pictures
    // and videos have no entry and get their default names.
    ASSERT_TRUE(FileManager::writeTextAtomically(dir.filePath(QStringLiteral("config/user-dirs.dirs")),
        QStringLiteral("# comment\n"
                       "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n"
                       "XDG_MUSIC_DIR=\"/srv/music\"\n"
                       "XDG_DESKTOP_DIR=\"$HOME/\"\n")));
    EXPECT_EQ(Paths::downloads(), home + QStringLiteral("/Téléchargements"));
    EXPECT_EQ(Paths::music(), QStringLiteral("/srv/music"));
    EXPECT_EQ(Paths::desktop(), home + QStringLiteral("/Desktop")); // set to home itself: disabled
    EXPECT_EQ(Paths::documents(), home + QStringLiteral("/Documents"));
    EXPECT_EQ(Paths::pictures(), home + QStringLiteral("/Pictures"));
    EXPECT_EQ(Paths::videos(), home + QStringLiteral("/Videos"));
}

TEST(Paths, TemporaryFoldersArePrivateAndNew)
{
    QTemporaryDir dir;
    EnvironmentGuard env;
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    // Mode 0700 makes this folder acceptable as the parent; the next test shows that 0777 is
    // passed over.
    ASSERT_TRUE(FileManager::createDirectory(runtime, true, 0700));
    env.set("XDG_RUNTIME_DIR", runtime.toUtf8());
    auto a = Paths::makeTemporaryDirectory(QStringLiteral("zt"));
    auto b = Paths::makeTemporaryDirectory(QStringLiteral("zt"));
    ASSERT_TRUE(a.ok()) << a.error().toStdString();
    ASSERT_TRUE(b.ok());
    EXPECT_NE(a.value(), b.value());
    EXPECT_TRUE(a.value().startsWith(runtime + QStringLiteral("/zt.")));
    EXPECT_EQ(FileManager::attributes(a.value()).value().permissions, 0700u);
    EXPECT_TRUE(Paths::makeTemporaryDirectory(QStringLiteral("../x")).value().startsWith(runtime + u'/'));
}

TEST(Paths, RuntimeFolderOpenToOthersIsNotUsed)
{
    QTemporaryDir dir;
    EnvironmentGuard env;
    const QString runtime = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(FileManager::createDirectory(runtime, true, 0777));
    // The umask can strip bits from a mode given at creation, so the mode is set again to make the
    // folder really open to others.
    ASSERT_TRUE(FileManager::setPermissions(runtime, 0777));
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(FileManager::createDirectory(tmp, true, 0700));
    env.set("XDG_RUNTIME_DIR", runtime.toUtf8());
    env.set("TMPDIR", tmp.toUtf8());
    auto root = Paths::privateTemporaryRoot();
    ASSERT_TRUE(root.ok()) << root.error().toStdString();
    // The root lands under TMPDIR and carries the numeric user id, which keeps accounts that share
    // a temporary folder apart. For user id 1000 the name ends in -1000.
    EXPECT_EQ(root.value(), tmp + QStringLiteral("/virelle-") + QString::number(::getuid()));
    EXPECT_EQ(FileManager::attributes(root.value()).value().permissions, 0700u);

    // A link planted in the fallback's place is refused, not followed.
    QTemporaryDir dir2;
    // XDG_RUNTIME_DIR still names the open folder, so the lookup goes on to TMPDIR and meets the
    // link there.
    const QString tmp2 = dir2.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(FileManager::createDirectory(tmp2));
    ASSERT_EQ(
        ::symlink(qPrintable(runtime), qPrintable(tmp2 + QStringLiteral("/virelle-") + QString::number(::getuid()))),
        0);
    env.set("TMPDIR", tmp2.toUtf8());
    EXPECT_FALSE(Paths::privateTemporaryRoot().ok());
}

TEST(Paths, ApplicationsFolderIsCreatedAndALinkInItsPlaceIsAnError)
{
    QTemporaryDir dir;
    EnvironmentGuard env;
    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(FileManager::createDirectory(home));
    env.set("HOME", home.toUtf8());
    auto apps = Paths::userApplications();
    ASSERT_TRUE(apps.ok()) << apps.error().toStdString();
    EXPECT_TRUE(FileManager::isDirectory(home + QStringLiteral("/Applications")));

    // The folder just created has to go first, since symlink() fails when the name is taken.
    ASSERT_TRUE(FileManager::removeItem(home + QStringLiteral("/Applications")));
    ASSERT_TRUE(FileManager::createDirectory(dir.filePath(QStringLiteral("elsewhere"))));
    ASSERT_EQ(::symlink(qPrintable(dir.filePath(QStringLiteral("elsewhere"))),
                  qPrintable(home + QStringLiteral("/Applications"))),
        0);
    // The link leads to a real directory, so a check that follows links would accept it. The error
    // text shows that the link itself was recognised.
    auto linked = Paths::userApplications();
    EXPECT_FALSE(linked.ok());
    EXPECT_TRUE(linked.error().contains(QStringLiteral("symbolic link")));
}
