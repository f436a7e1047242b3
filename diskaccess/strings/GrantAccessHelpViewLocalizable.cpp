/*
 * Supplies labels and descriptions for a help view, each from its key in kTable or else an English
 * default. Method names and keys do not describe the default texts: sectionsTableMicrophone()
 * gives "Home" and tabFileVault() gives "Open With", so go by the default when looking for a text
 * seen on screen. Keys do not always follow the method names either, and must stay as the table
 * spells them, since a key without an entry falls back to the default.
 */
#include "diskaccess/strings/GrantAccessHelpViewLocalizable.h"

#include "diskaccess/strings/DiskAccessStrings.h"

namespace diskaccess {

QString GrantAccessHelpViewLocalizable::sectionsTableMicrophone()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableMicrophone"), QStringLiteral("Home"));
}

QString GrantAccessHelpViewLocalizable::sectionsTableSpeechRecognition()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableSpeechRecognition"),
        QStringLiteral("Documents"));
}

QString GrantAccessHelpViewLocalizable::sectionsTableAccessibility()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableAccessibility"), QStringLiteral("Downloads"));
}

QString GrantAccessHelpViewLocalizable::sectionsTableInputMonitoring()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableInputMonitoring"), QStringLiteral("Pictures"));
}

QString GrantAccessHelpViewLocalizable::sectionsTableFullDiskAccess()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableFullDiskAccess"), QStringLiteral(".cache"));
}

// The key has a small "and" (FilesandFolders) where the method has a capital; copying the method's
// name into the key would look up a different entry.
QString GrantAccessHelpViewLocalizable::sectionsTableFilesAndFolders()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableFilesandFolders"), QStringLiteral("Music"));
}

QString GrantAccessHelpViewLocalizable::sectionsTableScreenRecording()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableScreenRecording"), QStringLiteral("Videos"));
}

QString GrantAccessHelpViewLocalizable::sectionsTableMediaandAppleMusic()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableMediaandAppleMusic"), QStringLiteral("Trash"));
}

QString GrantAccessHelpViewLocalizable::sectionsTableHomeKit()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_sectionsTableHomeKit"), QStringLiteral("Other places"));
}

// Looked up as GAHV_tabDescription, not under the method's name.
QString GrantAccessHelpViewLocalizable::secrionDescription()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("GAHV_tabDescription"),
        QStringLiteral("Who may open this folder and list what is in it. Your user needs at least “Access files”."));
}

QString GrantAccessHelpViewLocalizable::tabGeneral()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_tabGeneral"), QStringLiteral("Basic"));
}

// This key and GAHV_firevall below leave out the "tab" that GAHV_tabGeneral has.
QString GrantAccessHelpViewLocalizable::tabFileVault()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_fileVault"), QStringLiteral("Open With"));
}

QString GrantAccessHelpViewLocalizable::tabFirevall()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_firevall"), QStringLiteral("Sharing"));
}

// The key shares nothing with the method's name: search the table for GAHV_hightlightedTabName to
// find this tab's translation.
QString GrantAccessHelpViewLocalizable::tabPrivacy()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_hightlightedTabName"), QStringLiteral("Permissions"));
}

// The default is a phrase about the user's rights, "You can read and list", and mentions no lock;
// a translation should carry that meaning.
QString GrantAccessHelpViewLocalizable::lockDescription()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GAHV_lockDescription"), QStringLiteral("You can read and list"));
}

} // namespace diskaccess
