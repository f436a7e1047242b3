/*
 * Checks the application's texts from two sides: the English tables in the built bundle, and the
 * accessor functions the program calls. The first test reads the table files directly and compares
 * them with a list of keys and texts. The others point the main bundle at a temporary folder,
 * where a test writes just the tables it needs, or none, and then calls the accessors. This shows
 * the built-in English texts, the use of translations and the fallback when a table is damaged or
 * absent. Bundle path and preferred languages are global, so the fixture restores them after each
 * test.
 */
#include "foundation/text/LocalizationManager.h"
#include "platform/core/Bundle.h"
#include "platform/core/StringsFile.h"
#include "preferences/strings/AlertsStringsPaleteLocalizable.h"
#include "preferences/strings/PanelWindowContextualMenuLocalizable.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "preferences/strings/PreferencesStringsLocalizable.h"
#include "preferences/strings/ShellTextsLocalizable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// One expected table line. The strings are kept as plain bytes and converted from UTF-8 when
// compared.
struct Entry {
    const char* table;
    const char* key;
    // The text as the table holds it after parsing, with placeholders still in it. It may differ
    // from what the accessor returns: the table has "Cleaning", and the accessor gives
    // "Cleaning...".
    const char* english;
};

// Every key of the application's tables with its English text; stored translations key on these.
const Entry kEntries[] = {
    {"PanelWindowLocalizable", "Memory_usage", "Memory Usage"},
    {"PanelWindowLocalizable", "Heavy_applications", "Heavy applications"},
    {"PanelWindowLocalizable", "Clean_up_memory_button_title", "Free up memory"},
    {"PanelWindowLocalizable", "Clean_up_memory_button_stateCleaning", "Cleaning"},
    {"PanelWindowLocalizable", "Memory_usage_diagram_used_category", "Used"},
    {"PanelWindowLocalizable", "Memory_usage_diagram_free_category", "Free"},
    {"PanelWindowLocalizable", "Status_item_tooltip_template", "%1$@\nUsed memory: %2$@\nFree memory: %3$@"},
    {"PanelWindowLocalizable", "Used_memory_template", "%1$@ used of %2$@"},
    {"PanelWindowLocalizable", "Cleaned_memory_template", "%1$@ cleaned at %2$@"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_CleanMemoryMenuItemTitle", "Free up Memory"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_MemoryInfoMenuItemTitle", "%@ of %@ used"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_AboutVirelleMenuItemTitle", "About Virelle"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_RescanMenuItemTitle", "Rescan Disk Usage"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_PreferencesMenuItemTitle", "Preferences..."},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_SettingsMenuItemTitle", "Settings..."},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_CheckForUpdatesMenuItemTitle",
        "Check for Updates..."},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_NewsMenuItemTitle", "News..."},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_ShareMenuItemTitle", "Share"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_RateMenuItemTitle", "Rate"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_ContactUsMenuItemTitle", "Contact Us..."},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_QuitMenuItemTitle", "Quit Virelle"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_ResetNSUserDefaultsMenuItemTitle",
        "Reset NSUserDefaults"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_ShowNewsAutomaticallyMenuItemTitle",
        "Show News Automatically"},
    {"PanelWindowContextualMenuLocalizable", "PanelWindowContextualMenu_HelpDeskMenuItemTitle", "Help Desk..."},
    {"PreferencesStringsLocalizable", "SwitchTitle", "Title in menu:"},
    {"PreferencesStringsLocalizable", "NoTextSwitchTitle", "No Text"},
    {"PreferencesStringsLocalizable", "UsedinPercentsSwitchTitle", "Used in Percents"},
    {"PreferencesStringsLocalizable", "FreeinPercentsSwitchTitle", "Free in Percents"},
    {"PreferencesStringsLocalizable", "UsedSizeSwitchTitle", "Used Size"},
    {"PreferencesStringsLocalizable", "FreeSizeSwitchTitle", "Free Size"},
    {"PreferencesStringsLocalizable", "PrefTabGeneral", "General"},
    {"PreferencesStringsLocalizable", "PrefTabAutomation", "Automation"},
    {"PreferencesStringsLocalizable", "PrefWindowName", "Preferences"},
    {"PreferencesStringsLocalizable", "PrefWindowName_settings", "Settings"},
    {"PreferencesStringsLocalizable", "GaTitleNeedsAccess", "Allow reading your folders to find all files"},
    {"PreferencesStringsLocalizable", "CheckboxTitleLaunchAtSystemStartup", "Launch Virelle at system startup"},
    {"PreferencesStringsLocalizable", "CheckboxTitleShowNotificationWhenMemoryIsCleaned",
        "Show a notification when the memory is cleaned"},
    {"PreferencesStringsLocalizable", "CheckboxTitleForceSwitchHiddenFilesVisibility",
        "Force switch hidden files visibility"},
    {"PreferencesStringsLocalizable", "ScanDiskUsageAppStartupCheckboxTitle", "Scan Disk Usage at application startup"},
    {"PreferencesStringsLocalizable", "CleanUpMemoryIfLargeAppQuitCheckboxTitle",
        "Clean up memory if a large application quits"},
    {"AlertsStringsPaleteLocalizable", "PrefLaunchAtLoginIsEnabledYesI",
        "Couldn't add Helper App to launch at login item list."},
    {"AlertsStringsPaleteLocalizable", "PrefLaunchAtLoginIsEnabledNoI",
        "Couldn't remove Helper App from launch at login item list."},
    {"AlertsStringsPaleteLocalizable", "PrefLaunchAtLoginMText", "An error ocurred"},
    {"AlertsStringsPaleteLocalizable", "ProcTabConwrongFolderHasBeenSelectedMessageText",
        "Please grant access to the Home folder"},
    {"AlertsStringsPaleteLocalizable", "ProcTabConwrongFolderHasBeenSelectedInformativeText",
        "Select the Home folder and press the Confirm button."},
    {"AlertsStringsPaleteLocalizable", "AdBasedOnSpWrongFolderRYesMessageText",
        "Please grant access to the Home folder"},
    {"AlertsStringsPaleteLocalizable", "AdBasedOnSpWrongFolderRYesInformativeText",
        "Select the Home folder and press the Confirm button."},
    {"AlertsStringsPaleteLocalizable", "AdBasedOnSpWrongFolderRNoMessageText",
        "Please grant access to the Startup Disk"},
    {"AlertsStringsPaleteLocalizable", "AdBasedOnSpWrongFolderRNoInformativeText",
        "Select the Startup Disk and press the Grant Access button."},
    {"AlertsStringsPaleteLocalizable", "AppDelegateAppShouldTerMessage",
        "Could not save changes while quitting. Quit anyway?"},
    {"AlertsStringsPaleteLocalizable", "AppDelegateAppShouldTerInformative",
        "Quitting now will lose any changes you have made since the last successful save"},
    {"AlertsStringsPaleteLocalizable", "AppDelegateAppShouldTerQuitBtn", "Quit anyway"},
    {"AlertsStringsPaleteLocalizable", "AppDelegateCopyAppToAppsMoveBtn", "Move to Applications Folder"},
    {"AlertsStringsPaleteLocalizable", "AppDelegateCopyAppToAppsDontMoveBtn", "Do Not Move"},
    {"AlertsStringsPaleteLocalizable", "AppDelegateCopyAppToAppsMessageAppName", "Move %@ to Applications folder?"},
    {"AlertsStringsPaleteLocalizable", "AppDelegateCopyAppToAppsInformative",
        "The best way to locate the application is the Applications folder. I can move myself if you'd like."},
    {"AlertsStringsPaleteLocalizable", "AppDelegateCopyAppToAppsCantRemoveItemMessage",
        "%@ app was'n moved to the Applications folder"},
    {"ShellTextsLocalizable", "MemoryCleanedNotificationText", "%@ of RAM have been cleaned just now."},
    {"ShellTextsLocalizable", "RecommendMailSubject", "I recommend to try this app for your computer"},
    {"ShellTextsLocalizable", "RecommendMailBody",
        "Hi,\nI've found a great application to free up RAM and speed up a computer. It's called %1$@ and it's developed by Zeltrano.\nI thought you might like it.\nIt's free.\n\nHere is more - %2$@"},
};

