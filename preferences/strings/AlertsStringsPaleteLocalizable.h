/*
 * Declares the alert wording as static methods that return a finished text by value, so callers
 * need no object and no knowledge of keys or tables. The parts of one alert are separate methods
 * with a common name prefix, and the caller puts them together.
 */
#pragma once

#include <QString>

namespace preferences {

// Texts of the application's own alerts (table "AlertsStringsPaleteLocalizable"). The
// misspellings of the defaults are the texts that shipped; translations key on them.
class AlertsStringsPaleteLocalizable {
public:
    // There is no state to hold: the table lives in the source file, and each method is called on
    // the class itself.
    AlertsStringsPaleteLocalizable() = delete;

    static QString prefLaunchAtLoginIsEnabledYesI();
    static QString prefLaunchAtLoginIsEnabledNoI();
    static QString prefLaunchAtLoginMText();
    static QString procTabConwrongFolderHasBeenSelectedMessageText();
    static QString procTabConwrongFolderHasBeenSelectedInformativeText();
    static QString adBasedOnSpWrongFolderRYesMessageText();
    static QString adBasedOnSpWrongFolderRYesInformativeText();
    static QString adBasedOnSpWrongFolderRNoMessageText();
    static QString adBasedOnSpWrongFolderRNoInformativeText();
    static QString appDelegateAppShouldTerMessage();
    static QString appDelegateAppShouldTerInformative();
    static QString appDelegateAppShouldTerQuitBtn();
    static QString appDelegateCopyAppToAppsMoveBtn();
    static QString appDelegateCopyAppToAppsDontMoveBtn();
    // Takes the name as it should appear to the user; it is inserted into the translated question.
    static QString appDelegateCopyAppToAppsMessage(const QString& appName);
    static QString appDelegateCopyAppToAppsInformative();
    static QString appDelegateCopyAppToAppsCantRemoveItemMessage(const QString& appName);
};

} // namespace preferences
