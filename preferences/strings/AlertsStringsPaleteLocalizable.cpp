/*
 * Supplies the wording of alerts about launching at login, choosing a folder, quitting with
 * unsaved changes and moving the application to the Applications folder. Each method asks one
 * shared StringTable for its key and passes the English text as the fallback; the two that mention
 * the application's name also fill it into a template. Nothing here shows an alert or decides
 * which one applies, so the caller has to combine the message, informative text and buttons that
 * belong together.
 */
#include "preferences/strings/AlertsStringsPaleteLocalizable.h"

#include "preferences/strings/StringTable.h"

namespace preferences {

namespace {
// The table object is created on the first call and reused; the texts themselves are not kept,
// since each method looks its own up again.
const StringTable& table()
{
    static const StringTable t(QStringLiteral("AlertsStringsPaleteLocalizable"));
    return t;
}
} // namespace

// "Yes" stands for the attempt to switch the launch on: this text reports that adding the helper
// failed, and the "No" counterpart that removing it failed.
QString AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledYesI()
{
    return table().text(QStringLiteral("PrefLaunchAtLoginIsEnabledYesI"),
        QStringLiteral("Couldn't add Helper App to launch at login item list."));
}

QString AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledNoI()
{
    return table().text(QStringLiteral("PrefLaunchAtLoginIsEnabledNoI"),
        QStringLiteral("Couldn't remove Helper App from launch at login item list."));
}

QString AlertsStringsPaleteLocalizable::prefLaunchAtLoginMText()
{
    return table().text(QStringLiteral("PrefLaunchAtLoginMText"), QStringLiteral("An error ocurred"));
}

// The English equals that of adBasedOnSpWrongFolderRYesMessageText, but the keys differ, so a
// change of wording has to be made in both places.
QString AlertsStringsPaleteLocalizable::procTabConwrongFolderHasBeenSelectedMessageText()
{
    return table().text(QStringLiteral("ProcTabConwrongFolderHasBeenSelectedMessageText"),
        QStringLiteral("Please grant access to the Home folder"));
}

// The sentence quotes the label of the Confirm button, so it has to follow if that label changes.
QString AlertsStringsPaleteLocalizable::procTabConwrongFolderHasBeenSelectedInformativeText()
{
    return table().text(QStringLiteral("ProcTabConwrongFolderHasBeenSelectedInformativeText"),
        QStringLiteral("Select the Home folder and press the Confirm button."));
}

QString AlertsStringsPaleteLocalizable::adBasedOnSpWrongFolderRYesMessageText()
{
    return table().text(QStringLiteral("AdBasedOnSpWrongFolderRYesMessageText"),
        QStringLiteral("Please grant access to the Home folder"));
}

QString AlertsStringsPaleteLocalizable::adBasedOnSpWrongFolderRYesInformativeText()
{
    return table().text(QStringLiteral("AdBasedOnSpWrongFolderRYesInformativeText"),
        QStringLiteral("Select the Home folder and press the Confirm button."));
}

// The "No" pair asks for the Startup Disk and names a Grant Access button, where the "Yes" pair
// asks for the Home folder and names a Confirm button; message and informative text must come from
// the same pair.
QString AlertsStringsPaleteLocalizable::adBasedOnSpWrongFolderRNoMessageText()
{
    return table().text(QStringLiteral("AdBasedOnSpWrongFolderRNoMessageText"),
        QStringLiteral("Please grant access to the Startup Disk"));
}

QString AlertsStringsPaleteLocalizable::adBasedOnSpWrongFolderRNoInformativeText()
{
    return table().text(QStringLiteral("AdBasedOnSpWrongFolderRNoInformativeText"),
        QStringLiteral("Select the Startup Disk and press the Grant Access button."));
}

// A question that appDelegateAppShouldTerQuitBtn answers with yes; the informative text states
// what is lost by doing so.
QString AlertsStringsPaleteLocalizable::appDelegateAppShouldTerMessage()
{
    return table().text(QStringLiteral("AppDelegateAppShouldTerMessage"),
        QStringLiteral("Could not save changes while quitting. Quit anyway?"));
}

QString AlertsStringsPaleteLocalizable::appDelegateAppShouldTerInformative()
{
    return table().text(QStringLiteral("AppDelegateAppShouldTerInformative"),
        QStringLiteral("Quitting now will lose any changes you have made since the last successful save"));
}

QString AlertsStringsPaleteLocalizable::appDelegateAppShouldTerQuitBtn()
{
    return table().text(QStringLiteral("AppDelegateAppShouldTerQuitBtn"), QStringLiteral("Quit anyway"));
}

QString AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsMoveBtn()
{
    return table().text(
        QStringLiteral("AppDelegateCopyAppToAppsMoveBtn"), QStringLiteral("Move to Applications Folder"));
}

QString AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsDontMoveBtn()
{
    return table().text(QStringLiteral("AppDelegateCopyAppToAppsDontMoveBtn"), QStringLiteral("Do Not Move"));
}

// The key ends in "AppName", unlike the method's name, and must stay so to match the table. The
// name is filled in after the lookup, so one translation serves whatever name is passed.
QString AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsMessage(const QString& appName)
{
    return table().format(QStringLiteral("AppDelegateCopyAppToAppsMessageAppName"),
        QStringLiteral("Move %@ to Applications folder?"), {appName});
}

QString AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsInformative()
{
    return table().text(QStringLiteral("AppDelegateCopyAppToAppsInformative"),
        QStringLiteral(
            "The best way to locate the application is the Applications folder. I can move myself if you'd like."));
}

// Despite the method's name, the text reports that the move did not happen and says nothing of an
// item that could not be removed.
QString AlertsStringsPaleteLocalizable::appDelegateCopyAppToAppsCantRemoveItemMessage(const QString& appName)
{
    return table().format(QStringLiteral("AppDelegateCopyAppToAppsCantRemoveItemMessage"),
        QStringLiteral("%@ app was'n moved to the Applications folder"), {appName});
}

} // namespace preferences
