/*
 * Fetches the shell's texts by key, each paired in code with its English wording. The public
 * methods go through one helper, lookup(), which fixes the table name, so a method supplies just
 * its key and English text.
 */
#include "windows/preferencesshell/CommonPreferencesLocalizable.h"

#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

using namespace styles;

namespace windows {

namespace {

// The key comes first, then the table, then the English text; the last two are both plain strings,
// so swapping them would still compile.
QString lookup(const QString& key, const QString& english)
{
    return ZTCommonCocoaControlsBundle::localizedString(key, QStringLiteral("CommonPreferencesLocalizable"), english);
}

} // namespace

QString CommonPreferencesLocalizable::windowTitleOld()
{
    return lookup(QStringLiteral("WindowTitleOld"), QStringLiteral("Preferences"));
}

QString CommonPreferencesLocalizable::windowTitleNew()
{
    return lookup(QStringLiteral("WindowTitleNew"), QStringLiteral("Settings"));
}

QString CommonPreferencesLocalizable::prefTabContentAccessibilityLabel()
{
    return lookup(QStringLiteral("PrefTabContentAccessibilityLabel"), QStringLiteral("Preferences tab content"));
}

// The spelling "Settins" is part of the key. Correcting it here alone would ask the table for a
// different entry.
QString CommonPreferencesLocalizable::prefResetSettinsAlertTitle()
{
    return lookup(QStringLiteral("PrefResetSettinsAlertTitle"),
        QStringLiteral("Are you sure you want to reset application settings?"));
}

QString CommonPreferencesLocalizable::prefResetSettinsAlertDescription()
{
    return lookup(QStringLiteral("PrefResetSettinsAlertDescription"),
        QStringLiteral("It might require restarting the scan after resetting the settings."));
}

QString CommonPreferencesLocalizable::prefResetSettinsAlertResetBtnTitle()
{
    return lookup(QStringLiteral("PrefResetSettinsAlertResetBtnTitle"), QStringLiteral("Reset"));
}

} // namespace windows
