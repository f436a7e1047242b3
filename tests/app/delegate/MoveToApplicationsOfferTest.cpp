/*
 * Runs the offer to copy a bundle into an applications folder, with its services replaced by
 * lambdas that record into a fixture. A test lays out bundles under one temporary directory, sets
 * the answer to be given, calls copyAppToApplications and then reads the recorded lists and the
 * files on disk. Copying and trashing really happen inside that directory, while questions,
 * messages, terminations and menu entry changes are only noted. The last two tests go past the
 * recorded services: one rewrites a desktop entry under a redirected XDG_DATA_HOME, the other
 * opens the system's own windows and ends them from a timer.
 */
#include <gtest/gtest.h>

#include "app/delegate/MoveToApplicationsOffer.h"
#include "platform/core/FileManager.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

using namespace app;

namespace {

struct MoveOffer : ::testing::Test {
    QTemporaryDir dir;
    // Must stay below dir: members are initialised in order of declaration, and the store's path
    // is taken from dir.
    platform::UserDefaults store{dir.filePath(QStringLiteral("d.plist"))};
    // Code 1000 accepts the move and 1001 declines it; the second value is the suppression box.
    // ask reads this member when the question comes, so a test sets it before the call.
    MoveToApplicationsOffer::Answer answer{1000, false};
    int asked = 0;
    QStringList told, trashed, terminated;
    QList<QPair<QString, QString>> repointed;
    // Maps a bundle path to its identifier. Only bundleAt writes to it, so trashing or copying a
    // bundle leaves the map as it was.
    QMap<QString, QString> identifiers;

    // Creates folder/Virelle.app whose executable holds nothing but the identifier, so that
    // reading the file tells which bundle lies at a path. A second call for the same folder
    // overwrites both the file and the recorded identifier, which turns the bundle there into
    // another application.
    QString bundleAt(const QString& folder, const QString& id)
    {
        const QString path = dir.filePath(folder + QStringLiteral("/Virelle.app"));
        QDir().mkpath(path + QStringLiteral("/Contents/MacOS"));
        QFile f(path + QStringLiteral("/Contents/MacOS/Virelle"));
        f.open(QIODevice::WriteOnly);
        f.write(id.toUtf8());
        identifiers[path] = id;
        return path;
    }

    // The services are built anew for each offer, but they write to the fixture's one store and
    // one set of lists, so a second offer in a test sees the suppression saved by the first.
    MoveToApplicationsOffer offer(const QString& bundle) { return MoveToApplicationsOffer(services(bundle)); }

