/*
 * Supplies the titles of the menu items, each looked up by key in one shared StringTable with its
 * English wording as the fallback. Only the memory line takes arguments; the other titles are
 * fixed texts. The methods return titles and nothing else, so which items appear, and in what
 * order, is settled by the caller.
 */
#include "preferences/strings/PanelWindowContextualMenuLocalizable.h"

#include "preferences/strings/StringTable.h"

namespace preferences {

namespace {
// Made once, on the first title asked for. Every key looked up through it is
// "PanelWindowContextualMenu_" followed by the method's name with a capital first letter, a
// pattern to keep when adding an item.
const StringTable& table()
{
    static const StringTable t(QStringLiteral("PanelWindowContextualMenuLocalizable"));
    return t;
}
} // namespace

QString PanelWindowContextualMenuLocalizable::cleanMemoryMenuItemTitle()
{
    return table().text(
        QStringLiteral("PanelWindowContextualMenu_CleanMemoryMenuItemTitle"), QStringLiteral("Free up Memory"));
}

// Both sizes arrive as finished texts with their units. The English placeholders are unnumbered,
// so used memory must come first: "6 GB" and "16 GB" give "6 GB of 16 GB used".
QString PanelWindowContextualMenuLocalizable::memoryInfoMenuItemTitle(
    const QString& usedMemory, const QString& totalMemory)
{
    return table().format(QStringLiteral("PanelWindowContextualMenu_MemoryInfoMenuItemTitle"),
        QStringLiteral("%@ of %@ used"), {usedMemory, totalMemory});
}

// The application's name is part of the text and not an argument, so a new name means changing the
// English here and in the quit title as well as the translations.
QString PanelWindowContextualMenuLocalizable::aboutVirelleMenuItemTitle()
{
    return table().text(
        QStringLiteral("PanelWindowContextualMenu_AboutVirelleMenuItemTitle"), QStringLiteral("About Virelle"));
}

QString PanelWindowContextualMenuLocalizable::rescanMenuItemTitle()
{
    return table().text(
        QStringLiteral("PanelWindowContextualMenu_RescanMenuItemTitle"), QStringLiteral("Rescan Disk Usage"));
}

// Differs from settingsMenuItemTitle only in its wording and key. Neither method checks the system
// it runs on, so the caller picks the one that fits.
QString PanelWindowContextualMenuLocalizable::preferencesMenuItemTitle()
{
    return table().text(
        QStringLiteral("PanelWindowContextualMenu_PreferencesMenuItemTitle"), QStringLiteral("Preferences..."));
}

QString PanelWindowContextualMenuLocalizable::settingsMenuItemTitle()
{
    return table().text(
        QStringLiteral("PanelWindowContextualMenu_SettingsMenuItemTitle"), QStringLiteral("Settings..."));
}

// The three dots belong to the looked-up text, so a translation has to bring its own.
QString PanelWindowContextualMenuLocalizable::checkForUpdatesMenuItemTitle()
{
    return table().text(QStringLiteral("PanelWindowContextualMenu_CheckForUpdatesMenuItemTitle"),
        QStringLiteral("Check for Updates..."));
}

QString PanelWindowContextualMenuLocalizable::newsMenuItemTitle()
{
    return table().text(QStringLiteral("PanelWindowContextualMenu_NewsMenuItemTitle"), QStringLiteral("News..."));
}

QString PanelWindowContextualMenuLocalizable::shareMenuItemTitle()
{
    return table().text(QStringLiteral("PanelWindowContextualMenu_ShareMenuItemTitle"), QStringLiteral("Share"));
}

QString PanelWindowContextualMenuLocalizable::rateMenuItemTitle()
{
    return table().text(QStringLiteral("PanelWindowContextualMenu_RateMenuItemTitle"), QStringLiteral("Rate"));
}

QString PanelWindowContextualMenuLocalizable::contactUsMenuItemTitle()
{
    return table().text(
        QStringLiteral("PanelWindowContextualMenu_ContactUsMenuItemTitle"), QStringLiteral("Contact Us..."));
}

QString PanelWindowContextualMenuLocalizable::quitMenuItemTitle()
{
    return table().text(QStringLiteral("PanelWindowContextualMenu_QuitMenuItemTitle"), QStringLiteral("Quit Virelle"));
}

// Names the macOS defaults class literally; the method only gives the title and resets nothing.
QString PanelWindowContextualMenuLocalizable::resetNSUserDefaultsMenuItemTitle()
{
    return table().text(QStringLiteral("PanelWindowContextualMenu_ResetNSUserDefaultsMenuItemTitle"),
        QStringLiteral("Reset NSUserDefaults"));
}

QString PanelWindowContextualMenuLocalizable::showNewsAutomaticallyMenuItemTitle()
{
    return table().text(QStringLiteral("PanelWindowContextualMenu_ShowNewsAutomaticallyMenuItemTitle"),
        QStringLiteral("Show News Automatically"));
}

QString PanelWindowContextualMenuLocalizable::helpDeskMenuItemTitle()
{
    return table().text(
        QStringLiteral("PanelWindowContextualMenu_HelpDeskMenuItemTitle"), QStringLiteral("Help Desk..."));
}

} // namespace preferences