// The check runs one way: each listed key must be in its table with exactly this text, but a key
// that is only in the table goes unnoticed. A new text therefore needs a line in the list to be
// covered.
TEST(StringTables, BuiltBundleHoldsEveryKeyWithItsEnglishText)
{
    // No override is set by this test, so it reads the bundle that main() finds by itself; the
    // fixture below puts its own override back for that reason too.
    const QString resources = platform::Bundle::main().resourcePath();
    // With an empty path the file names below would start at the root of the file system, and the
    // failure would point at the wrong place.
    ASSERT_FALSE(resources.isEmpty());
    // Keeps each parsed table, so a file is read once, at the first entry that names it, and not
    // once per key.
    QMap<QString, platform::StringsFile::Table> tables;
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(std::string(e.table) + " " + e.key);
        const QString table = QString::fromUtf8(e.table);
        if (!tables.contains(table)) {
            // Goes straight to the English folder, past the language choice and the fallback texts
            // of the accessors. Otherwise a missing key could be hidden by the built-in text.
            auto read = platform::StringsFile::read(resources + "/en.lproj/" + table + ".strings");
            // Ends the whole test at the first unreadable table. There is no value to take from a
            // failed read, and every further entry of that table would fail for the same reason.
            ASSERT_TRUE(read.ok()) << read.error().toStdString();
            tables.insert(table, read.value());
        }
        // A missing key yields an empty string here. No listed text is empty, so this comparison
        // also catches missing keys.
        EXPECT_EQ(tables[table].value(QString::fromUtf8(e.key)), QString::fromUtf8(e.english));
    }
}

