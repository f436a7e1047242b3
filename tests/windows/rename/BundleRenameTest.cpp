/*
 * Covers renaming an app bundle on disk to the display name in its Info.plist, through three
 * routes: a direct move at launch, an alert that offers the rename, and a move run through pkexec.
 * The launch tests move real folders in a temporary directory, with the launcher and the writable
 * check replaced by lambdas where a case needs it. The offer runs against in-memory fakes that
 * answer at once and record what was asked, and its queue is drained by hand. The pkexec tests
 * capture the command line instead of running it, but the links they resolve are real ones on
 * disk.
 */
#include <gtest/gtest.h>

#include "platform/core/PropertyList.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/ui/app/Window.h"
#include "windows/rename/AppBundleNameNormalizer.h"
#include "windows/rename/AppBundlePrivilegedRenamer.h"
#include "windows/rename/AppBundleRenameAlertPresenting.h"
#include "windows/rename/AppBundleRenameOffer.h"
#include "windows/rename/AppBundleRenameOfferUserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace windows;

namespace {

// A bundle folder with an Info.plist naming its display name.
QString makeBundle(const QString& folder, const QString& fileName, const QString& displayName)
{
    const QString path = folder + QLatin1Char('/') + fileName;
    // mkpath also creates the bundle folder and Contents on the way, so the plist below has a
    // folder to land in. The executable is only named in the plist; no such file is made.
    QDir().mkpath(path + QStringLiteral("/Contents/MacOS"));
    QVariantMap info{{QStringLiteral("CFBundleDisplayName"), displayName},
        {QStringLiteral("CFBundleExecutable"), QStringLiteral("Virelle")}};
    // ASSERT_TRUE needs a function returning void, so a failed write is recorded here and the path
    // is still returned.
    EXPECT_TRUE(platform::PropertyList::writeFile(path + QStringLiteral("/Contents/Info.plist"), info));
    return path;
}

// The table pins the rule for a new name: the text before the number must match, case included,
// and the bundle's number must be lower, but not by too much. For "Virelle 5", bundles numbered 3
// and 4 get a new name while 2, 5 and 6 do not.
TEST(BundleNameNormalizer, PreferredNames)
{
    // Numbers are compared by value: as text "10" would sort before "9", yet "My App 9" moves up
    // to "My App 10". The twenty-digit number does not fit in 64 bits and has to give no name. A
    // display name ending in "5a" or in a bare space has no usable number.
    const struct {
        const char* file;
        const char* display;
        const char* preferred; // empty: none
    } cases[] = {
        {"Virelle 4.app", "Virelle 5", "Virelle 5.app"},
        {"Virelle 3.app", "Virelle 5", "Virelle 5.app"},
        {"Virelle 2.app", "Virelle 5", ""},
        {"Virelle 5.app", "Virelle 5", ""},
        {"Virelle 6.app", "Virelle 5", ""},
        {"Virelle.app", "Virelle 5", ""},
        {"Other 4.app", "Virelle 5", ""},
        {"virelle 4.app", "Virelle 5", ""},
        {"Virelle 4.app", "Virelle 99999999999999999999", ""},
        {"My App 9.app", "My App 10", "My App 10.app"},
        {"Virelle 4.app", "Virelle 5a", ""},
        {"Virelle 4.app", "Virelle ", ""},
    };
    for (const auto& c : cases) {
        const auto preferred
            = AppBundleNameNormalizer::preferredFileName(QString::fromUtf8(c.file), QString::fromUtf8(c.display));
        // A missing value becomes a null QString, which Qt treats as equal to an empty one, so the
        // rows marked none need no branch of their own.
        EXPECT_EQ(preferred.value_or(QString()), QString::fromUtf8(c.preferred)) << c.file << " / " << c.display;
    }
    // The names 4 and 5 would qualify, so it is the AppTranslocation folder in the path that rules
    // the rename out. macOS runs an app from such a place as a temporary read-only mount.
    EXPECT_FALSE(AppBundleNameNormalizer::renameTargetURL(
        QUrl::fromLocalFile(QStringLiteral("/private/var/AppTranslocation/X/d/Virelle 4.app")),
        QStringLiteral("Virelle 5")));
    // The program path and the -psn_ argument that macOS may add are dropped; the remaining
    // arguments keep their order.
    EXPECT_EQ(AppBundleNameNormalizer::relaunchArguments({QStringLiteral("/x/Virelle"), QStringLiteral("-psn_0_123"),
                  QStringLiteral("ShowWindowAfterStart"), QStringLiteral("b")}),
        (QStringList{QStringLiteral("ShowWindowAfterStart"), QStringLiteral("b")}));
}

// The steps share one folder and depend on their order: each refused or failed attempt has to
// leave "Virelle 4.app" in place for the next one, until the working one moves it.
TEST(BundleNameNormalizer, RenamesAndRelaunchesOrMovesBack)
{
    QTemporaryDir dir;
    const QString old = makeBundle(dir.path(), QStringLiteral("Virelle 4.app"), QStringLiteral("Virelle 5"));
    const QString renamed = dir.filePath(QStringLiteral("Virelle 5.app"));

    QString launched;
    AppBundleNameNormalizer failing(platform::Bundle::withPath(old), true);
    // Reports a start that failed. The path it receives is the new one, which shows that the move
    // comes before the launch and has to be undone afterwards.
    failing.setLauncher([&](const QString& path, const QStringList&) {
        launched = path;
        return false;
    });
    EXPECT_FALSE(failing.relaunchIfRenamed());
    EXPECT_EQ(launched, renamed);
    EXPECT_TRUE(QFileInfo::exists(old));
    EXPECT_FALSE(QFileInfo::exists(renamed));

    // With false as the second argument neither route acts, although the folder is writable and
    // the names qualify.
    AppBundleNameNormalizer off(platform::Bundle::withPath(old), false);
    EXPECT_FALSE(off.relaunchIfRenamed());
    EXPECT_FALSE(off.offerTargetURL());

    // Not writable: the launch path leaves it to the offer.
    AppBundleNameNormalizer locked(platform::Bundle::withPath(old), true);
    locked.setWritableCheck([](const QString&) { return false; });
    EXPECT_FALSE(locked.relaunchIfRenamed());
    EXPECT_EQ(locked.offerTargetURL(), QUrl::fromLocalFile(renamed));

    AppBundleNameNormalizer working(platform::Bundle::withPath(old), true);
    working.setLauncher([](const QString&, const QStringList&) { return true; });
    // The two routes exclude each other: a bundle that can be moved directly has no offer target,
    // while the locked one above has. This has to be asked before relaunchIfRenamed() moves the
    // bundle away.
    EXPECT_FALSE(working.offerTargetURL());
    EXPECT_TRUE(working.relaunchIfRenamed());
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_FALSE(QFileInfo::exists(old));

    // An item already at the target: nothing happens.
    const QString other = makeBundle(dir.path(), QStringLiteral("Virelle 4.app"), QStringLiteral("Virelle 5"));
    // "Virelle 5.app" is still there from the step before, so the target is taken. The launcher
    // would report success, which leaves the occupied target as the reason for the refusal.
    AppBundleNameNormalizer blocked(platform::Bundle::withPath(other), true);
    blocked.setLauncher([](const QString&, const QStringList&) { return true; });
    EXPECT_FALSE(blocked.relaunchIfRenamed());
    EXPECT_TRUE(QFileInfo::exists(other));
}

// Answers for the renamer without touching a file. The tests set its public fields to choose the
// outcome of the next offer, then read the counters. OfferFixture writes its release and reclaim
// callbacks into the same events list, so their order against the relaunch can be compared.
class FakeRenamer : public AppBundleRenaming {
public:
    QUrl bundleURL() const override { return QUrl::fromLocalFile(QStringLiteral("/opt/Virelle 4.app")); }
    std::optional<QString> localizedDisplayName() const override { return display; }
    std::optional<QUrl> offerTargetURL() const override { return target; }
    void rename(const QUrl&, std::function<void(bool)> completion) override
    {
        // Counted but not added to events, so that list shows only the claim and the relaunch. The
        // completion runs before rename() returns.
        ++renames;
        completion(renameWorks);
    }
    bool relaunch(const QUrl&) override
    {
        ++relaunches;
        events << QStringLiteral("relaunch");
        return relaunchWorks;
    }
    bool relaunchWorks = true;
    QStringList events;
    std::optional<QString> display = QStringLiteral("Virelle 5");
    std::optional<QUrl> target = QUrl::fromLocalFile(QStringLiteral("/opt/Virelle 5.app"));
    bool renameWorks = true;
    int renames = 0;
    int relaunches = 0;
};

// Takes the place of the alert: it keeps the last configuration and answers before present()
// returns. Since shown is overwritten each time, the presentations count tells whether an alert
// was really presented.
class ScriptedPresenter : public AppBundleRenameAlertPresenting {
public:
    void present(const AppBundleRenameAlertConfiguration& c, ui::Window*,
        std::function<void(const AppBundleRenameAlertResponse&)> completion) override
    {
        shown = c;
        ++presentations;
        completion(answer);
    }
    AppBundleRenameAlertConfiguration shown;
    // Filled by the tests as {rename, suppress}: {false, true} declines the rename and asks not to
    // be shown the alert again.
    AppBundleRenameAlertResponse answer;
    int presentations = 0;
};

// State that outlives a single offer sits here: the defaults store, the fakes and the termination
// count. Repeated calls of offer() therefore behave like successive launches that share the same
// saved settings.
struct OfferFixture : ::testing::Test {
    QTemporaryDir dir;
    // Needs dir to be declared first, because members are initialised in that order and the file
    // path comes from it.
    platform::UserDefaults store{dir.filePath(QStringLiteral("d.plist"))};
    platform::dispatch::ManualExecutor queue;
    std::shared_ptr<FakeRenamer> renamer = std::make_shared<FakeRenamer>();
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    ui::Window window;
    int terminations = 0;

