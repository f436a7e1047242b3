/*
 * Gives the wording of the update alerts. Each function asks one shared string table for its text
 * by key and hands over an English wording along with the key. Texts with values in them go
 * through format(), the others through text(), so nothing here holds state besides the table.
 */
#include "app/update/UpdateAlertLocalizable.h"

#include "preferences/strings/StringTable.h"

using namespace preferences;

namespace app {

namespace {
const StringTable& table()
{
    // Built on the first call and kept until the program ends; C++ makes this first construction
    // thread-safe.
    static const StringTable t(QStringLiteral("UpdateAlertLocalizable"));
    return t;
}
} // namespace

QString UpdateAlertLocalizable::updateAvailableMessage(const QString& appName)
{
    return table().format(
        QStringLiteral("UpdateAvailableMessage"), QStringLiteral("A new version of %@ is available"), {appName});
}

QString UpdateAlertLocalizable::updateAvailableInformative(
    const QString& appName, const QString& newVersion, const QString& current)
{
    // The numbered placeholders follow the argument list: %1$@ is appName, %2$@ newVersion, %3$@
    // current. A translation can reorder them, but the list itself must keep this order.
    return table().format(QStringLiteral("UpdateAvailableInformative"),
        QStringLiteral("%1$@ %2$@ is out; you have %3$@. Its download page has the new version."),
        {appName, newVersion, current});
}

QString UpdateAlertLocalizable::downloadPageButtonTitle()
{
    return table().text(QStringLiteral("DownloadPageButton"), QStringLiteral("Download page"));
}

QString UpdateAlertLocalizable::remindLaterButtonTitle()
{
    return table().text(QStringLiteral("RemindLaterButton"), QStringLiteral("Remind later"));
}

QString UpdateAlertLocalizable::upToDateMessage()
{
    return table().text(QStringLiteral("UpToDateMessage"), QStringLiteral("You\u2019re up to date"));
}

QString UpdateAlertLocalizable::upToDateInformative(const QString& appName, const QString& current)
{
    return table().format(QStringLiteral("UpToDateInformative"),
        QStringLiteral("%1$@ %2$@ is the newest version available."), {appName, current});
}

} // namespace app
