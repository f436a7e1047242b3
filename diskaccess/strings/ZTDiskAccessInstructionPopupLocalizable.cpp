/*
 * Looks up the popup's wording by table name, key and English text through
 * DiskAccessStrings::text, without arguments or state of its own. Several texts come in pairs, an
 * Old or Preferences member beside its counterpart, and nothing here chooses between them: the
 * caller does. Some texts hold markup such as <b>, <path> and «ar», which is returned unresolved,
 * so whoever shows them needs a style that knows these tags.
 */
#include "diskaccess/strings/ZTDiskAccessInstructionPopupLocalizable.h"

#include "diskaccess/strings/DiskAccessStrings.h"

namespace diskaccess {

// The <b> pair sets off the part to be emphasised; DiskAccessLooks::textStyle gives that tag the
// semibold font.
QString ZTDiskAccessInstructionPopupLocalizable::dragIconToFullDiskAccess()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_DragIconToFullDiskAccess"),
        QStringLiteral("<b>Drag this icon</b> to a file manager or terminal to get the app's launcher file"));
}

// Shares its wording with dragIconToFullDiskAccess but not its key, so an edit to one leaves the
// other as it was.
QString ZTDiskAccessInstructionPopupLocalizable::dragIconToFullDiskAccessOld()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_DragIconToFullDiskAccessOld"),
        QStringLiteral("<b>Drag this icon</b> to a file manager or terminal to get the app's launcher file"));
}

QString ZTDiskAccessInstructionPopupLocalizable::openSystemSettings()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_OpenSystemSettings"),
        QStringLiteral("Show How to Grant Access"));
}

// Equal in wording to openSystemSettings, with a key of its own.
QString ZTDiskAccessInstructionPopupLocalizable::openSystemPreferences()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_OpenSystemPreferences"),
        QStringLiteral("Show How to Grant Access"));
}

QString ZTDiskAccessInstructionPopupLocalizable::grantFullDiskAccess()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_GrantFullDiskAccess"),
        QStringLiteral("Allow Reading Your Folders"));
}

QString ZTDiskAccessInstructionPopupLocalizable::continueWithLimitedAccess()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_ContinueWithLimitedAccess"),
        QStringLiteral("Use with Limited Access"));
}

// The line break parts the advice from the folder path. The <path> tag covers the whole second
// line, while «ar» encloses only the arrows, so that DiskAccessLooks can colour the path and
// decorate the arrows separately. Both kinds of marker must stay paired when the text is edited.
QString ZTDiskAccessInstructionPopupLocalizable::systemSettingsPathInstruction()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_SystemSettingsPathInstruction"),
        QStringLiteral(
            "Click the button below, or open the folder yourself\n<path>File manager «ar»->«/ar» the folder «ar»->«/ar» Properties «ar»->«/ar» Permissions</path>"));
}

// Repeats the text of systemSettingsPathInstruction under another key; a change to the steps or
// markers has to be made in both.
QString ZTDiskAccessInstructionPopupLocalizable::systemPreferencesPathInstruction()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_SystemPreferencesPathInstruction"),
        QStringLiteral(
            "Click the button below, or open the folder yourself\n<path>File manager «ar»->«/ar» the folder «ar»->«/ar» Properties «ar»->«/ar» Permissions</path>"));
}

// Despite the member's name, the text speaks of the folder's owner and not of a lock icon.
QString ZTDiskAccessInstructionPopupLocalizable::clickLockIconInstruction()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_ClickLockIconInstruction"),
        QStringLiteral("Ask the folder's owner to let your user read it"));
}

// The wording covers two steps, making the folder readable and coming back, and mentions no icon.
QString ZTDiskAccessInstructionPopupLocalizable::dragAppIconToFullDiskAccess()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_DragAppIconToFullDiskAccess"),
        QStringLiteral("Let your user read the folder, then come back: the app checks again by itself"));
}

// Unlike the other pairs, this one differs in wording: it has only the coming back, without the
// step of making the folder readable.
QString ZTDiskAccessInstructionPopupLocalizable::dragAppIconToFullDiskAccessOld()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_DragAppIconToFullDiskAccessOld"),
        QStringLiteral("Come back to the app: it checks again by itself"));
}

QString ZTDiskAccessInstructionPopupLocalizable::helpButtonTooltip()
{
    return DiskAccessStrings::text(QString::fromLatin1(kTable),
        QStringLiteral("ZTDiskAccessInstructionPopupLocalizable_HelpButtonTooltip"),
        QStringLiteral("Read more about disk access"));
}

} // namespace diskaccess
