// Which installed entries there are: ids from the folder tree, precedence between folders, and
// what the desktop's menus also ask of an installed entry.
#include <gtest/gtest.h>

#include "platform/core/FileWatcher.h"
#include "platform/desktop/DefaultApplications.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApplications.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <map>

namespace {

using platform::XdgDesktopEntryRegistry;
using virelle::test::writeFile;

// The extra text replaces the default rather than adding to it, so a caller that passes its own
// has to bring an Exec line if the entry needs one. The default names sh, which a search of PATH
// finds.
QByteArray entry(const QByteArray& name, const QByteArray& extra = "Exec=sh\n", const QByteArray& type = "Application")
{
    return "[Desktop Entry]\nType=" + type + "\nName=" + name + "\n" + extra;
}

// id → name, from allEntries, checked against entryForId.
std::map<QString, QString> namesOf(const XdgDesktopEntryRegistry& registry)
{
    std::map<QString, QString> out;
    for (const platform::DesktopEntry& e : registry.allEntries()) {
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a map cannot do.
        EXPECT_FALSE(out.count(e.id)) << "one entry per id: " << e.id.toStdString();
        out[e.id] = e.name;
        // The single lookup and the full listing must agree on the winning file, not just on the
        // id, hence the comparison of paths.
        const auto byId = registry.entryForId(e.id);
        EXPECT_TRUE(byId && byId->path == e.path) << e.id.toStdString();
    }
    return out;
}

class XdgDesktopEntryRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The folder that tests list first. Neither folder exists until put writes into it.
    QString high() const { return dir.filePath("high/applications"); }
    QString low() const { return dir.filePath("low/applications"); }
    void put(const QString& folder, const QString& file, const QByteArray& text)
    {
        // The file may hold a relative path such as "kde4/sub.desktop", which places the entry in
        // a subfolder.
        writeFile(folder + "/" + file, text);
    }
    QTemporaryDir dir;
};

TEST_F(XdgDesktopEntryRegistryTest, IdsAndPrecedenceFollowTheFolderTree)
{
    put(high(), "plain.desktop", entry("Plain"));
    // The path below the folder becomes the id, with each slash turned into a dash.
    put(high(), "kde4/sub.desktop", entry("Sub")); // "kde4-sub"
    put(high(), "a/b/deep.desktop", entry("Deep")); // "a-b-deep"
    put(high(), "both.desktop", entry("High"));
    put(low(), "both.desktop", entry("Low")); // the first folder holding an id wins
    // A flat file and a nested one can therefore claim the same id; the folder order decides, and
    // Sub wins over LowSub.
    put(low(), "kde4-sub.desktop", entry("LowSub")); // the same id as high's kde4/sub.desktop
    put(high(), "gone.desktop", entry("Gone", "Exec=sh\nHidden=true\n")); // deleted…
    put(low(), "gone.desktop", entry("LowGone")); // …so the lower one is too
    put(high(), "link.desktop", entry("Link", "URL=https://example.org\n", "Link")); // not an application…
    put(low(), "link.desktop", entry("LowLink")); // …and it still hides the lower one
    put(high(), "nodisplay.desktop", entry("Quiet", "Exec=sh\nNoDisplay=true\n")); // listed, flagged
    put(high(), "notes.txt", "not an entry");
    put(high(), "broken.desktop", "not a key file");
    put(low(), "only-low.desktop", entry("OnlyLow"));

    // The order of the list is the precedence, the first folder being the strongest.
    const XdgDesktopEntryRegistry registry({high(), low()});
    const std::map<QString, QString> expected{{"plain", "Plain"}, {"kde4-sub", "Sub"}, {"a-b-deep", "Deep"},
        {"both", "High"}, {"nodisplay", "Quiet"}, {"only-low", "OnlyLow"}};
    EXPECT_EQ(namesOf(registry), expected);
    // Besides the hidden, non-application and unreadable files, this asks for parts of a nested
    // path: kde4 and sub are no ids by themselves.
    for (const char* none : {"gone", "link", "broken", "notes", "kde4", "sub"})
        EXPECT_FALSE(registry.entryForId(none)) << none;
    // A lookup takes the id with its file suffix too, and the path shows that the nested file won.
    EXPECT_EQ(registry.entryForId("kde4-sub.desktop")->path, high() + "/kde4/sub.desktop");
    EXPECT_TRUE(registry.entryForId("nodisplay")->noDisplay);

    // Without the higher folder the lower entries come back.
    const auto lower = namesOf(XdgDesktopEntryRegistry({low()}));
    EXPECT_EQ(lower.at("gone"), "LowGone");
    EXPECT_EQ(lower.at("link"), "LowLink");
    EXPECT_EQ(lower.at("kde4-sub"), "LowSub");
}

