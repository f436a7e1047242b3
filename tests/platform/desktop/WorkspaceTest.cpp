/*
 * Checks how running processes are tied to desktop entries, and how applications are looked up,
 * URLs opened and login items written. The fixture writes entries and process folders into a
 * temporary directory, and a Workspace rooted there reads them as if they were the system's. Tests
 * then add or remove files and look again, by a poll or by letting the event loop deliver the
 * folder change. The remaining tests use the real proc, a recording URL opener, or a config home
 * moved to a temporary folder.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApplications.h"
#include "platform/desktop/LoginItems.h"
#include "platform/desktop/Workspace.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using virelle::test::writeFile;

// A fake /proc and desktop-entry folder.
class WorkspaceFixture : public ::testing::Test {
protected:
    // The entries cover the ways a process can be matched: bare program name, full path, TryExec
    // behind an env prefix, flatpak id, own bus name, and an id holding a dash.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        proc = dir.filePath("proc");
        apps = dir.filePath("applications");
        entry("org.example.Editor", "Editor", "editor %F");
        entry("org.example.Viewer", "Viewer", "/opt/viewer/bin/viewer --new");
        entry("org.example.Tool", "Tool", "env FOO=1 tool", "NoDisplay=true\nTryExec=/usr/bin/tool\n");
        entry("org.example.Flat", "Flat", "flatpak run org.example.Flat");
        entry("app.virelle.Virelle", "Virelle", "Virelle");
        entry("com.dashed-name.App", "Dashed", "dashed");
    }

    // Appends extra inside the same group, so its lines count as further keys of the entry.
    // Writing an id again replaces its file.
    void entry(const QString& id, const QString& name, const QString& exec, const QByteArray& extra = {})
    {
        writeFile(apps + "/" + id + ".desktop",
            "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + exec.toUtf8()
                + "\nIcon=" + id.toUtf8() + "\n" + extra);
    }

    // Writes the proc files of one process. The start time, 22nd field of stat, is made from the
    // pid as 1000 + pid, so pid 10 starts at 1010 and a mixed-up record is noticed. By default the
    // parent is 1 and the owner is the user running the test; a test sets ppid or uid to make a
    // helper or a foreign process.
    void process(qint64 pid, const QString& exe, const QByteArray& cgroup = "0::/user.slice\n",
        const QByteArray& flatpakInfo = {}, const QByteArray& comm = "proc\n", qint64 ppid = 1, uid_t uid = ::getuid())
    {
        const QString d = proc + "/" + QString::number(pid);
        writeFile(d + "/stat",
            QByteArray::number(pid) + " (" + comm.trimmed() + ") S " + QByteArray::number(ppid)
                + " 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 " + QByteArray::number(1000 + pid) + " 0 0\n");
        writeFile(
            d + "/status", "Name:\t" + comm + "Uid:\t" + QByteArray::number(uid) + "\t0\t0\t0\nRssAnon:\t100 kB\n");
        writeFile(d + "/cgroup", cgroup);
        writeFile(d + "/comm", comm);
        writeFile(d + "/cmdline", exe.toUtf8() + '\0');
        if (!exe.isEmpty()) {
            // The link target need not exist, so programs that are not on the machine can be
            // named.
            ASSERT_EQ(::symlink(QFile::encodeName(exe).constData(), QFile::encodeName(d + "/exe").constData()), 0);
        }
        if (!flatpakInfo.isEmpty())
            writeFile(d + "/root/.flatpak-info", flatpakInfo);
    }

    // Created at the first call and then shared, so that the loads() a test reads is the count of
    // the very object its Workspace uses.
    std::shared_ptr<platform::InstalledApplications> installed()
    {
        if (!applications)
            applications = std::make_shared<platform::InstalledApplications>(
                std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{apps}));
        return applications;
    }
    platform::Workspace workspace() { return platform::Workspace(installed(), dir.path().toStdString()); }

    std::shared_ptr<platform::InstalledApplications> applications;

    QTemporaryDir dir;
    QString proc;
    QString apps;
};

TEST_F(WorkspaceFixture, MatchesRunningApplicationsInOrder)
{
    process(10, "/usr/bin/editor"); // exec name
    process(11, "/opt/viewer/bin/viewer"); // exec path
    // The executable belongs to no entry here; the scope name does, with the id standing between
    // "app-gnome-" and "-4711".
    process(12, "/usr/lib/firefox/firefox",
        "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.example.Editor-4711.scope\n"); // scope
    process(13, "/usr/bin/bwrap", "0::/user.slice\n", "[Application]\nname=org.example.Flat\n"); // flatpak
    // The executable is the sandbox launcher, so the id has to come from the name in
    // .flatpak-info.
    process(14, "/usr/bin/unrelated"); // no match
    process(15, "/usr/bin/tool"); // TryExec
    process(16, "/work/Virelle.app/Contents/MacOS/Virelle"); // own bus name
    process(17, "/usr/bin/x", "0::/app.slice/app-com.dashed\\x2dname.App-99.scope\n"); // escaped dash
    // systemd writes a dash inside a name as \x2d because a bare dash separates the parts; undone,
    // the id is com.dashed-name.App.
    process(18, "/opt/viewer/bin/viewer", "0::/user.slice\n", {}, "viewer\n", 11); // a helper of 11
    process(19, "/usr/bin/editor", "0::/user.slice\n", {}, "editor\n", 1, ::getuid() + 1); // another user's
    process(20, "/usr/bin/helper", "0::/user.slice\n", {}, "helper\n", 10); // joins 10
    platform::Workspace ws = workspace();
    ws.setOwnBusNames({"app.virelle.Virelle"});
    // Stands in for the session bus, so pid 16 is the owner of the own name whatever runs on the
    // machine.
    ws.setBusNamePidResolver([](const QString& name) -> std::optional<qint64> {
        if (name == "app.virelle.Virelle")
            return 16;
        return std::nullopt;
    });

    QMap<qint64, platform::RunningApplication> byPid;
    for (const auto& a : ws.runningApplications())
        byPid.insert(a.pid, a);

    struct Want {
        qint64 pid;
        const char* id;
        platform::ActivationPolicy policy;
    };
    using P = platform::ActivationPolicy;
    // Pid 15 is Accessory through NoDisplay in its entry. Pid 16 is Accessory though its entry is
    // a shown one, as the owner of the own bus name.
    const Want wants[] = {
        {10, "org.example.Editor", P::Regular},
        {11, "org.example.Viewer", P::Regular},
        {12, "org.example.Editor", P::Regular},
        {13, "org.example.Flat", P::Regular},
        {15, "org.example.Tool", P::Accessory},
        {16, "app.virelle.Virelle", P::Accessory},
        {17, "com.dashed-name.App", P::Regular},
    };
    for (const Want& w : wants) {
        ASSERT_TRUE(byPid.contains(w.pid)) << w.pid;
        EXPECT_EQ(byPid[w.pid].bundleIdentifier, QString(w.id)) << w.pid;
        EXPECT_EQ(byPid[w.pid].activationPolicy, w.policy) << w.pid;
        EXPECT_EQ(byPid[w.pid].startTime, quint64(1000 + w.pid)) << w.pid;
    }
    EXPECT_EQ(byPid[10].localizedName, "Editor");
    EXPECT_EQ(byPid[10].iconName, "org.example.Editor");
    EXPECT_FALSE(byPid.contains(14));
    EXPECT_FALSE(byPid.contains(18)); // one application, however many of its processes
    EXPECT_FALSE(byPid.contains(19));
    EXPECT_FALSE(byPid.contains(20));
    // A helper is left out of the list, yet asking for its pid gives its parent's application
    // under the helper's own pid.
    EXPECT_EQ(ws.runningApplicationForPid(20)->bundleIdentifier, "org.example.Editor");
    EXPECT_EQ(ws.runningApplicationForPid(20)->pid, 20);

    // A process without an entry still gets a record when asked for by pid, with no identifier and
    // the Prohibited policy.
    const auto unmatched = ws.runningApplicationForPid(14);
    ASSERT_TRUE(unmatched);
    EXPECT_EQ(unmatched->activationPolicy, P::Prohibited);
    EXPECT_TRUE(unmatched->bundleIdentifier.isEmpty());
    // Pids 10 and 12 count separately, since neither is the parent of the other; 19 and 20 stay
    // out as they did above.
    EXPECT_EQ(ws.runningApplicationsWithBundleIdentifier("org.example.Editor").size(), 2);
}

TEST_F(WorkspaceFixture, LaunchAndTerminateNoticesFromProcDiff)
{
    process(10, "/usr/bin/editor");
    platform::Workspace ws = workspace();
    QList<qint64> launched, terminated;
    QObject::connect(&ws, &platform::Workspace::didLaunchApplication, [&](const auto& a) { launched << a.pid; });
    QObject::connect(&ws, &platform::Workspace::didTerminateApplication, [&](const auto& a) { terminated << a.pid; });
    ws.pollApplications(); // first look: no notices
    process(11, "/opt/viewer/bin/viewer");
    // One process appears and another goes between the two polls, so the second poll has to report
    // one of each.
    QDir(proc + "/10").removeRecursively();
    ws.pollApplications();
    EXPECT_EQ(launched, QList<qint64>{11});
    EXPECT_EQ(terminated, QList<qint64>{10});
}

TEST_F(WorkspaceFixture, EntriesAreReadOnceAndAgainWhenTheirFolderChanges)
{
    process(10, "/usr/bin/editor");
    // Runs a program that has no entry yet, so it stays out of the list until the entry is written
    // below.
    process(30, "/usr/bin/newapp");
    platform::Workspace ws = workspace();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ws.runningApplications().size(), 1);
    EXPECT_TRUE(ws.runningApplicationForPid(10));
    // Listing three times and asking for one pid cost a single read of the entries.
    EXPECT_EQ(installed()->loads(), 1);

    entry("org.example.New", "New", "/usr/bin/newapp");
    // The wait runs the event loop, which the folder watch needs to deliver its change; a plain
    // loop over runningApplications would not give it a turn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws.runningApplications().size() == 2; }, 5000));
    // However often the wait asked, the new file led to one more read.
    EXPECT_EQ(installed()->loads(), 2);
}

TEST_F(WorkspaceFixture, ApplicationUrlByIdentifier)
{
    platform::Workspace ws = workspace();
    EXPECT_EQ(ws.urlForApplicationWithBundleIdentifier("org.example.Viewer").toLocalFile(),
        apps + "/org.example.Viewer.desktop");
    EXPECT_TRUE(ws.urlForApplicationWithBundleIdentifier("org.example.Missing").isEmpty());
    // An unknown id is refused before there is anything to start.
    EXPECT_FALSE(ws.launchApplication("org.example.Missing"));
}

TEST(Workspace, ReadsThisProcessFromTheRealProc)
{
    // The registry's folder does not exist, so no entry can match; the record has to come from
    // proc alone.
    platform::Workspace ws(std::make_shared<platform::InstalledApplications>(
        std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{"/nonexistent"})));
    const auto self = ws.runningApplicationForPid(::getpid());
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->isCurrentApplication());
    EXPECT_FALSE(self->isTerminated());
    EXPECT_GT(self->startTime, 0u);
    EXPECT_EQ(self->executablePath, QFileInfo("/proc/self/exe").symLinkTarget());
    // A record whose process is gone (or reused) never gets a signal.
    platform::RunningApplication stale = *self;
    // One tick off makes the record describe a different process with this pid. If terminate()
    // went by pid alone, the signal would hit the test itself.
    stale.startTime += 1;
    EXPECT_TRUE(stale.isTerminated());
    EXPECT_FALSE(stale.terminate());
}

TEST(Workspace, OpensOnlyAllowedSchemes)
{
    platform::Workspace ws(std::make_shared<platform::InstalledApplications>(
        std::make_shared<platform::XdgDesktopEntryRegistry>(QStringList{"/nonexistent"})));
    QList<QUrl> opened;
    // Takes the place of the real opener, so no browser or mail program starts, and records what
    // got past the scheme check.
    ws.setUrlOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/a", true},
        {"http://example.org", true},
        {"mailto:a@example.org", true},
        {"file:///tmp", true},
        {"app://launch", false},
        {"javascript:alert(1)", false},
        {"smb://host/share", false},
        {"HTTPS://EXAMPLE.ORG", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ws.openURL(QUrl(c.url)), c.opens) << c.url;
    // The five allowed cases reached the opener and the three refused ones did not. The upper-case
    // URL is among the five because QUrl lowers the scheme.
    EXPECT_EQ(opened.size(), 5);
}

TEST(LoginItems, WrittenRewrittenAndRemovedUnderConfigHome)
{
    QTemporaryDir dir;
    // The variable belongs to the whole process, so its value is kept here and put back at the
    // end.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    platform::LoginItems items;
    EXPECT_EQ(items.folder(), dir.path() + "/autostart");
    const QString id = "app.virelle.Virelle.launcher";
    EXPECT_FALSE(items.isEnabled(id));

    ASSERT_TRUE(
        items.setEnabled(id, true, "/opt/Old Place/Virelle.app/Contents/MacOS/VirelleLauncher", {"--from", "100%"}));
    EXPECT_TRUE(items.isEnabled(id));
    // Enabling an id again replaces its file, as after the application was moved: the new path is
    // in the text and nothing of the old one remains.
    ASSERT_TRUE(items.setEnabled(id, true, "/home/u/Applications/Virelle.app/Contents/MacOS/VirelleLauncher"));
    QFile f(items.entryPath(id));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    f.close();
    EXPECT_TRUE(text.contains("Exec=/home/u/Applications/Virelle.app/Contents/MacOS/VirelleLauncher\n"))
        << text.constData();
    EXPECT_FALSE(text.contains("Old Place"));

    // A desktop that turned the entry off.
    QFile edit(items.entryPath(id));
    ASSERT_TRUE(edit.open(QIODevice::Append));
    // The file still exists but now says Hidden=true, so isEnabled has to read the content and not
    // just look for the file.
    edit.write("Hidden=true\n");
    edit.close();
    EXPECT_FALSE(items.isEnabled(id));

    // Turning off deletes the file, including one the desktop had marked hidden.
    ASSERT_TRUE(items.setEnabled(id, false, {}));
    EXPECT_FALSE(QFile::exists(items.entryPath(id)));
    EXPECT_FALSE(items.isEnabled(id));
    EXPECT_TRUE(items.setEnabled(id, false, {})); // already off

    // Text that would add lines of its own to the entry is refused.
    EXPECT_FALSE(items.setEnabled(id, true, "/bin/true", {"x\nExec=/bin/evil"}));
    // An id becomes a file name, so one with a path in it would land outside the autostart folder.
    // The program must be an absolute path.
    EXPECT_FALSE(items.setEnabled("../escape", true, "/bin/true"));
    EXPECT_FALSE(items.setEnabled(id, true, "relative/path"));
    qputenv("XDG_CONFIG_HOME", old);
}

TEST(LoginItems, ExecLineQuoting)
{
    // Quotes appear just where needed: a plain path stays bare, while a space puts that one
    // argument in double quotes.
    EXPECT_EQ(platform::LoginItems::execLine("/usr/bin/app", {}), "/usr/bin/app");
    EXPECT_EQ(platform::LoginItems::execLine("/opt/My App/app", {"a b"}), "\"/opt/My App/app\" \"a b\"");
    // A percent sign starts a field code in Exec, so a literal one is doubled.
    EXPECT_EQ(platform::LoginItems::execLine("/usr/bin/app", {"50%"}), "/usr/bin/app 50%%");
    // The result holds two backslashes before the dollar sign: one escapes it inside the quotes,
    // and that backslash is itself escaped because the value is a desktop-file string.
    EXPECT_EQ(platform::LoginItems::execLine("/usr/bin/app", {"$HOME"}), "/usr/bin/app \"\\\\$HOME\"");
}

} // namespace
