/*
 * Binds each text of the compact window to a key in kTable and an English default, with
 * DiskAccessStrings doing the lookup. The keys must match the table letter for letter: a key
 * without an entry gives the default, whatever the language.
 */
#include "diskaccess/strings/FullDiskAccessWindowLocalizable.h"

#include "diskaccess/strings/DiskAccessStrings.h"

namespace diskaccess {

QString FullDiskAccessWindowLocalizable::windowTitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("GrantAccessWindow_Title"),
        QStringLiteral("Allow Reading Your Folders"));
}

QString FullDiskAccessWindowLocalizable::windowSubtitle()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable), QStringLiteral("GrantAccessWindow_Subtitle"),
        QStringLiteral("Let the app read your folders to find all junk files"));
}

QString FullDiskAccessWindowLocalizable::readMoreBtnTitle()
{
    return DiskAccessStrings::text(
        QString::fromLatin1(kTable), QStringLiteral("GrantAccessWindow_ReadMoreBtnTitle"), QStringLiteral("Read more"));
}

// The default has two numbered steps, parted by a line break; appName replaces the %@ in step 2,
// and does so in a translation that keeps the placeholder.
QString FullDiskAccessWindowLocalizable::windowDescriptionNewWithAppName(const QString& appName)
{
    return DiskAccessStrings::format(QString::fromLatin1(kTable), QStringLiteral("GrantAccessWindow_DescriptionNew"),
        QStringLiteral(
            "1. Open <a>the folder that cannot be read</a> in your file manager.\n2. Make it readable for your user, then come back to <b>%@</b>."),
        {appName});
}

// Differs by a third step, which holds the %@ here. The two forms have separate keys, so each
// needs its own translation.
QString FullDiskAccessWindowLocalizable::windowDescriptionOldWithAppName(const QString& appName)
{
    return DiskAccessStrings::format(QString::fromLatin1(kTable), QStringLiteral("GrantAccessWindow_DescriptionOld"),
        QStringLiteral(
            "1. Open <a>the folder that cannot be read</a> in your file manager.\n2. Make it readable for your user.\n3. Come back to <b>%@</b>: it checks again by itself."),
        {appName});
}

} // namespace diskaccess