    MoveToApplicationsOffer::Services services(const QString& bundle)
    {
        MoveToApplicationsOffer::Services s;
        s.bundlePath = bundle;
        s.appName = QStringLiteral("Virelle");
        s.applicationFolders = {dir.filePath(QStringLiteral("Applications")), dir.filePath(QStringLiteral("opt"))};
        // Creates the folder on request, so a test that starts from Downloads need not make it. It
        // is also the first of the applicationFolders, so a bundle copied there counts as
        // installed.
        s.userApplicationsFolder = [this]() -> std::optional<QString> {
            QDir().mkpath(dir.filePath(QStringLiteral("Applications")));
            return dir.filePath(QStringLiteral("Applications"));
        };
        s.store = &store;
        s.ask = [this](const MoveToApplicationsOffer::Question& q) {
            ++asked;
            // Checked on whichever question a test brings up, not in one test alone.
            EXPECT_EQ(q.buttons.size(), 2);
            EXPECT_TRUE(q.showsSuppression);
            return answer;
        };
        s.tell = [this](const QString& m, const QString&) { told << m; };
        // The keys are paths without a trailing slash, so the path is cleaned before the lookup.
        // An unknown path gives an empty identifier.
        s.bundleIdentifierAt = [this](const QString& p) { return identifiers.value(QDir::cleanPath(p)); };
        s.terminateAppAt = [this](const QString& p) { terminated << p; };
        // Really removes the item, so its place is free afterwards. The path is noted first and
        // thus appears in the list even when the removal fails.
        s.trash = [this](const QString& p, QString*) {
            trashed << p;
            return bool(platform::FileManager::removeItem(p));
        };
        s.copy = [](const QString& from, const QString& to, QString* error) {
            const auto status = platform::FileManager::copyItem(from, to);
            // The text is written only on failure and only if the caller passed somewhere to put
            // it.
            if (!status && error)
                *error = status.error();
            return bool(status);
        };
        s.repointEntries = [this](const QString& from, const QString& to) { repointed.append({from, to}); };
        return s;
    }
};

TEST_F(MoveOffer, NoOfferInsideAnApplicationsFolderOrOnceSuppressed)
{
    EXPECT_FALSE(
        offer(bundleAt(QStringLiteral("Applications"), QStringLiteral("app.virelle.Virelle"))).copyAppToApplications());
    // A folder further down counts too: this bundle is at opt/virelle/Virelle.app, two levels
    // below the listed opt.
    EXPECT_FALSE(
        offer(bundleAt(QStringLiteral("opt/virelle"), QStringLiteral("app.virelle.Virelle"))).copyAppToApplications());
    EXPECT_EQ(asked, 0);
    // "Applications2" is not below "Applications".
    EXPECT_FALSE(offer(bundleAt(QStringLiteral("Applications2"), QStringLiteral("app.virelle.Virelle")))
                     .isInApplicationsFolder());

    const QString downloaded = bundleAt(QStringLiteral("Downloads"), QStringLiteral("app.virelle.Virelle"));
    answer = {1001, true}; // "Don't move", with the box ticked
    EXPECT_FALSE(offer(downloaded).copyAppToApplications());
    EXPECT_TRUE(store.boolForKey(QStringLiteral("suppressAlertMovePellmarToApplications")));
    // A new offer on the same store: the saved key now ends the call before the question, so asked
    // stays at 1.
    EXPECT_FALSE(offer(downloaded).copyAppToApplications());
    EXPECT_EQ(asked, 1);
}

// An install into a prefix of the user's choice is installed: its link and entry lead there.
TEST_F(MoveOffer, NoOfferForABundleInstalledIntoAPrefix)
{
    // The layout that counts as installed is prefix/lib/virelle/Virelle.app together with a link
    // prefix/bin/virelle that leads to the executable inside that bundle.
    const QString installed = bundleAt(QStringLiteral("prefix/lib/virelle"), QStringLiteral("app.virelle.Virelle"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("prefix/bin"))));
    // A relative target is resolved from the link's own folder: prefix/bin/../lib/virelle is
    // prefix/lib/virelle. It must not be read against the working directory.
    ASSERT_TRUE(QFile::link(QStringLiteral("../lib/virelle/Virelle.app/Contents/MacOS/Virelle"),
        dir.filePath(QStringLiteral("prefix/bin/virelle"))));
    const auto folder = MoveToApplicationsOffer::installedPrefixFolder(installed);
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, dir.filePath(QStringLiteral("prefix/lib/virelle")));
    EXPECT_TRUE(MoveToApplicationsOffer::installedPrefixFolder(installed + QStringLiteral("/")));

    // The same folders without the link, or a link elsewhere, are a copy like any other.
    const QString unlinked = bundleAt(QStringLiteral("other/lib/virelle"), QStringLiteral("app.virelle.Virelle"));
    EXPECT_FALSE(MoveToApplicationsOffer::installedPrefixFolder(unlinked));
    // third has a link of the right name in the right place, but it leads into other/lib/virelle,
    // so it says nothing for the bundle in third.
    const QString elsewhere = bundleAt(QStringLiteral("third/lib/virelle"), QStringLiteral("app.virelle.Virelle"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("third/bin"))));
    ASSERT_TRUE(QFile::link(
        unlinked + QStringLiteral("/Contents/MacOS/Virelle"), dir.filePath(QStringLiteral("third/bin/virelle"))));
    EXPECT_FALSE(MoveToApplicationsOffer::installedPrefixFolder(elsewhere));
    EXPECT_FALSE(MoveToApplicationsOffer::installedPrefixFolder(
        bundleAt(QStringLiteral("Downloads"), QStringLiteral("app.virelle.Virelle"))));
    EXPECT_FALSE(MoveToApplicationsOffer::installedPrefixFolder(QString()));
}