// The same files are read twice, first as a given folder, then through the default constructor,
// which takes its folders from the environment and leaves out entries whose programs cannot be
// found.
TEST_F(XdgDesktopEntryRegistryTest, InstalledEntriesComeFromTheXdgFoldersAndNeedTheirPrograms)
{
    const QString home = dir.filePath("home");
    const QString system = dir.filePath("system");
    put(home + "/applications", "ok.desktop", entry("Home OK"));
    put(system + "/applications", "ok.desktop", entry("System OK"));
    // The quotes have to be taken off before the program is searched for: "sh" -c true needs sh.
    put(system + "/applications", "sys.desktop", entry("System", "Exec=\"sh\" -c true\n"));
    // Exec alone would pass, but the TryExec program is missing, and that is enough to leave the
    // entry out.
    put(home + "/applications", "tryexec.desktop", entry("T", "Exec=sh\nTryExec=/nonexistent/tool\n"));
    put(home + "/applications", "exec.desktop", entry("E", "Exec=nonexistent-program-of-a-test %U\n"));
    put(home + "/applications", "quote.desktop", entry("Q", "Exec=\"sh -c true\n")); // unbalanced quote
    // Its Desktop Entry group comes second in the file. The given folder still lists it; the
    // installed set does not.
    put(home + "/applications", "second.desktop", "[Other]\nA=1\n" + entry("Second"));
    // Without an Exec line there is no program to miss, so this one stays in the installed set.
    put(home + "/applications", "noexec.desktop", entry("NoExec", ""));
    // A given folder is read as it is: the fixtures name programs nobody has.
    EXPECT_EQ(namesOf(XdgDesktopEntryRegistry({home + "/applications"})).size(), 6u);

    // Both variables are kept and restored around the part that builds the default registry, since
    // later tests share the process.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system));
    const XdgDesktopEntryRegistry installed;
    // The data home comes before the data dirs, which is why ok is named "Home OK" below.
    EXPECT_EQ(installed.folders(), (QStringList{home + "/applications", system + "/applications"}));
    const std::map<QString, QString> expected{{"ok", "Home OK"}, {"sys", "System"}, {"noexec", "NoExec"}};
    EXPECT_EQ(namesOf(installed), expected);
    EXPECT_FALSE(installed.entryForId("tryexec"));
    qputenv("XDG_DATA_HOME", oldHome);
    qputenv("XDG_DATA_DIRS", oldDirs);
}