// Points the main bundle at a folder of our own for one test, and back afterwards.
class StringTablesOverride : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Has to be read before the new override is set below, since TearDown() restores exactly
        // this value.
        m_previous = platform::Bundle::mainBundleOverride();
        // The bundle is only a folder tree with an empty Resources folder. A test that writes no
        // table therefore sees every lookup miss.
        QDir().mkpath(m_dir.filePath("Test.app/Contents/Resources"));
        platform::Bundle::setMainBundleOverride(m_dir.filePath("Test.app"));
    }
    // GoogleTest runs this also when an ASSERT has left the test body early, so neither override
    // reaches the next test.
    void TearDown() override
    {
        platform::Bundle::setMainBundleOverride(m_previous);
        // Cleared for every test, whether or not it chose a language; an empty list means no
        // override.
        platform::Bundle::setPreferredLanguagesOverride({});
    }
    // Adds one language's table to the temporary bundle. The bytes are written as given, so the
    // caller supplies complete .strings syntax, including quotes and semicolons. The tests write
    // all their tables before the first lookup.
    void writeTable(const QString& language, const QString& table, const QByteArray& text)
    {
        const QString path = m_dir.filePath("Test.app/Contents/Resources/" + language + ".lproj/" + table + ".strings");
        // QFile does not create missing folders, so the language folder has to exist before the
        // file is opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // In a helper, ASSERT returns from the helper only: the test is marked as failed but goes
        // on. It also requires the helper to return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed when `f` goes out of scope, so the text is complete on disk by the
        // time the caller looks anything up.
        f.write(text);
    }

    // Outlives TearDown(), as members are destroyed after it. The bundle override is thus taken
    // back before the folder it names disappears.
    QTemporaryDir m_dir;
    QString m_previous;
};