// The shell's one parent-path rule: a folder is the parent of the paths that continue it with
// "/", so the root is the parent of none and never makes every place count as installed.
TEST_F(MoveOffer, TheRootIsNoApplicationsFolder)
{
    const QString downloaded = bundleAt(QStringLiteral("Downloads"), QStringLiteral("app.virelle.Virelle"));
    MoveToApplicationsOffer::Services s = services(downloaded);
    // By this rule a path below "/" would have to begin with "//", while the bundle's absolute
    // path begins with a single slash.
    s.applicationFolders = {QStringLiteral("/")};
    EXPECT_FALSE(MoveToApplicationsOffer(s).isInApplicationsFolder());
    s.applicationFolders = {dir.path() + QStringLiteral("/")};
    EXPECT_TRUE(MoveToApplicationsOffer(s).isInApplicationsFolder()) << "a trailing slash names the same folder";
}

TEST_F(MoveOffer, CopiesAsTheUserAndLeavesTheRunningCopy)
{
    const QString downloaded = bundleAt(QStringLiteral("Downloads"), QStringLiteral("app.virelle.Virelle"));
    answer = {1000, true}; // the box and the move together: both happen
    const auto copy = offer(downloaded).copyAppToApplications();
    ASSERT_TRUE(copy);
    // The result is the path of the new bundle itself, not of the folder that received it.
    EXPECT_EQ(*copy, dir.filePath(QStringLiteral("Applications/Virelle.app")));
    EXPECT_TRUE(QFile::exists(*copy + QStringLiteral("/Contents/MacOS/Virelle")));
    EXPECT_TRUE(QFile::exists(downloaded + QStringLiteral("/Contents/MacOS/Virelle")));
    EXPECT_TRUE(store.boolForKey(QStringLiteral("suppressAlertMovePellmarToApplications")));
    // Applications was empty, so nothing had to be cleared away, and the source is not trashed
    // after the copy either.
    EXPECT_TRUE(trashed.isEmpty());
    // The menu entry follows the copy, once.
    EXPECT_EQ(repointed, (QList<QPair<QString, QString>>{{downloaded, *copy}}));
}

TEST_F(MoveOffer, AnItemInTheWayIsReplacedOnlyWhenItIsTheSameApplication)
{
    const QString downloaded = bundleAt(QStringLiteral("Downloads"), QStringLiteral("app.virelle.Virelle"));
    // Same bundle name and same destination as the download; only the identifier differs, and that
    // alone decides whether the item may be replaced.
    const QString other = bundleAt(QStringLiteral("Applications"), QStringLiteral("org.example.Other"));
    EXPECT_FALSE(offer(downloaded).copyAppToApplications());
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(trashed.isEmpty());
    EXPECT_TRUE(repointed.isEmpty()) << "no copy, no new entry";
    EXPECT_TRUE(terminated.isEmpty());
    // The file's content is the identifier it was created with, so reading it back shows that the
    // download was not written over it.
    QFile mark(other + QStringLiteral("/Contents/MacOS/Virelle"));
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    EXPECT_EQ(mark.readAll(), QByteArray("org.example.Other")) << "another product stays untouched";
    mark.close();

    bundleAt(QStringLiteral("Applications"), QStringLiteral("app.virelle.Virelle")); // an older copy of ours
    const auto copy = offer(downloaded).copyAppToApplications();
    ASSERT_TRUE(copy);
    // Both lists name the destination, not the running download. Being separate lists, they say
    // nothing about which of the two steps came first.
    EXPECT_EQ(terminated, QStringList{*copy});
    EXPECT_EQ(trashed, QStringList{*copy});
}