// The default application of a type: the mimeapps lists' defaults, then the associations, each by
// folder precedence, then the parent types; only installed entries count.
TEST_F(XdgDesktopEntryRegistryTest, DefaultApplicationFollowsTheMimeAppsLists)
{
    // Stands for the user's config folder, ahead of the system one in the folder list below.
    const QString config = dir.filePath("config");
    const QString sysConfig = dir.filePath("xdg");
    const QString mime = dir.filePath("mime");
    for (const char* id : {"files", "nautilus", "thunar", "dolphin", "editor", "viewer", "gnomefiles", "removed"})
        put(high(), QString::fromLatin1(id) + ".desktop", entry(id));
    // Held by the lower folder alone, so an association made there is about this very file.
    put(low(), "lowonly.desktop", entry("lowonly"));
    writeFile(mime + "/aliases", "text/x-alias text/plain\n");
    // A line gives a type and then its parent: text/x-csrc falls back on text/plain.
    writeFile(mime + "/subclasses", "text/x-csrc text/plain\napplication/x-shellscript text/plain\n");
    const auto installed = std::make_shared<platform::InstalledApplications>(
        std::make_shared<XdgDesktopEntryRegistry>(QStringList{high(), low()}));
    // Strongest first. The flag is true for the two config folders, where the cases put mimeapps
    // lists, and false for the two entry folders, where they put mimeinfo.cache.
    const QList<platform::DefaultApplications::Folder> folders{
        {config, true}, {sysConfig, true}, {high(), false}, {low(), false}};

    // One row per rule. The five byte arrays are the contents of the list and cache files, and an
    // empty one means that file is not written.
    struct Case {
        const char* what;
        QByteArray userList, gnomeList, systemList, highCache, lowCache;
        const char* type;
        QStringList desktops;
        QString expected;
    };
    // Two rows to trace. The removed association takes removed.desktop out of the cache's list, so
    // files.desktop, next in line, is chosen. In the lower folder's cache, editor.desktop is
    // passed over because the higher folder holds that id, which leaves lowonly.desktop.
    const Case cases[] = {
        {"the user's default", "[Default Applications]\ninode/directory=thunar.desktop\n", {},
            "[Default Applications]\ninode/directory=nautilus.desktop\n",
            "[MIME Cache]\ninode/directory=files.desktop;\n", {}, "inode/directory", {}, "thunar"},
        {"a default that is not installed is passed over",
            "[Default Applications]\ninode/directory=missing.desktop;dolphin.desktop\n", {}, {}, {}, {},
            "inode/directory", {}, "dolphin"},
        {"the desktop's own list first", "[Default Applications]\ninode/directory=thunar.desktop\n",
            "[Default Applications]\ninode/directory=gnomefiles.desktop\n", {}, {}, {}, "inode/directory", {"gnome"},
            "gnomefiles"},
        {"another desktop's list is not read", {}, "[Default Applications]\ninode/directory=gnomefiles.desktop\n", {},
            "[MIME Cache]\ninode/directory=files.desktop;\n", {}, "inode/directory", {"kde"}, "files"},
        {"without defaults the added associations, then the cache",
            "[Added Associations]\ninode/directory=dolphin.desktop;\n", {}, {},
            "[MIME Cache]\ninode/directory=files.desktop;\n", {}, "inode/directory", {}, "dolphin"},
        {"a removed association is never chosen", "[Removed Associations]\ninode/directory=removed.desktop;\n", {}, {},
            "[MIME Cache]\ninode/directory=removed.desktop;files.desktop;\n", {}, "inode/directory", {}, "files"},
        {"a lower folder's association of an id a higher folder holds is not that file's", {}, {}, {}, {},
            "[MIME Cache]\ninode/directory=editor.desktop;lowonly.desktop;\n", "inode/directory", {}, "lowonly"},
        {"an alias is its type", "[Default Applications]\ntext/plain=editor.desktop\n", {}, {}, {}, {}, "text/x-alias",
            {}, "editor"},
        {"a parent type's default when the type has none", "[Default Applications]\ntext/plain=editor.desktop\n", {},
            {}, {}, {}, "text/x-csrc", {}, "editor"},
        {"the type's own associations before a parent's default", "[Default Applications]\ntext/plain=editor.desktop\n",
            {}, {}, "[MIME Cache]\ntext/x-csrc=viewer.desktop;\n", {}, "text/x-csrc", {}, "viewer"},
        {"nothing for the type", {}, {}, {}, "[MIME Cache]\ntext/plain=editor.desktop;\n", {}, "image/png", {}, ""},
    };
    for (const Case& c : cases) {
        // Clears what the previous row wrote; a leftover list would otherwise answer for a row
        // that leaves that file out.
        QDir(config).removeRecursively();
        QDir(sysConfig).removeRecursively();
        QFile::remove(high() + "/mimeinfo.cache");
        QFile::remove(low() + "/mimeinfo.cache");
        if (!c.userList.isEmpty())
            writeFile(config + "/mimeapps.list", c.userList);
        // The file name carries the desktop's name in lower case, which ties it to the "gnome" in
        // a row's desktops.
        if (!c.gnomeList.isEmpty())
            writeFile(config + "/gnome-mimeapps.list", c.gnomeList);
        if (!c.systemList.isEmpty())
            writeFile(sysConfig + "/mimeapps.list", c.systemList);
        if (!c.highCache.isEmpty())
            writeFile(high() + "/mimeinfo.cache", c.highCache);
        if (!c.lowCache.isEmpty())
            writeFile(low() + "/mimeinfo.cache", c.lowCache);
        // A new object for each row, so no answer is carried over from the files of the row
        // before.
        const platform::DefaultApplications defaults(folders, {mime}, c.desktops, installed);
        EXPECT_EQ(defaults.forContentType(QString::fromLatin1(c.type)), c.expected) << c.what;
    }
}

} // namespace