TEST_F(StringTablesOverride, WithoutTablesEveryAccessorGivesItsEnglishText)
{
    // Functions without parameters are listed directly, and those with parameters are wrapped in a
    // lambda that supplies sample values. Building the array calls none of them. The arguments
    // must be inserted as they are: "42%" contains a percent sign, yet the result has to read "42%
    // of 16 GB used". Where a text has numbered placeholders, the first argument belongs to %1$@,
    // the second to %2$@ and so on.
    const std::pair<std::function<QString()>, QString> cases[] = {
        {PanelWindowLocalizable::memoryUsageTitle, "Memory Usage"},
        {PanelWindowLocalizable::heavyApplications, "Heavy applications"},
        {PanelWindowLocalizable::freeUpBtnTitle, "Free up memory"},
        {PanelWindowLocalizable::cleaningBtnTitle, "Cleaning..."},
        {PanelWindowLocalizable::usedCategory, "Used"},
        {PanelWindowLocalizable::freeCategory, "Free"},
        {[] { return PanelWindowLocalizable::statusItemTooltip("A", "5 GB", "3 GB"); },
            "A\nUsed memory: 5 GB\nFree memory: 3 GB"},
        {[] { return PanelWindowLocalizable::memoryUsedLabel("5 GB", "16 GB"); }, "5 GB used of 16 GB"},
        {[] { return PanelWindowLocalizable::memoryCleaned("1.2 GB", "10:15"); }, "1.2 GB cleaned at 10:15"},
        {[] { return PanelWindowContextualMenuLocalizable::memoryInfoMenuItemTitle("42%", "16 GB"); },
            "42% of 16 GB used"},
        {PanelWindowContextualMenuLocalizable::cleanMemoryMenuItemTitle, "Free up Memory"},
        {PanelWindowContextualMenuLocalizable::aboutVirelleMenuItemTitle, "About Virelle"},
        {PanelWindowContextualMenuLocalizable::rescanMenuItemTitle, "Rescan Disk Usage"},
        {PanelWindowContextualMenuLocalizable::preferencesMenuItemTitle, "Preferences..."},
        {PanelWindowContextualMenuLocalizable::settingsMenuItemTitle, "Settings..."},
        {PanelWindowContextualMenuLocalizable::checkForUpdatesMenuItemTitle, "Check for Updates..."},
        {PanelWindowContextualMenuLocalizable::newsMenuItemTitle, "News..."},
        {PanelWindowContextualMenuLocalizable::shareMenuItemTitle, "Share"},
        {PanelWindowContextualMenuLocalizable::rateMenuItemTitle, "Rate"},
        {PanelWindowContextualMenuLocalizable::contactUsMenuItemTitle, "Contact Us..."},
        {PanelWindowContextualMenuLocalizable::quitMenuItemTitle, "Quit Virelle"},
        {PanelWindowContextualMenuLocalizable::resetNSUserDefaultsMenuItemTitle, "Reset NSUserDefaults"},
        {PanelWindowContextualMenuLocalizable::showNewsAutomaticallyMenuItemTitle, "Show News Automatically"},
        {PanelWindowContextualMenuLocalizable::helpDeskMenuItemTitle, "Help Desk..."},
        {PreferencesStringsLocalizable::switchTitle, "Title in menu:"},
        {PreferencesStringsLocalizable::noTextSwitchTitle, "No Text"},
        {PreferencesStringsLocalizable::usedinPercentsSwitchTitle, "Used in Percents"},
        {PreferencesStringsLocalizable::freeinPercentsSwitchTitle, "Free in Percents"},
        {PreferencesStringsLocalizable::usedSizeSwitchTitle, "Used Size"},
        {PreferencesStringsLocalizable::freeSizeSwitchTitle, "Free Size"},
        {PreferencesStringsLocalizable::prefTabGeneral, "General"},
        {PreferencesStringsLocalizable::prefTabAutomation, "Automation"},
        {PreferencesStringsLocalizable::prefWindowName, "Preferences"},
        {PreferencesStringsLocalizable::prefWindowSettingsName, "Settings"},
        {PreferencesStringsLocalizable::gaTitleNeedsAccess, "Allow reading your folders to find all files"},
        {PreferencesStringsLocalizable::checkboxTitleLaunchAtSystemStartup, "Launch Virelle at system startup"},
        {PreferencesStringsLocalizable::checkboxTitleShowNotificationWhenMemoryIsCleaned,
            "Show a notification when the memory is cleaned"},
        {PreferencesStringsLocalizable::checkboxTitleForceSwitchHiddenFilesVisibility,
            "Force switch hidden files visibility"},
        {PreferencesStringsLocalizable::scanDiskUsageAppStartupCheckboxTitle, "Scan Disk Usage at application startup"},
        {PreferencesStringsLocalizable::cleanUpMemoryIfLargeAppQuitCheckboxTitle,
            "Clean up memory if a large application quits"},
        {AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledYesI,
            "Couldn't add Helper App to launch at login item list."},
        {AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledNoI,
            "Couldn't remove Helper App from launch at login item list."},
        {AlertsStringsPaleteLocalizable::prefLaunchAtLoginMText, "An error ocurred"},
        {AlertsStringsPaleteLocalizable::procTabConwrongFolderHasBeenSelectedMessageText,
            "Please grant access to the Home folder"},
        {AlertsStringsPaleteLocalizable::procTabConwrongFolderHasBeenSelectedInformativeText,
            "Select the Home folder and press the Confirm button."},
        {AlertsStringsPaleteLocalizable::adBasedOnSpWrongFolderRYesMessageText,
            "Please grant access to the Home folder"},
        {AlertsStringsPaleteLocalizable::adBasedOnSpWrongFolderRYesInformativeText,
            "Select the Home folder and press the Confirm button."},
        {AlertsStringsPaleteLocalizable::adBasedOnSpWrongFolderRNoMessageText,
            "Please grant access to the Startup Disk"},
        {AlertsStringsPaleteLocalizable::adBasedOnSpWrongFolderRNoInformativeText,
            "Select the Startup Disk and press the Grant Access button."},
        {AlertsStringsPaleteLocalizable::appDelegateAppShouldTerMessage,
            "Could not save changes while quitting. Quit anyway?"},
        {AlertsStringsPaleteLocalizable::appDelegateAppShouldTerInformative,
            "Quitting now will lose any changes you have made since the last successful save"},
        {AlertsStringsPaleteLocalizable::appDelegateAppShouldTerQuitBtn, "Quit anyway"},
        {AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsMoveBtn, "Move to Applications Folder"},
        {AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsDontMoveBtn, "Do Not Move"},
        {[] { return AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsMessage("Virelle"); },
            "Move Virelle to Applications folder?"},
        {AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsInformative,
            "The best way to locate the application is the Applications folder. I can move myself if you'd like."},
        {[] { return AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsCantRemoveItemMessage("Virelle"); },
            "Virelle app was'n moved to the Applications folder"},
        {[] { return ShellTextsLocalizable::memoryCleanedNotificationText("1.5 GB"); },
            "1.5 GB of RAM have been cleaned just now."},
        {ShellTextsLocalizable::recommendMailSubject, "I recommend to try this app for your computer"},
    };
    for (const auto& [accessor, expected] : cases) {
        // The expected text serves as the label, as a std::function has no name to print.
        SCOPED_TRACE(expected.toStdString());
        // The accessor runs here, with the empty bundle in place, so a match means that the text
        // comes from the code and not from a table.
        EXPECT_EQ(accessor(), expected);
    }
    // The long mail text is checked only at the two places where arguments go in: the name inside
    // a sentence and the link at the very end. Swapped arguments would fail both checks.
    EXPECT_TRUE(ShellTextsLocalizable::recommendMailBody("Virelle", "https://example.invalid/x")
                    .contains("It's called Virelle and it's developed by Zeltrano.\n"));
    EXPECT_TRUE(ShellTextsLocalizable::recommendMailBody("Virelle", "https://example.invalid/x")
                    .endsWith("more - https://example.invalid/x"));
}