    // Builds a new offer each time, so nothing carries over except through the store and the
    // fakes.
    void offer()
    {
        auto o = std::make_shared<AppBundleRenameOffer>(
            renamer, std::make_shared<AppBundleRenameOfferUserDefaults>(store), presenter,
            [this] { renamer->events << QStringLiteral("release"); },
            [this] { renamer->events << QStringLiteral("reclaim"); });
        // The queue has to be set before presentIfNeeded(), so that work put on it waits for
        // drain(), which runs while o is still held.
        o->setQueue(&queue);
        // Counts the request to quit, which lets the test process go on.
        o->setTerminate([this] { ++terminations; });
        o->presentIfNeeded(&window);
        queue.drain();
    }
};

TEST_F(OfferFixture, LaterAndSuppression)
{
    presenter->answer = {false, false};
    offer();
    EXPECT_EQ(presenter->presentations, 1);
    EXPECT_EQ(presenter->shown.title, QStringLiteral("App Name Update"));
    // The old name comes from the bundle URL, "/opt/Virelle 4.app", without its extension.
    EXPECT_TRUE(presenter->shown.message.contains(QString::fromUtf8("as \u201cVirelle 4\u201d")));
    EXPECT_TRUE(presenter->shown.message.contains(QString::fromUtf8("name \u201cVirelle 5\u201d")));
    // Asks for the stored object instead of a bool, to show that nothing was written, not even
    // false.
    EXPECT_FALSE(store.object(QStringLiteral("suppressAlertRenameAppBundle_Virelle 5")).isValid());

    presenter->answer = {false, true};
    offer();
    EXPECT_TRUE(store.boolForKey(QStringLiteral("suppressAlertRenameAppBundle_Virelle 5")));
    // The key written by the second offer silences this third one, so the count stays at 2.
    offer();
    EXPECT_EQ(presenter->presentations, 2);
    EXPECT_EQ(renamer->renames, 0);
}

TEST_F(OfferFixture, RenameRelaunchesAndQuitsOnlyWhenItWorked)
{
    // Without a localized display name, the new name in the message and in the key is taken from
    // the target "/opt/Virelle 5.app".
    renamer->display.reset();
    presenter->answer = {true, true};
    renamer->renameWorks = false;
    offer();
    EXPECT_TRUE(presenter->shown.message.contains(QString::fromUtf8("name \u201cVirelle 5\u201d")));
    // The choice to suppress is stored even though the rename itself failed.
    EXPECT_TRUE(store.boolForKey(QStringLiteral("suppressAlertRenameAppBundle_Virelle 5")));
    EXPECT_EQ(renamer->renames, 1);
    EXPECT_EQ(terminations, 0);

    // The answer {true, true} has just stored the suppression, so without clearing the store the
    // next offer would show no alert.
    store.removeAllObjects();
    renamer->renameWorks = true;
    offer();
    EXPECT_EQ(renamer->relaunches, 1);
    EXPECT_EQ(terminations, 1);

    // The claim is given up before the start, and taken back when the copy did not start.
    EXPECT_EQ(renamer->events, (QStringList{QStringLiteral("release"), QStringLiteral("relaunch")}));
    store.removeAllObjects();
    renamer->events.clear();
    renamer->relaunchWorks = false;
    offer();
    EXPECT_EQ(renamer->events,
        (QStringList{QStringLiteral("release"), QStringLiteral("relaunch"), QStringLiteral("reclaim")}));
    EXPECT_EQ(terminations, 1) << "a copy that did not start leaves this one running";

    renamer->target.reset();
    offer();
    EXPECT_EQ(presenter->presentations, 3);
}

TEST(PrivilegedRenamer, RunsMoveWithSeparateArgumentsAndRefusesSystemPaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The temporary folder may itself lie behind a link. The renamer works with real paths, so the
    // expected ones must start from the real place too.
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    // The space and the apostrophe would split or break a command put together as shell text; they
    // pass unchanged only as separate arguments.
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/it's here")));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/a")));
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/pkg")));
    // Folders that are links: into the system, and to a folder a package owns.
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/lib"), base + QStringLiteral("/system")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/pkg"), base + QStringLiteral("/pkglink")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/a"), base + QStringLiteral("/alink")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), base + QStringLiteral("/etclink")));
    // Another account's home, reached through a link.
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/someone")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/someone"), base + QStringLiteral("/someonelink")));

    QStringList program;
    QStringList queried;
    int status = 0;
    // Takes three functions: one that runs a program and reports its exit status, one that says
    // whether a package owns a path, and one that lists the homes of other accounts.
    AppBundlePrivilegedRenamer renamer(
        [&](const QString& p, const QStringList& arguments, std::function<void(int)> done) {
            program = QStringList{p} + arguments;
            done(status);
        },
        [&](const QString& path) {
            queried << path;
            // Matches only the real folder. "/pkglink/Virelle 4.app" is refused below because the
            // question is asked about "/pkg/Virelle 4.app".
            return path.startsWith(base + QStringLiteral("/pkg/"));
        },
        [&] { return QStringList{base + QStringLiteral("/someone")}; });
    std::optional<bool> result;
    // Clears what the previous call left, so an old result cannot end the wait and an old command
    // line cannot pass for a new one. The wait runs the event loop, as the completion may arrive
    // later.
    auto run = [&](const QString& from, const QString& to) {
        result.reset();
        program.clear();
        queried.clear();
        renamer.rename(QUrl::fromLocalFile(from), QUrl::fromLocalFile(to), [&](bool performed) { result = performed; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
    };
    run(base + QStringLiteral("/it's here/Virelle 4.app"), base + QStringLiteral("/it's here/Virelle 5.app"));
    EXPECT_TRUE(*result);
    // With mv, -n keeps an existing target, -T treats the target as the name itself and not as a
    // folder to move into, and -- ends the options.
    EXPECT_EQ(program,
        (QStringList{QStringLiteral("pkexec"), QStringLiteral("/bin/mv"), QStringLiteral("-n"), QStringLiteral("-T"),
            QStringLiteral("--"), base + QStringLiteral("/it's here/Virelle 4.app"),
            base + QStringLiteral("/it's here/Virelle 5.app")}));
    // A linked folder is moved in, and asked about, at its real place.
    run(base + QStringLiteral("/alink/Virelle 4.app"), base + QStringLiteral("/alink/Virelle 5.app"));
    EXPECT_TRUE(*result);
    EXPECT_EQ(queried, QStringList{base + QStringLiteral("/a/Virelle 4.app")});
    // Skips the five leading entries, from pkexec to --, which leaves the source and the target.
    EXPECT_EQ(program.mid(5),
        (QStringList{base + QStringLiteral("/a/Virelle 4.app"), base + QStringLiteral("/a/Virelle 5.app")}));
    // The same folder is accepted with status 0, so the false result comes from the exit status
    // alone.
    status = 1;
    run(base + QStringLiteral("/a/Virelle 4.app"), base + QStringLiteral("/a/Virelle 5.app"));
    EXPECT_FALSE(*result);

    QStringList refused{QStringLiteral("/usr/lib/Virelle 4.app"), QStringLiteral("/usr/../usr/bin/x"),
        base + QStringLiteral("/system/Virelle 4.app"), base + QStringLiteral("/pkglink/Virelle 4.app"),
        base + QStringLiteral("/pkg/Virelle 4.app"), base + QStringLiteral("/missing/Virelle 4.app"),
        QStringLiteral("relative/Virelle 4.app"), base + QStringLiteral("/etclink/Virelle 4.app"),
        base + QStringLiteral("/someonelink/Virelle 4.app")};
    // Every system folder, by its real place.
    for (const char* system : {"/etc", "/boot", "/var", "/var/tmp", "/proc", "/sys", "/dev", "/run", "/usr", "/lib",
             "/lib64", "/bin", "/sbin"})
        if (QFileInfo(QString::fromLatin1(system)).isDir())
            refused << QString::fromLatin1(system) + QStringLiteral("/Virelle 4.app");
    // Debian 12 keeps /bin, /sbin and /lib as links into /usr.
    for (const char* merged : {"/bin", "/sbin", "/lib"})
        if (QFileInfo(QString::fromLatin1(merged)).isSymLink())
            refused << QString::fromLatin1(merged) + QStringLiteral("/Virelle 4.app");
    // The target is in a folder accepted above and the status is 0, so only the source can cause
    // the refusal. An empty program shows that the runner was not reached, which the result alone
    // would not tell.
    for (const QString& from : refused) {
        status = 0;
        run(from, base + QStringLiteral("/a/Virelle 5.app"));
        EXPECT_FALSE(*result) << from.toStdString();
        EXPECT_TRUE(program.isEmpty()) << from.toStdString();
    }
    // Nor into the system, directly or through a linked folder.
    for (const QString& to :
        {base + QStringLiteral("/system/Virelle 5.app"), base + QStringLiteral("/etclink/Virelle 5.app"),
            QStringLiteral("/etc/Virelle 5.app"), base + QStringLiteral("/someone/Virelle 5.app")}) {
        // Here the source is the accepted one, so the refusal comes from the target.
        run(base + QStringLiteral("/a/Virelle 4.app"), to);
        EXPECT_FALSE(*result) << to.toStdString();
        EXPECT_TRUE(program.isEmpty()) << to.toStdString();
    }
}

// The folders of the system and of the other accounts are refused, by the real place of the path;
// this user's own home and the folders around it are not.
TEST(PrivilegedRenamer, RefusesSystemFoldersAndOtherAccountsHomes)
{
    // The homes are passed in instead of being read from the account database. One ends in a slash
    // to show that both spellings cover what lies inside.
    const QStringList otherHomes{QStringLiteral("/home/bob"), QStringLiteral("/srv/users/carol"),
        QStringLiteral("/var/lib/postgresql"), QStringLiteral("/data/dave/")};
    // Folders match by whole path components, not by leading characters: "/opt" covers
    // "/opt/vendor" but not "/optical", and "/root" does not cover "/rootless". The folder itself
    // is refused along with its contents.
    const struct {
        const char* path;
        bool refused;
    } cases[] = {
        {"/root/Virelle.app", true},
        {"/root", true},
        {"/opt/Virelle.app", true},
        {"/opt/vendor/Virelle.app", true},
        {"/srv/Virelle.app", true},
        {"/etc/Virelle.app", true},
        {"/usr/local/Virelle.app", true},
        {"/home/bob/Virelle.app", true},
        {"/home/bob/Applications/Virelle.app", true},
        {"/home/bob", true},
        {"/home/bob/../bob/Virelle.app", true},
        {"/data/dave/Virelle.app", true},
        {"/srv/users/carol/x", true},
        {"/home/bobby/Virelle.app", false}, // a name that only begins like another home
        {"/home/ana/Applications/Virelle.app", false},
        {"/home/Virelle.app", false},
        {"/data/Virelle.app", false},
        {"/media/ana/usb/Virelle.app", false},
        {"/optical/Virelle.app", false},
        {"/rootless/Virelle.app", false},
        {"/", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppBundlePrivilegedRenamer::isRefusedPath(QString::fromLatin1(c.path), otherHomes), c.refused)
            << c.path;

    // The account database's homes: never "/" nor this user's own home or one above it.
    const QString own = QFileInfo(QDir::homePath()).canonicalFilePath();
    // Reads the accounts of the machine running the test, so the number of rounds varies and may
    // be zero.
    for (const QString& home : AppBundlePrivilegedRenamer::otherAccountsHomes()) {
        // Taken as a home, "/" would lie above every absolute path.
        EXPECT_NE(home, QStringLiteral("/"));
        // canonicalFilePath() gives an empty string when the home folder does not exist, and then
        // there is nothing to compare.
        if (!own.isEmpty()) {
            // The added slash keeps the comparison to whole folder names: "/home" counts as above
            // "/home/ana", but "/home/an" does not.
            EXPECT_FALSE(own == home || own.startsWith(home + u'/')) << home.toStdString();
        }
    }
}

} // namespace
