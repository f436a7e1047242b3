/*
 * Declares the preferences window's texts as static methods that hide keys and table from the
 * callers. Each call returns the text by value, so a label already on screen does not change by
 * itself when the language does.
 */
#pragma once

#include <QString>

namespace preferences {

// Texts of the preferences window (table "PreferencesStringsLocalizable").
class PreferencesStringsLocalizable {
public:
    // The class only groups functions, so creating an object is ruled out at compile time.
    PreferencesStringsLocalizable() = delete;

    static QString switchTitle();
    static QString noTextSwitchTitle();
    static QString usedinPercentsSwitchTitle();
    static QString freeinPercentsSwitchTitle();
    static QString usedSizeSwitchTitle();
    static QString freeSizeSwitchTitle();
    static QString prefTabGeneral();
    static QString prefTabAutomation();
    static QString prefWindowName();
    static QString prefWindowSettingsName();
    static QString gaTitleNeedsAccess();
    static QString checkboxTitleLaunchAtSystemStartup();
    static QString checkboxTitleShowNotificationWhenMemoryIsCleaned();
    static QString checkboxTitleForceSwitchHiddenFilesVisibility();
    static QString scanDiskUsageAppStartupCheckboxTitle();
    static QString cleanUpMemoryIfLargeAppQuitCheckboxTitle();
};

} // namespace preferences