TEST_F(StringTablesOverride, TranslationsMayReorderPlaceholdersButNotChangeThem)
{
    // Two levels of escaping meet here. A doubled backslash puts the two characters \n into the
    // file, which the table parser turns into a line break inside the text. A single one ends the
    // line of the file.
    writeTable("en", "PanelWindowLocalizable",
        "\"Status_item_tooltip_template\" = \"%1$@\\nUsed memory: %2$@\\nFree memory: %3$@\";\n"
        "\"Clean_up_memory_button_stateCleaning\" = \"Cleaning\";\n"
        "\"Used_memory_template\" = \"%1$@ used of %2$@\";\n");
    // The first entry swaps the lines but keeps the same numbered placeholders, which is allowed.
    // The last one changes their types and adds an unnumbered one, so it no longer fits the two
    // text arguments of memoryUsedLabel().
    writeTable("de", "PanelWindowLocalizable",
        "\"Status_item_tooltip_template\" = \"%1$@\\nFrei: %3$@\\nBelegt: %2$@\";\n"
        "\"Clean_up_memory_button_stateCleaning\" = \"Bereinigen\";\n"
        "\"Used_memory_template\" = \"%1$d von %2$s belegt %@\";\n");
    // Both languages have a table, so the choice of German is what makes the German texts appear.
    platform::Bundle::setPreferredLanguagesOverride({"de"});
    // Arguments follow the number and not the position: %3$@ stands first in the German text and
    // still receives "3 GB", the third argument.
    EXPECT_EQ(PanelWindowLocalizable::statusItemTooltip("A", "5 GB", "3 GB"), "A\nFrei: 3 GB\nBelegt: 5 GB");
    // The dots are added by the accessor after the lookup. Translations hold the bare word; one
    // that brought its own dots would show them twice.
    EXPECT_EQ(PanelWindowLocalizable::cleaningBtnTitle(), "Bereinigen...");
    // A translation with other placeholders is never used as a format.
    EXPECT_EQ(PanelWindowLocalizable::memoryUsedLabel("5 GB", "16 GB"), "5 GB used of 16 GB");
}

