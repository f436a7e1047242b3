/*
 * Declares the menu titles as static methods, so that code building a menu asks for a title by
 * name and never handles keys. Titles are returned by value in the language current at the call,
 * so a menu that keeps them must ask again after a language change.
 */
#pragma once

#include <QString>

namespace preferences {

// Titles of the status item's and the panel's menu and the help-desk items (table
// "PanelWindowContextualMenuLocalizable").
class PanelWindowContextualMenuLocalizable {
public:
    // Not meant to be instantiated, as all members are static.
    PanelWindowContextualMenuLocalizable() = delete;

    static QString cleanMemoryMenuItemTitle();
    static QString memoryInfoMenuItemTitle(const QString& usedMemory, const QString& totalMemory);
    static QString aboutVirelleMenuItemTitle();
    static QString rescanMenuItemTitle();
    static QString preferencesMenuItemTitle();
    static QString settingsMenuItemTitle();
    static QString checkForUpdatesMenuItemTitle();
    static QString newsMenuItemTitle();
    static QString shareMenuItemTitle();
    static QString rateMenuItemTitle();
    static QString contactUsMenuItemTitle();
    static QString quitMenuItemTitle();
    static QString resetNSUserDefaultsMenuItemTitle();
    static QString showNewsAutomaticallyMenuItemTitle();
    static QString helpDeskMenuItemTitle();
};

} // namespace preferences
