/*
 * Supplies both fixed texts and texts with names filled in. Fixed ones go through
 * DiskAccessStrings::text; those with %@ go through DiskAccessStrings::format with a list of
 * values, and the step lists then pass through expandTabs. The step texts carry two kinds of
 * markers: angle tags, which DiskAccessLooks::textStyle styles, and guillemet markers, which
 * DiskAccessLooks::decorations describes. Renaming a marker here therefore means renaming it there
 * too. The keys lack the table name as a prefix and sometimes differ from the member names, so
 * search for a text by its key.
 */
#include "diskaccess/strings/ZTDiskAccessLocalizable.h"

#include "diskaccess/strings/DiskAccessStrings.h"

namespace diskaccess {

QString ZTDiskAccessLocalizable::tabName()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("TabName"), QStringLiteral("Disk Access"));
}

QString ZTDiskAccessLocalizable::btnTitleOpenPreferencesToGrantAccess()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("BtnTitleOpenPreferencesToGrantAccess"),
        QStringLiteral("Show How to Grant Access"));
}

QString ZTDiskAccessLocalizable::btnTitleOpenSettingsToGrantAccess()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("BtnTitleOpenSettingsToGrantAccess"),
        QStringLiteral("Show How to Grant Access"));
}

// The list holds one value for the one %@: with "App" the English text reads "Disk access enabled
// for App".
QString ZTDiskAccessLocalizable::fullDiskAccessGrantedTitleWithAppName(const QString& appName)
{
    return DiskAccessStrings::format(QString::fromLatin1(kTable), QStringLiteral("FullDiskAccessGrantedTitle"),
        QStringLiteral("Disk access enabled for %@"), {appName});
}

QString ZTDiskAccessLocalizable::fullDiskAccessGrantedDescriptionWithAppName(const QString& appName)
{
    return DiskAccessStrings::format(QString::fromLatin1(kTable), QStringLiteral("FullDiskAccessGrantedDescription"),
        QStringLiteral(
            "%@ can read your home, cache, download and trash folders to fully analyze your disk and help you clean up unneeded junk."),
        {appName});
}

// Step 3 names the app twice, the second time inside <a2>, so with "App" it reads "Come back to
// App: App checks again by itself." The <link> range marks the words meant as a link; the address
// is not part of the text.
QString ZTDiskAccessLocalizable::grantDiskAccessStepsDescriptionStartFromVenturaWithAppName(const QString& appName)
{
    // The same name goes into both placeholders.
    return DiskAccessStrings::expandTabs(DiskAccessStrings::format(QString::fromLatin1(kTable),
        QStringLiteral("PreferencesStepsDescriptionStartFromVenturaLabel"),
        QStringLiteral(
            "<step1>1. «k1»Open«/k1» <a1>«k2»your file manager«/k2» «ar»->«/ar» «k2»a folder listed below«/k2»</a1></step1>\n<step2>2. <a2>Make it readable for your user</a2>  (its owner can do so in its Properties).</step2>\n<step3>3.<a2> Come back</a2> to %@: <a2>%@</a2> checks again by itself. <link>Read more.</link></step3>"),
        {appName, appName}));
}

// Shorter steps under the key PreferencesStepsLabel, with a single placeholder and no <link>
// range. The arrow character differs from the one in the longer steps, but its look hangs on the
// «ar» marker, not on the character.
QString ZTDiskAccessLocalizable::grantDiskAccessStepsWithAppName(const QString& appName)
{
    return DiskAccessStrings::expandTabs(DiskAccessStrings::format(QString::fromLatin1(kTable),
        QStringLiteral("PreferencesStepsLabel"),
        QStringLiteral(
            "<step1>1. «k1»Open«/k1» <a1>«k2»your file manager«/k2» «ar»→«/ar» «k2»a folder listed below«/k2»</a1></step1>\n<step2>2. Make it readable for your user.</step2>\n<step3>3. Come back to <a2>%@.</a2></step3>"),
        {appName}));
}

// The first value fills the «k2» range of step 1 and the second the app's name in step 2. With
// "cmd" and "App" the steps read "Run cmd in a terminal" and "Quit and start App again". Both
// parameters are strings, so the compiler does not notice swapped arguments.
QString ZTDiskAccessLocalizable::grantDiskAccessSandboxStepsWithCommandAndAppName(
    const QString& first, const QString& second)
{
    // Formatting comes first, so expandTabs works on the finished text, including the inserted
    // command and name.
    return DiskAccessStrings::expandTabs(DiskAccessStrings::format(QString::fromLatin1(kTable),
        QStringLiteral("PreferencesSandboxStepsLabel"),
        QStringLiteral(
            "<step1>1. «k1»Run«/k1» <a1>«k2»%@«/k2»</a1> in a terminal.</step1>\n<step2>2. <a2>Quit and start %@ again</a2>: the sandbox applies the new access at its start.</step2>"),
        {first, second}));
}

QString ZTDiskAccessLocalizable::linkTitleReadDetailedInstruction()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("LinkTitleReadDetailedInstruction"),
        QStringLiteral("Read detailed instruction"));
}

QString ZTDiskAccessLocalizable::fullDiskAccessIsNotRequired()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("FullDiskAccessIsNotRequired"),
        QStringLiteral("Disk access needs no extra permission on this system"));
}

QString ZTDiskAccessLocalizable::unreadableFoldersTitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("UnreadableFoldersTitle"),
        QStringLiteral("These folders cannot be read:"));
}

QString ZTDiskAccessLocalizable::showInFileManager()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("ShowInFileManager"), QStringLiteral("Show in file manager"));
}

QString ZTDiskAccessLocalizable::restartToApply()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("RestartToApply"), QStringLiteral("Restart to apply"));
}

} // namespace diskaccess
