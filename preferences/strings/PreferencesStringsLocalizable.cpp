/*
 * Supplies the labels of the preferences window: the choices for the title in the menu, tab and
 * window names, and checkbox titles. All are fixed texts, fetched by key from one shared
 * StringTable with the English as the fallback. The toolbar generator takes the names of its first
 * two tabs from here, and its third from the disk access module. No setting is read or changed by
 * these methods.
 */
#include "preferences/strings/PreferencesStringsLocalizable.h"

#include "preferences/strings/StringTable.h"

namespace preferences {

namespace {
// One table object for all methods, created at first use. Keys are the method names with a capital
// first letter, with prefWindowSettingsName as the exception.
const StringTable& table()
{
    static const StringTable t(QStringLiteral("PreferencesStringsLocalizable"));
    return t;
}
} // namespace

// Ends in a colon because it labels the choices whose titles follow: no text, or used or free
// memory as percents or as a size.
QString PreferencesStringsLocalizable::switchTitle()
{
    return table().text(QStringLiteral("SwitchTitle"), QStringLiteral("Title in menu:"));
}

QString PreferencesStringsLocalizable::noTextSwitchTitle()
{
    return table().text(QStringLiteral("NoTextSwitchTitle"), QStringLiteral("No Text"));
}

// The lower-case "in" is part of the key as well, here and in the free counterpart, so correcting
// the spelling in one place would lose the translation.
QString PreferencesStringsLocalizable::usedinPercentsSwitchTitle()
{
    return table().text(QStringLiteral("UsedinPercentsSwitchTitle"), QStringLiteral("Used in Percents"));
}

QString PreferencesStringsLocalizable::freeinPercentsSwitchTitle()
{
    return table().text(QStringLiteral("FreeinPercentsSwitchTitle"), QStringLiteral("Free in Percents"));
}

QString PreferencesStringsLocalizable::usedSizeSwitchTitle()
{
    return table().text(QStringLiteral("UsedSizeSwitchTitle"), QStringLiteral("Used Size"));
}

QString PreferencesStringsLocalizable::freeSizeSwitchTitle()
{
    return table().text(QStringLiteral("FreeSizeSwitchTitle"), QStringLiteral("Free Size"));
}

// Read when the toolbar is generated, so a bar that already exists keeps the text it was given.
QString PreferencesStringsLocalizable::prefTabGeneral()
{
    return table().text(QStringLiteral("PrefTabGeneral"), QStringLiteral("General"));
}

QString PreferencesStringsLocalizable::prefTabAutomation()
{
    return table().text(QStringLiteral("PrefTabAutomation"), QStringLiteral("Automation"));
}

QString PreferencesStringsLocalizable::prefWindowName()
{
    return table().text(QStringLiteral("PrefWindowName"), QStringLiteral("Preferences"));
}

// The key is the one of prefWindowName with "_settings" appended. The two are alternative names
// for the same window, and the caller chooses between them.
QString PreferencesStringsLocalizable::prefWindowSettingsName()
{
    return table().text(QStringLiteral("PrefWindowName_settings"), QStringLiteral("Settings"));
}

QString PreferencesStringsLocalizable::gaTitleNeedsAccess()
{
    return table().text(
        QStringLiteral("GaTitleNeedsAccess"), QStringLiteral("Allow reading your folders to find all files"));
}

QString PreferencesStringsLocalizable::checkboxTitleLaunchAtSystemStartup()
{
    return table().text(
        QStringLiteral("CheckboxTitleLaunchAtSystemStartup"), QStringLiteral("Launch Virelle at system startup"));
}

QString PreferencesStringsLocalizable::checkboxTitleShowNotificationWhenMemoryIsCleaned()
{
    return table().text(QStringLiteral("CheckboxTitleShowNotificationWhenMemoryIsCleaned"),
        QStringLiteral("Show a notification when the memory is cleaned"));
}

QString PreferencesStringsLocalizable::checkboxTitleForceSwitchHiddenFilesVisibility()
{
    return table().text(QStringLiteral("CheckboxTitleForceSwitchHiddenFilesVisibility"),
        QStringLiteral("Force switch hidden files visibility"));
}

QString PreferencesStringsLocalizable::scanDiskUsageAppStartupCheckboxTitle()
{
    return table().text(QStringLiteral("ScanDiskUsageAppStartupCheckboxTitle"),
        QStringLiteral("Scan Disk Usage at application startup"));
}

// The text speaks only of "a large application"; what counts as large is not decided here.
QString PreferencesStringsLocalizable::cleanUpMemoryIfLargeAppQuitCheckboxTitle()
{
    return table().text(QStringLiteral("CleanUpMemoryIfLargeAppQuitCheckboxTitle"),
        QStringLiteral("Clean up memory if a large application quits"));
}

} // namespace preferences
