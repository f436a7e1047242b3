// Which installed entries there are: ids from the folder tree, precedence between folders, and
// what the desktop's menus also ask of an installed entry.
#include <gtest/gtest.h>

#include "platform/desktop/DefaultApplications.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApplications.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>

namespace {

using platform::XdgDesktopEntryRegistry;
using virelle::test::writeFile;

QByteArray entry(const QByteArray& name, const QByteArray& extra = "Exec=sh\n", const QByteArray& type = "Application")
{
    return "[Desktop Entry]\nType=" + type + "\nName=" + name + "\n" + extra;
}

// id → name, from allEntries, checked against entryForId.
std::map<QString, QString> namesOf(const XdgDesktopEntryRegistry& registry)
{
    std::map<QString, QString> out;
    for (const platform::DesktopEntry& e : registry.allEntries()) {
        EXPECT_FALSE(out.count(e.id)) << "one entry per id: " << e.id.toStdString();
        out[e.id] = e.name;
        const auto byId = registry.entryForId(e.id);
        EXPECT_TRUE(byId && byId->path == e.path) << e.id.toStdString();
    }
    return out;
}

class XdgDesktopEntryRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString high() const { return dir.filePath("high/applications"); }
    QString low() const { return dir.filePath("low/applications"); }
    void put(const QString& folder, const QString& file, const QByteArray& text)
    {
        writeFile(folder + "/" + file, text);
    }
    QTemporaryDir dir;
};

TEST_F(XdgDesktopEntryRegistryTest, IdsAndPrecedenceFollowTheFolderTree)
{
    put(high(), "plain.desktop", entry("Plain"));
    put(high(), "kde4/sub.desktop", entry("Sub")); // "kde4-sub"
    put(high(), "a/b/deep.desktop", entry("Deep")); // "a-b-deep"
    put(high(), "both.desktop", entry("High"));
    put(low(), "both.desktop", entry("Low")); // the first folder holding an id wins
    put(low(), "kde4-sub.desktop", entry("LowSub")); // the same id as high's kde4/sub.desktop
    put(high(), "gone.desktop", entry("Gone", "Exec=sh\nHidden=true\n")); // deleted…
    put(low(), "gone.desktop", entry("LowGone")); // …so the lower one is too
    put(high(), "link.desktop", entry("Link", "URL=https://example.org\n", "Link")); // not an application…
    put(low(), "link.desktop", entry("LowLink")); // …and it still hides the lower one
    put(high(), "nodisplay.desktop", entry("Quiet", "Exec=sh\nNoDisplay=true\n")); // listed, flagged
    put(high(), "notes.txt", "not an entry");
    put(high(), "broken.desktop", "not a key file");
    put(low(), "only-low.desktop", entry("OnlyLow"));

    const XdgDesktopEntryRegistry registry({high(), low()});
    const std::map<QString, QString> expected{{"plain", "Plain"}, {"kde4-sub", "Sub"}, {"a-b-deep", "Deep"},
        {"both", "High"}, {"nodisplay", "Quiet"}, {"only-low", "OnlyLow"}};
    EXPECT_EQ(namesOf(registry), expected);
    for (const char* none : {"gone", "link", "broken", "notes", "kde4", "sub"})
        EXPECT_FALSE(registry.entryForId(none)) << none;
    EXPECT_EQ(registry.entryForId("kde4-sub.desktop")->path, high() + "/kde4/sub.desktop");
    EXPECT_TRUE(registry.entryForId("nodisplay")->noDisplay);

    // Without the higher folder the lower entries come back.
    const auto lower = namesOf(XdgDesktopEntryRegistry({low()}));
    EXPECT_EQ(lower.at("gone"), "LowGone");
    EXPECT_EQ(lower.at("link"), "LowLink");
    EXPECT_EQ(lower.at("kde4-sub"), "LowSub");
}

TEST_F(XdgDesktopEntryRegistryTest, InstalledEntriesComeFromTheXdgFoldersAndNeedTheirPrograms)
{
    const QString home = dir.filePath("home");
    const QString system = dir.filePath("system");
    put(home + "/applications", "ok.desktop", entry("Home OK"));
    put(system + "/applications", "ok.desktop", entry("System OK"));
    put(system + "/applications", "sys.desktop", entry("System", "Exec=\"sh\" -c true\n"));
    put(home + "/applications", "tryexec.desktop", entry("T", "Exec=sh\nTryExec=/nonexistent/tool\n"));
    put(home + "/applications", "exec.desktop", entry("E", "Exec=nonexistent-program-of-a-test %U\n"));
    put(home + "/applications", "quote.desktop", entry("Q", "Exec=\"sh -c true\n")); // unbalanced quote
    put(home + "/applications", "second.desktop", "[Other]\nA=1\n" + entry("Second"));
    put(home + "/applications", "noexec.desktop", entry("NoExec", ""));
    // A given folder is read as it is: the fixtures name programs nobody has.
    EXPECT_EQ(namesOf(XdgDesktopEntryRegistry({home + "/applications"})).size(), 6u);

    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system));
    const XdgDesktopEntryRegistry installed;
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
    const QString config = dir.filePath("config");
    const QString sysConfig = dir.filePath("xdg");
    const QString mime = dir.filePath("mime");
    for (const char* id : {"files", "nautilus", "thunar", "dolphin", "editor", "viewer", "gnomefiles", "removed"})
        put(high(), QString::fromLatin1(id) + ".desktop", entry(id));
    put(low(), "lowonly.desktop", entry("lowonly"));
    writeFile(mime + "/aliases", "text/x-alias text/plain\n");
    writeFile(mime + "/subclasses", "text/x-csrc text/plain\napplication/x-shellscript text/plain\n");
    const auto installed = std::make_shared<platform::InstalledApplications>(
        std::make_shared<XdgDesktopEntryRegistry>(QStringList{high(), low()}));
    const QList<platform::DefaultApplications::Folder> folders{
        {config, true}, {sysConfig, true}, {high(), false}, {low(), false}};

    struct Case {
        const char* what;
        QByteArray userList, gnomeList, systemList, highCache, lowCache;
        const char* type;
        QStringList desktops;
        QString expected;
    };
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
        QDir(config).removeRecursively();
        QDir(sysConfig).removeRecursively();
        QFile::remove(high() + "/mimeinfo.cache");
        QFile::remove(low() + "/mimeinfo.cache");
        if (!c.userList.isEmpty())
            writeFile(config + "/mimeapps.list", c.userList);
        if (!c.gnomeList.isEmpty())
            writeFile(config + "/gnome-mimeapps.list", c.gnomeList);
        if (!c.systemList.isEmpty())
            writeFile(sysConfig + "/mimeapps.list", c.systemList);
        if (!c.highCache.isEmpty())
            writeFile(high() + "/mimeinfo.cache", c.highCache);
        if (!c.lowCache.isEmpty())
            writeFile(low() + "/mimeinfo.cache", c.lowCache);
        const platform::DefaultApplications defaults(folders, {mime}, c.desktops, installed);
        EXPECT_EQ(defaults.forContentType(QString::fromLatin1(c.type)), c.expected) << c.what;
    }
}

} // namespace