// The user's menu entry (written by the install script for the bundle where it was built)
// starts the copy in Applications once the move is done; another program's entry stays.
TEST_F(MoveOffer, TheUsersMenuEntryStartsTheMovedCopy)
{
    // repointUserEntry is static and has no access to the fixture's identifier map, so these
    // bundles describe themselves on disk with an Info.plist and an executable that may be run.
    const auto bundleWithInfo = [&](const QString& folder) {
        const QString path = bundleAt(folder, QStringLiteral("app.virelle.Virelle"));
        QFile info(path + QStringLiteral("/Contents/Info.plist"));
        EXPECT_TRUE(info.open(QIODevice::WriteOnly));
        info.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                   "<key>CFBundleExecutable</key><string>Virelle</string>"
                   "<key>CFBundleIdentifier</key><string>app.virelle.Virelle</string></dict></plist>\n");
        QFile::setPermissions(path + QStringLiteral("/Contents/MacOS/Virelle"), QFile::ReadOwner | QFile::ExeOwner);
        return path;
    };
    const QString built = bundleWithInfo(QStringLiteral("build"));
    const QString moved = bundleWithInfo(QStringLiteral("Applications"));
    const QByteArray data = dir.filePath(QStringLiteral("data")).toUtf8();
    // The variable belongs to the whole process, so its value is kept and put back at the end. The
    // checks in between are EXPECTs, which carry on after a failure; an ASSERT there would return
    // before the value is restored.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data);
    const QString entry = QString::fromUtf8(data) + QStringLiteral("/applications/app.virelle.Virelle.desktop");
    QDir().mkpath(QFileInfo(entry).path());
    const auto writeEntry = [&](const QString& program) {
        QFile f(entry);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Desktop Entry]\nType=Application\nName=Virelle\nExec=" + program.toUtf8() + "\n");
    };
    const auto exec = [&] {
        QFile f(entry);
        f.open(QIODevice::ReadOnly);
        const QByteArray text = f.readAll();
        // The searched text is 6 characters long, newline included, so adding 6 gives the start of
        // the value. In the text from writeEntry the newline is at 45 and the value starts at 51,
        // running up to the next newline.
        const qsizetype at = text.indexOf("\nExec=") + 6;
        return QString::fromUtf8(text.mid(at, text.indexOf('\n', at) - at));
    };
    const QString builtProgram = QFileInfo(built + QStringLiteral("/Contents/MacOS/Virelle")).absoluteFilePath();
    const QString movedProgram = QFileInfo(moved + QStringLiteral("/Contents/MacOS/Virelle")).absoluteFilePath();

    writeEntry(builtProgram);
    MoveToApplicationsOffer::repointUserEntry(QStringLiteral("app.virelle.Virelle"), built, moved);
    EXPECT_EQ(exec(), movedProgram);

    // The entry's file name still carries our identifier, but its program lies outside the built
    // bundle, and so the line must survive unchanged.
    writeEntry(QStringLiteral("/usr/bin/virelle-other"));
    MoveToApplicationsOffer::repointUserEntry(QStringLiteral("app.virelle.Virelle"), built, moved);
    EXPECT_EQ(exec(), QStringLiteral("/usr/bin/virelle-other"));
    // Unset and set to nothing both read as empty here and both end as unset; the XDG base
    // directory rules treat the two alike.
    if (saved.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}

// The offer passes: its window stays out of the task bar and the pager, asking or telling.
TEST(MoveOfferWindow, StaysOutOfTheTaskBar)
{
    const MoveToApplicationsOffer::Services services = MoveToApplicationsOffer::systemServices();
    for (bool asking : {true, false}) {
        bool seen = false;
        // ask and tell block while their window is modal, so the check is queued beforehand and
        // runs inside their event loop. The modal run is stopped whether or not a window was
        // found, so that the call can return.
        QTimer::singleShot(0, [&] {
            ui::Window* shown = ui::Application::shared().modalWindow();
            if (shown) {
                seen = true;
                EXPECT_EQ(shown->windowRole(), ui::WindowRole::Attached) << (asking ? "asking" : "telling");
                EXPECT_EQ(shown->windowType(), Qt::Tool) << (asking ? "asking" : "telling");
            }
            ui::Application::shared().stopModalWithCode(1000);
        });
        if (asking) {
            MoveToApplicationsOffer::Question q;
            q.message = QStringLiteral("Move?");
            q.buttons = {QStringLiteral("Move"), QStringLiteral("Do Not Move")};
            services.ask(q);
        } else {
            services.tell(QStringLiteral("Could not move"), QString());
        }
        // Without this check, a timer that found no window would skip the role and type checks and
        // the test would pass.
        EXPECT_TRUE(seen) << (asking ? "asking" : "telling") << ": no modal window";
    }
}

} // namespace
