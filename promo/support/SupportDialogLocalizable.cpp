/*
 * Supplies the texts of the support dialog and of support mail. Each getter passes a key and its
 * English wording through a small helper that fixes the table, and both helpers end in one lookup
 * in the shared controls bundle. Nothing is kept between calls.
 */
#include "promo/support/SupportDialogLocalizable.h"

#include "foundation/text/StringFormatter.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

namespace {

QString lookup(const char* table, const char* key, const QString& english)
{
    // The bundle takes the key before the table, the reverse of this helper's own order; both are
    // strings, so a swap would still compile.
    return ZTCommonCocoaControlsBundle::localizedString(QString::fromLatin1(key), QString::fromLatin1(table), english);
}

QString dialog(const char* key, const QString& english)
{
    return lookup("SupportDialogLocalizable", key, english);
}

QString email(const char* key, const QString& english)
{
    return lookup("EmailLocalizable", key, english);
}

} // namespace

QString SupportDialogLocalizable::windowTitleWith(const QString& appName)
{
    // The name goes in after the lookup, so a translation can place %@ where its grammar needs it;
    // "Notes" gives "Notes Support" in English.
    return StringFormatter::format(dialog("Window_Title", QStringLiteral("%@ Support")), {appName});
}

QString SupportDialogLocalizable::message()
{
    return dialog("Message", QStringLiteral("Provide your feedback, bug report or improvement suggestion"));
}

QString SupportDialogLocalizable::checkboxTitle()
{
    return dialog("Checkbox_Title", QStringLiteral("Attach profile report to help us resolve the issue ASAP"));
}

QString SupportDialogLocalizable::sendButtonTitle()
{
    return dialog("Button_Send_Title", QStringLiteral("Preview and Send"));
}

QString SupportDialogLocalizable::closeButtonTitle()
{
    return dialog("Button_Close_Title", QStringLiteral("Close"));
}

QString SupportDialogLocalizable::textViewPlaceholder()
{
    return dialog("TextView_Placeholder_String", QStringLiteral("Text"));
}

QString EmailLocalizable::subjectComplaint()
{
    return email("Subject_Complaint", QStringLiteral("Complaint"));
}

QString EmailLocalizable::subjectConcern()
{
    return email("Subject_Concern", QStringLiteral("Concern Report"));
}

QString EmailLocalizable::subjectSupport()
{
    return email("Subject_Support", QStringLiteral("Support"));
}

QString EmailLocalizable::signatureForComputer(const QString& computer)
{
    // The line break belongs to the translated text, which puts the computer's description on a
    // line of its own in English.
    return StringFormatter::format(email("Signature", QStringLiteral("Sent from:\n%@")), {computer});
}
