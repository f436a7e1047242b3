/*
 * Checks that the titles of a main menu are translated from the strings tables of a menu bundle.
 * The table of the region given to the localizer decides which titles are known; a known title
 * gets its text in the user's language with the application's name filled in, and an unknown one
 * goes to a callback. The fixture writes small bundles into a temporary directory, builds a nested
 * menu and sets French as the preferred language around each test. The last test reads the bundle
 * built with the program instead.
 */
#include "app/menu/MainMenuLocalizer.h"

#include "app/menu/LocalizedMenuBundle.h"
#include "platform/core/Bundle.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// A menu bundle with an English table and a French one; French is the user's language.
class MainMenuLocalizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        platform::Bundle::setPreferredLanguagesOverride({QStringLiteral("fr")});
    }
    // The override is static and would outlive the test, leaving later tests in the same process
    // with French.
    void TearDown() override { platform::Bundle::setPreferredLanguagesOverride({}); }

    // The first table is stored under the given region and a French one only if it is not empty.
    // Each call makes a new folder, Menu0.bundle, then Menu1.bundle, so tables from an earlier
    // call cannot show through.
    platform::Bundle bundleWith(const QByteArray& english, const QByteArray& french = {}, const QString& region = "en")
    {
        const QString root = m_dir.filePath(QStringLiteral("Menu%1.bundle").arg(m_count++));
        write(root + "/" + region + ".lproj/ZTMainMenuLocalizable.strings", english);
        if (!french.isEmpty())
            write(root + "/fr.lproj/ZTMainMenuLocalizable.strings", french);
        return platform::Bundle::withPath(root);
    }
    // ASSERT_TRUE needs a function returning void. A failure leaves only write; bundleWith still
    // goes on and returns its bundle.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // App ▸ {About AppName, —, Quit AppName}; Edit ▸ {Copy, Special ▸ {Emoji}}
    std::unique_ptr<ui::Menu> mainMenu()
    {
        auto menu = std::make_unique<ui::Menu>(QStringLiteral("Main"));
        auto app = std::make_unique<ui::Menu>(QStringLiteral("AppName"));
        app->addItemWithTitle(QStringLiteral("About AppName"), {});
        app->addSeparator();
        app->addItemWithTitle(QStringLiteral("Quit AppName"), {});
        // The title is held twice, by the item and by its submenu, and both have to be translated.
        // The submenu is moved into the item, so it has to be filled before this call.
        menu->addItemWithTitle(QStringLiteral("AppName"), {})->setSubmenu(std::move(app));
        auto special = std::make_unique<ui::Menu>(QStringLiteral("Special"));
        special->addItemWithTitle(QStringLiteral("Emoji"), {});
        auto edit = std::make_unique<ui::Menu>(QStringLiteral("Edit"));
        edit->addItemWithTitle(QStringLiteral("Copy"), {});
        edit->addItemWithTitle(QStringLiteral("Special"), {})->setSubmenu(std::move(special));
        menu->addItemWithTitle(QStringLiteral("Edit"), {})->setSubmenu(std::move(edit));
        return menu;
    }

    QTemporaryDir m_dir;
    int m_count = 0;
};

// %@ marks the place of the application's name: "Quit %@" becomes "Quit Virelle".
const QByteArray kEnglish = "/* \"Edit\" in a comment line */\n"
                            "\"AppName\" = \"%@\";\n"
                            "\"About AppName\" = \"About %@\";\n"
                            "\"Quit AppName\" = \"Quit %@\";\n"
                            "\"Edit\" = \"Edit\";\n"
                            "\"Copy\" = \"Copy\";\n"
                            "\n"
                            "\"Show-All\" = \"Show All\";\n"
                            "\"Item 2\" = \"Item 2\";\n";
const QByteArray kFrench = "\"AppName\" = \"%@\";\n"
                           "\"About AppName\" = \"À propos de %@\";\n"
                           "\"Quit AppName\" = \"Quitter %@\";\n"
                           "\"Edit\" = \"Édition\";\n"
                           "\"Copy\" = \"Copier\";\n";

TEST_F(MainMenuLocalizerTest, KeysComeFromTheDevelopmentTableByTheQuotedRunRule)
{
    // French is preferred, yet the bundle has only an en table: the keys depend on the region
    // passed here, not on the user's language.
    MainMenuLocalizer localizer(QStringLiteral("Virelle"), bundleWith(kEnglish), QStringLiteral("en"));
    // "Show-All" fails the pattern, so the first allowed quoted run later on its line, "Show All",
    // is taken; "Item 2" has none, and the comment line gives nothing.
    QSet<QString> expected{"AppName", "About AppName", "Quit AppName", "Edit", "Copy", "Show All"};
    EXPECT_EQ(localizer.localizedKeys(), expected);
}

