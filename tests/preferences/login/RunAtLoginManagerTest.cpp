/*
 * Exercises starting at login against real files in a temporary folder, while running programs and
 * posted notices are faked. RunAtLoginManager keeps its on and off state as desktop entries in the
 * autostart folder: one for the launcher inside the bundle and one, the older way, for the
 * application itself. Tests can therefore look at the files, or ask a second manager on the same
 * folder and get the same state. The last test covers the remover of mistaken container folders,
 * which works on a home folder passed to it.
 */
#include "preferences/login/RunAtLoginManager.h"
#include "preferences/login/TarnwickMistakenFoldersRemover.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#undef signals
#include <gio/gdesktopappinfo.h>

using namespace preferences;

namespace {

// Makes missing parent folders as well. The owner's execute bit is added after closing and is what
// lets the fake scripts count as programs.
void writeFile(const QString& path, const QByteArray& text, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// A bundle with a launcher program inside, an autostart folder, and a log of posted notices.
class RunAtLoginManagerTest : public ::testing::Test {
protected:
    // The autostart folder is named but not created, so the manager has to make it when it writes
    // the first entry.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_bundle = m_dir.filePath("Apps/Virelle.app");
        makeBundle(m_bundle);
        m_autostart = m_dir.filePath("autostart");
    }
    // Also called by the failure test, to put back a launcher that a case removed.
    static void makeBundle(const QString& bundle)
    {
        writeFile(bundle + "/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher",
            "#!/bin/sh\n", true);
        writeFile(bundle + "/Contents/MacOS/Virelle", "#!/bin/sh\n", true);
    }
    RunAtLoginManager::Environment env(const QString& bundle)
    {
        RunAtLoginManager::Environment e;
        e.mainBundleIdentifier = "app.virelle.Virelle";
        e.mainBundlePath = bundle;
        e.autostartFolder = m_autostart;
        // Both functions capture this and use the lists at call time, so a test can change
        // m_running after the manager was built. They must not be called once the fixture is gone.
        // A notice is logged as name|object.
        e.isRunning = [this](const QString& name) { return m_running.contains(name); };
        e.post = [this](const QString& name, const QString& object) {
            m_posted << name + "|" + object;
            return true;
        };
        return e;
    }
    QString entry(const QString& id) const { return m_autostart + "/" + id + ".desktop"; }
    QString execOf(const QString& id) const
    {
        // A desktop entry has the INI layout, so QSettings can read it, with the section name as
        // the first part of the key.
        QSettings s(entry(id), QSettings::IniFormat);
        return s.value("Desktop Entry/Exec").toString();
    }

    QTemporaryDir m_dir;
    QString m_bundle;
    QString m_autostart;
    QStringList m_running;
    QStringList m_posted;
};

TEST_F(RunAtLoginManagerTest, EnablingWritesAnAutostartEntryThatStartsTheLauncher)
{
    RunAtLoginManager manager(env(m_bundle));
    EXPECT_EQ(manager.launcherAppBundleIdentifier(), "app.virelle.Virelle.launcher");
    EXPECT_FALSE(manager.isEnabledToAutoLaunchWithHelperApp());
    int failures = 0;
    manager.setIsEnabledForHelperApp(true, [&] { ++failures; });
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(manager.isEnabledToAutoLaunchWithHelperApp());

    QFile file(entry("app.virelle.Virelle.launcher"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    // The desktop's start-up list shows the product, not the launcher.
    EXPECT_TRUE(text.contains("\nName=Virelle\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nIcon=app.virelle.Virelle\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nComment=")) << text.toStdString();
    EXPECT_FALSE(text.contains("NoDisplay")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nExec=" + manager.launcherProgramPath() + "\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nTryExec=" + manager.launcherProgramPath() + "\n")) << text.toStdString();
    EXPECT_TRUE(manager.launcherProgramPath().startsWith(m_bundle + "/Contents/Library/LoginItems/"));

    manager.setIsEnabledForHelperApp(false, [&] { ++failures; });
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(QFile::exists(entry("app.virelle.Virelle.launcher")));
    // Switching off while no entry exists is not a failure.
    manager.setIsEnabledForHelperApp(false, [&] { ++failures; });
    EXPECT_EQ(failures, 0);
}

// A session reads the entry through GIO (or a generator that applies the same TryExec rule): it
// starts the launcher while the program is there, and skips the entry once it was removed.
TEST_F(RunAtLoginManagerTest, EntryOfARemovedProgramIsSkippedBySession)
{
    RunAtLoginManager manager(env(m_bundle));
    manager.setIsEnabledForHelperApp(true, {});
    const QByteArray path = QFile::encodeName(entry("app.virelle.Virelle.launcher"));
    // GIO returns null for an entry whose TryExec program cannot be found. The caller owns the
    // result, hence the unref.
    const auto loads = [&path] {
        GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(path.constData());
        const bool found = info != nullptr;
        if (info)
            g_object_unref(info);
        return found;
    };
    EXPECT_TRUE(loads());
    ASSERT_TRUE(QDir(m_bundle).removeRecursively());
    // The entry file is still there, so the null comes from the missing program and not from a
    // missing file.
    EXPECT_TRUE(QFile::exists(entry("app.virelle.Virelle.launcher")));
    EXPECT_FALSE(loads());
}

TEST_F(RunAtLoginManagerTest, MovedBundleGetsItsEntryRewrittenOnlyWhenOn)
{
    // Two short-lived managers switch on both entries; the state is in the files, so the objects
    // need not be kept.
    RunAtLoginManager(env(m_bundle)).setIsEnabledForHelperApp(true, {});
    ASSERT_TRUE(RunAtLoginManager(env(m_bundle)).addAppToStartup());
    const QString moved = m_dir.filePath("Elsewhere/Virelle.app");
    QDir().mkpath(m_dir.filePath("Elsewhere"));
    ASSERT_TRUE(QDir().rename(m_bundle, moved));

    RunAtLoginManager after(env(moved));
    // Entries hold absolute paths, which went stale with the rename. One refresh rewrites both.
    EXPECT_TRUE(after.refreshHelperAppEntry());
    EXPECT_EQ(execOf(after.launcherAppBundleIdentifier()), after.launcherProgramPath());
    EXPECT_TRUE(after.launcherProgramPath().startsWith(moved));
    // The application's own entry follows the bundle as well.
    EXPECT_EQ(execOf(after.mainBundleIdentifier()), after.mainProgramPath());
    EXPECT_TRUE(after.mainProgramPath().startsWith(moved));

    after.setIsEnabledForHelperApp(false, {});
    after.toggleLaunchAtLoginValueWithoutHelperApp();
    EXPECT_FALSE(after.isLaunchAtStartup());
    // With both entries off, a refresh succeeds but must not bring the launcher's entry back.
    EXPECT_TRUE(after.refreshHelperAppEntry());
    EXPECT_FALSE(QFile::exists(entry(after.launcherAppBundleIdentifier())));
}

TEST_F(RunAtLoginManagerTest, FailuresRunTheBlockAndLeaveNoEntry)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"launcher missing from the bundle",
            [&] {
                QFile::remove(
                    m_bundle + "/Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher");
            }},
        {"autostart folder cannot be made",
            [&] {
                // A regular file stands where a parent folder is needed, so making the autostart
                // folder fails.
                writeFile(m_dir.filePath("blocker"), "x");
                m_autostart = m_dir.filePath("blocker/autostart");
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Runs before env, which copies m_autostart into the manager's settings; in the other
        // order the second case's change would be missed.
        c.prepare();
        RunAtLoginManager manager(env(m_bundle));
        int failures = 0;
        manager.setIsEnabledForHelperApp(true, [&] { ++failures; });
        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(manager.isEnabledToAutoLaunchWithHelperApp());
        // A refresh may report success, but not by switching the entry on.
        EXPECT_FALSE(manager.refreshHelperAppEntry() && manager.isEnabledToAutoLaunchWithHelperApp());
        makeBundle(m_bundle);
    }
}

TEST_F(RunAtLoginManagerTest, EntryTheDesktopSkipsDoesNotCountAsOn)
{
    // Under the desktop entry rules Hidden=true makes an entry count as deleted, so the file being
    // there is not enough.
    writeFile(entry("app.virelle.Virelle.launcher"), "[Desktop Entry]\nType=Application\nExec=/x\nHidden=true\n");
    EXPECT_FALSE(RunAtLoginManager(env(m_bundle)).isEnabledToAutoLaunchWithHelperApp());
}

TEST_F(RunAtLoginManagerTest, StartThroughTheLauncherIsDetectedAndTheLauncherToldToQuit)
{
    RunAtLoginManager manager(env(m_bundle));
    EXPECT_FALSE(manager.checkWasAutolaunchedWithHelperApp(true));
    EXPECT_FALSE(manager.wasAutolaunchedWithHelperApp());
    EXPECT_TRUE(m_posted.isEmpty());

    // From here the launcher counts as running. The argument decides whether it is told to quit:
    // false just detects, true also posts one notice, with the application's identifier as its
    // object.
    m_running << "app.virelle.Virelle.launcher";
    EXPECT_TRUE(manager.checkWasAutolaunchedWithHelperApp(false));
    EXPECT_TRUE(m_posted.isEmpty());
    EXPECT_TRUE(manager.checkWasAutolaunchedWithHelperApp(true));
    EXPECT_TRUE(manager.wasAutolaunchedWithHelperApp());
    EXPECT_EQ(m_posted, QStringList{"TERMINATEHELPER|app.virelle.Virelle"});
}

TEST_F(RunAtLoginManagerTest, OlderEntryOfTheApplicationItselfToggles)
{
    RunAtLoginManager manager(env(m_bundle));
    EXPECT_FALSE(manager.isLaunchAtStartup());
    manager.toggleLaunchAtLoginValueWithoutHelperApp();
    EXPECT_TRUE(manager.isLaunchAtStartup());
    EXPECT_EQ(execOf("app.virelle.Virelle"), m_bundle + "/Contents/MacOS/Virelle");
    manager.toggleLaunchAtLoginValueWithoutHelperApp();
    EXPECT_FALSE(manager.isLaunchAtStartup());
    // The toggle writes and removes the application's own entry; the launcher's state stays off
    // throughout.
    EXPECT_FALSE(manager.isEnabledToAutoLaunchWithHelperApp());
}

TEST(TarnwickMistakenFoldersRemover, MovesOnlyPresentFoldersToTheTrash)
{
    QTemporaryDir home(QDir::tempPath() + "/virelle-home-XXXXXX");
    ASSERT_TRUE(home.isValid());
    // U+200C is an invisible character, so this name looks like the plain one but leads to another
    // folder.
    const QString zwnj = QStringLiteral("Tarnw") + QChar(0x200C) + QStringLiteral("ick");
    const QString marked = TarnwickMistakenFoldersRemover::containerPath(zwnj, "com.zeltrano.Tarnwick", home.path());
    const QString plain
        = TarnwickMistakenFoldersRemover::containerPath("Tarnwick", "com.zeltrano.Tarnwick", home.path());
    EXPECT_EQ(
        plain, home.path() + "/Library/Containers/com.zeltrano.Tarnwick/Data/Library/Application Support/Tarnwick");

    QStringList asked;
    // Records the paths the remover asks about and grants write access alone. No question is
    // expected while neither folder exists.
    const auto writable = [&asked](const QString& path, int mode) {
        asked << path;
        return mode == TarnwickMistakenFoldersRemover::kWriteMode;
    };
    TarnwickMistakenFoldersRemover::remove(writable, home.path()); // neither present: nothing happens
    EXPECT_TRUE(asked.isEmpty());
    writeFile(plain + "/state.db", "data");
    // A container the access test calls unwritable is left alone.
    TarnwickMistakenFoldersRemover::remove([](const QString&, int) { return false; }, home.path());
    EXPECT_TRUE(QFileInfo::exists(plain));
    TarnwickMistakenFoldersRemover::remove(writable, home.path());
    // Moving a folder away changes its parent, so it is the parent whose write access is asked
    // for, and just once.
    EXPECT_EQ(asked, QStringList{QFileInfo(plain).path()}) << "the container's folder, for writing";
    EXPECT_FALSE(QFileInfo::exists(plain));
    EXPECT_FALSE(QFileInfo::exists(marked));
    // Moved, not deleted: the files are still in the user's Trash.
    const QString trashFiles = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files";
    EXPECT_FALSE(QDir(trashFiles).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // The container's other contents are left alone.
    EXPECT_TRUE(QFileInfo(QFileInfo(plain).path()).isDir());
}

} // namespace
