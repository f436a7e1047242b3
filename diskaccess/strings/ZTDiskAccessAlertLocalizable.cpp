/*
 * Turns a member call into one lookup: the table name, a key and the English wording go to
 * DiskAccessStrings::text, and its result is returned as it comes. No member takes arguments,
 * keeps state or relies on another, so the order of calls does not matter. The keys begin with the
 * table's own name, a pattern the instruction popup's table shares and ZTDiskAccessLocalizable's
 * does not.
 */
#include "diskaccess/strings/ZTDiskAccessAlertLocalizable.h"

#include "diskaccess/strings/DiskAccessStrings.h"

namespace diskaccess {

QString ZTDiskAccessAlertLocalizable::fullDiskAccessNotProvidedAlertTitle()
{
    // kTable is a plain char pointer, so it is converted at run time; QStringLiteral accepts only
    // literals and serves the key and the wording.
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessAlertLocalizable_FullDiskAccessNotProvidedAlertTitle"),
        QStringLiteral("Some folders cannot be read"));
}

QString ZTDiskAccessAlertLocalizable::grantAccessButtonTitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessAlertLocalizable_GrantAccessButtonTitle"), QStringLiteral("Grant Access"));
}

QString ZTDiskAccessAlertLocalizable::grantFDAToFindAllServicesFilesAlertTitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessAlertLocalizable_GrantFDAToFindAllServicesFilesAlertTitle"),
        QStringLiteral("Allow reading your folders to find all service and temporary files"));
}

// The instruction popup has the same wording under a key in its own table, so a change here does
// not reach the popup.
QString ZTDiskAccessAlertLocalizable::continueWithLimitedAccessButtonTitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessAlertLocalizable_ContinueWithLimitedAccessButtonTitle"),
        QStringLiteral("Use with Limited Access"));
}

QString ZTDiskAccessAlertLocalizable::proceedWithNotificationsButtonTitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessAlertLocalizable_ProceedWithNotificationsButtonTitle"),
        QStringLiteral("Proceed with notifications"));
}

QString ZTDiskAccessAlertLocalizable::openSettingsToGrantAccessButtonTitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessAlertLocalizable_OpenSettingsToGrantAccessButtonTitle"),
        QStringLiteral("Show How to Grant Access"));
}

// Same English wording as openSettingsToGrantAccessButtonTitle, but a separate key, so the two can
// be worded apart.
QString ZTDiskAccessAlertLocalizable::openPreferencesToGrantAccessButtonTitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessAlertLocalizable_OpenPreferencesToGrantAccessButtonTitle"),
        QStringLiteral("Show How to Grant Access"));
}

} // namespace diskaccess