TEST_F(StringTablesOverride, DamagedOrMissingTablesGiveTheEnglishTexts)
{
    // The first entry lacks its semicolon and the second its value. The first text is deliberately
    // different from the built-in one, so the test would notice if a readable piece of the damaged
    // file were used.
    writeTable("en", "PreferencesStringsLocalizable", "\"PrefTabGeneral\" = \"Allgemein\"\n\"SwitchTitle\" = ;\n");
    // This table is well formed, but it is in a language that is not asked for. It must not step
    // in for the damaged English one.
    writeTable("fr", "PreferencesStringsLocalizable", "\"PrefTabGeneral\" = \"Général\";\n");
    // Italian has no table here, so the lookup must fall back.
    platform::Bundle::setPreferredLanguagesOverride({"it"});
    // Neither "Allgemein" from the damaged file nor "Général" from the French one may appear; the
    // text built into the code remains.
    EXPECT_EQ(PreferencesStringsLocalizable::prefTabGeneral(), "General");
    EXPECT_EQ(PreferencesStringsLocalizable::switchTitle(), "Title in menu:");
    // No language has a file for this table, which covers the missing case beside the damaged one.
    EXPECT_EQ(AlertsStringsPaleteLocalizable::prefLaunchAtLoginMText(), "An error ocurred");
}

} // namespace