namespace {

// Runs the event loop (the watches deliver there) until `done`; false when it never is.
bool eventually(const std::function<bool()>& done)
{
    // Just an upper bound for a failing wait; a condition that comes true ends the loop at once.
    QDeadlineTimer guard(20000);
    while (!done()) {
        if (guard.hasExpired())
            return false;
        // Handles pending events for at most 20 ms, so the condition is asked again even under a
        // steady stream of them.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

TEST_F(XdgDesktopEntryRegistryTest, ADeepTreeWithLinkLoopsIsWalkedOnceAndOnly32LevelsDeep)
{
    // Depth 0 is the folder itself and depth 2 is its d/d.
    const auto level = [&](int depth) { return high() + QString("/d").repeated(depth); };
    ASSERT_TRUE(QDir().mkpath(level(200)));
    // 32 and 33 sit on either side of the limit, and 150 lies far beyond it.
    for (int depth : {0, 2, 32, 33, 150})
        put(level(depth), QStringLiteral("e%1.desktop").arg(depth), entry("E"));
    // Followed blindly, this link would list e2 again under a longer id such as d-d-d-up-d-e2.
    ASSERT_TRUE(QFile::link("../..", level(3) + "/up")); // back to level 1
    ASSERT_TRUE(QFile::link(high(), level(10) + "/loop")); // back to the top

    // fileIds only walks the tree, so the test sees the ids before any entry is parsed.
    QStringList ids;
    for (const auto& [id, path] : XdgDesktopEntryRegistry::fileIds({high()}))
        ids << id;
    // Joining the ids checks their order and count as well: e0, then d-d-e2, then the one at depth
    // 32, with nothing reached a second time through a link.
    EXPECT_EQ(ids.join(' ').toStdString(), "e0 d-d-e2 " + QString("d-").repeated(32).toStdString() + "e32");
}

// OnlyShowIn and NotShowIn against the current desktops, in their order: the first one an entry
// names decides.
TEST_F(XdgDesktopEntryRegistryTest, DefaultApplicationIsOneShownInTheCurrentDesktops)
{
    // Desktop names are in upper case in the entries and in lower case in the rows below, so the
    // match has to ignore case.
    const QString config = dir.filePath("config");
    put(high(), "kdeonly.desktop", entry("K", "Exec=sh\nOnlyShowIn=KDE;\n"));
    put(high(), "notgnome.desktop", entry("N", "Exec=sh\nNotShowIn=GNOME;\n"));
    // Names both desktops, so the order of the current desktops decides whether it is shown.
    put(high(), "gnomekde.desktop", entry("G", "Exec=sh\nOnlyShowIn=KDE;\nNotShowIn=GNOME;\n"));
    put(high(), "plain.desktop", entry("P"));
    // Both defaults end in plain.desktop, which has no conditions and so catches what the entries
    // before it refuse.
    put(config, "mimeapps.list",
        "[Default Applications]\ntext/plain=kdeonly.desktop;notgnome.desktop;plain.desktop\n"
        "text/html=gnomekde.desktop;plain.desktop\n");
    const auto installed = std::make_shared<platform::InstalledApplications>(
        std::make_shared<XdgDesktopEntryRegistry>(QStringList{high()}));
    // With gnome then kde, gnomekde is refused, because gnome comes first and NotShowIn names it;
    // kdeonly is shown, because it does not name gnome and kde then decides. With no match at all,
    // as for x-cinnamon, an OnlyShowIn entry is hidden and a NotShowIn entry is shown.
    const struct {
        QStringList desktops;
        const char* plain;
        const char* html;
    } cases[] = {
        {{}, "notgnome", "plain"},
        {{"gnome"}, "plain", "plain"},
        {{"kde"}, "kdeonly", "gnomekde"},
        {{"gnome", "kde"}, "kdeonly", "plain"},
        {{"kde", "gnome"}, "kdeonly", "gnomekde"},
        {{"x-cinnamon"}, "notgnome", "plain"},
    };
    for (const auto& c : cases) {
        const platform::DefaultApplications defaults({{config, true}, {high(), false}}, {}, c.desktops, installed);
        EXPECT_EQ(defaults.forContentType("text/plain").toStdString(), c.plain) << c.desktops.join(':').toStdString();
        EXPECT_EQ(defaults.forContentType("text/html").toStdString(), c.html) << c.desktops.join(':').toStdString();
    }
}

// One DefaultApplications lives through all the steps, so it has to notice the changes by itself:
// first an unrelated file, then a list, a table together with a list, and last a newly installed
// entry.
TEST_F(XdgDesktopEntryRegistryTest, DefaultApplicationsAreReadOnceAndAgainWhenListsTablesOrEntriesChange)
{
    const QString config = dir.filePath("config");
    const QString mime = dir.filePath("mime");
    for (const char* id : {"editor", "viewer"})
        put(high(), QString::fromLatin1(id) + ".desktop", entry(id));
    // newer.desktop is not installed yet, so text/html falls to editor until the last step writes
    // the file.
    put(config, "mimeapps.list",
        "[Default Applications]\ntext/plain=editor.desktop\ntext/html=newer.desktop;editor.desktop\n");
    writeFile(mime + "/aliases", "text/x-alias text/plain\n");
    writeFile(mime + "/subclasses", "text/x-csrc text/plain\n");
    const auto installed = std::make_shared<platform::InstalledApplications>(
        std::make_shared<XdgDesktopEntryRegistry>(QStringList{high()}));
    const platform::DefaultApplications defaults({{config, true}, {high(), false}}, {mime}, {}, installed);
    const auto answer = [&](const char* type) { return defaults.forContentType(type).toStdString(); };

    // Asks for a direct default, an alias, a child type, a list with a missing first choice and a
    // type with no answer, three times over. All fifteen lookups share one load.
    for (int round = 0; round < 3; ++round)
        for (const char* type : {"text/plain", "text/x-alias", "text/x-csrc", "text/html", "image/png"})
            EXPECT_EQ(answer(type), std::string(qstrcmp(type, "image/png") ? "editor" : "")) << type;
    EXPECT_EQ(defaults.loads(), 1);

    // Another program's settings beside the lists change nothing (seen here first, then by the
    // event loop's next turn).
    platform::FileWatcher mine;
    bool seen = false;
    mine.setHandler([&](const platform::FileEvent&) { seen = true; });
    // The watch has to be in place before the file is written, or the event would be missed and
    // the wait run out.
    ASSERT_TRUE(mine.addPath(config));
    put(config, "other.conf", "[General]\nA=1\n");
    ASSERT_TRUE(eventually([&] { return seen; }));
    // Gives the watch under test one more turn, in case its event comes after the one seen here.
    QCoreApplication::processEvents();
    EXPECT_EQ(answer("text/x-alias"), "editor");
    EXPECT_EQ(defaults.loads(), 1);

    // Replaces the whole list, so the text/html default goes as well.
    put(config, "mimeapps.list", "[Default Applications]\ntext/plain=viewer.desktop\n");
    EXPECT_TRUE(eventually([&] { return answer("text/plain") == "viewer"; })) << "a list changed";
    // The child type follows its parent's new default without a line of its own.
    EXPECT_EQ(answer("text/x-csrc"), "viewer");
    // The wait may have asked many times, but the rewritten list cost a single further load.
    EXPECT_EQ(defaults.loads(), 2);

    // Moves text/x-csrc under text/html. The table is written before the list, so both are in
    // place by the time the new list answers below.
    writeFile(mime + "/subclasses", "text/x-csrc text/html\n");
    put(config, "mimeapps.list", "[Default Applications]\ntext/html=newer.desktop;viewer.desktop\n");
    EXPECT_TRUE(eventually([&] { return answer("text/html") == "viewer"; })) << "a list changed again";
    // The list now has no line for text/x-csrc or text/plain, so viewer can only come through the
    // new parent.
    EXPECT_EQ(answer("text/x-csrc"), "viewer") << "a table changed";
    EXPECT_EQ(answer("text/plain"), "");

    // Neither lists nor tables change here. The default passed over so far starts to count because
    // its entry now exists, and text/x-csrc gets it through text/html.
    put(high(), "newer.desktop", entry("newer"));
    EXPECT_TRUE(eventually([&] { return answer("text/x-csrc") == "newer"; })) << "an entry was installed";
    EXPECT_EQ(answer("text/html"), "newer");
}