TEST_F(MainMenuLocalizerTest, TranslatesKnownTitlesWithTheNameAndHandsTheRestToTheBlock)
{
    MainMenuLocalizer localizer(QStringLiteral("Virelle"), bundleWith(kEnglish, kFrench), QStringLiteral("en"));
    auto menu = mainMenu();
    // Special and Emoji are in neither table, which leaves them as the two titles for the
    // callback.
    QStringList handed;
    localizer.localize(*menu, [&](ui::MenuItem& item) { handed << item.title(); });

    ui::MenuItem* app = menu->items()[0];
    EXPECT_EQ(app->title(), "Virelle");
    EXPECT_EQ(app->submenu()->title(), "Virelle");
    EXPECT_EQ(app->submenu()->items()[0]->title(), QString::fromUtf8("À propos de Virelle"));
    // Index 2, because the separator takes up index 1.
    EXPECT_EQ(app->submenu()->items()[2]->title(), "Quitter Virelle");
    ui::MenuItem* edit = menu->items()[1];
    EXPECT_EQ(edit->title(), QString::fromUtf8("Édition"));
    EXPECT_EQ(edit->submenu()->title(), QString::fromUtf8("Édition"));
    EXPECT_EQ(edit->submenu()->items()[0]->title(), "Copier");
    // Unknown titles, parents before children; the separator is passed over.
    EXPECT_EQ(handed, (QStringList{"Special", "Emoji"}));
    // The callback only noted the title, and the localizer itself does not change a title it has
    // no key for.
    EXPECT_EQ(edit->submenu()->items()[1]->title(), "Special");
}

TEST_F(MainMenuLocalizerTest, WithoutATableEveryTitledItemGoesToTheBlockUnchanged)
{
    // Three ways to end up without keys: no bundle at all, a bundle with en.lproj asked for de,
    // and a table with the bytes FF FE, which never occur in UTF-8. In the last one the key "Edit"
    // is readable, but the table as a whole gives nothing.
    struct Case {
        const char* what;
        platform::Bundle bundle;
        QString region;
    };
    const Case cases[] = {
        {"no bundle", platform::Bundle(), "en"},
        {"no table for the region", bundleWith(kEnglish), "de"},
        {"table not UTF-8", bundleWith("\"Edit\" = \"\xff\xfe\";\n"), "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainMenuLocalizer localizer(QStringLiteral("Virelle"), c.bundle, c.region);
        EXPECT_TRUE(localizer.localizedKeys().isEmpty());
        auto menu = mainMenu();
        QStringList handed;
        localizer.localize(*menu, [&](ui::MenuItem& item) { handed << item.title(); });
        // Depth first, each parent before its children. The root menu's own title is not handed
        // over, and an item with a submenu appears once although its title is held twice.
        EXPECT_EQ(
            handed, (QStringList{"AppName", "About AppName", "Quit AppName", "Edit", "Copy", "Special", "Emoji"}));
        EXPECT_EQ(menu->items()[0]->submenu()->items()[0]->title(), "About AppName");
    }
}

TEST_F(MainMenuLocalizerTest, RegionEnglishFallsBackToTheEnTable)
{
    // The bundle has only en.lproj, so the key can be found only if the region name English leads
    // to that folder.
    MainMenuLocalizer localizer(QStringLiteral("Virelle"), bundleWith(kEnglish), QStringLiteral("English"));
    EXPECT_TRUE(localizer.localizedKeys().contains("Copy"));
}

TEST_F(MainMenuLocalizerTest, BuiltBundleHoldsTheTableWithTheNameMarker)
{
    // Replaces the French set in SetUp, so that the title expected at the end is the English one.
    platform::Bundle::setPreferredLanguagesOverride({QStringLiteral("en")});
    const platform::Bundle bundle = LocalizedMenuBundle::locate(platform::Bundle::main());
    ASSERT_TRUE(bundle.isValid());
    MainMenuLocalizer localizer(QStringLiteral("Virelle"), bundle, QStringLiteral("en"));
    EXPECT_TRUE(localizer.localizedKeys().contains("Quit AppName"));
    auto menu = mainMenu();
    localizer.localize(*menu, [](ui::MenuItem&) {});
    // The menu said "Quit AppName"; this result needs both the key in the built table and the %@
    // in its value.
    EXPECT_EQ(menu->items()[0]->submenu()->items()[2]->title(), "Quit Virelle");
}

} // namespace
