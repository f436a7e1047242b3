/*
 * Gives the alert's standard titles in the user's language. Each title goes through lookUp(),
 * which fixes the table and the module's bundle, so a method supplies only its key and English
 * default.
 */
#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"

#include "alerts/alert/ZTAlertBundle.h"
#include "foundation/text/LocalizationManager.h"

using namespace foundation;

namespace alerts {

namespace {
QString lookUp(const QString& key, const QString& english)
{
    return LocalizationManager::shared().localizedString(
        key, ZTCustomAlertWindowLocalizable::tableName(), ZTAlertBundle::module(), english);
}
} // namespace

QString ZTCustomAlertWindowLocalizable::okButtonTitle()
{
    return lookUp(QStringLiteral("OkButtonTitle"), QStringLiteral("OK"));
}

QString ZTCustomAlertWindowLocalizable::cancelButtonTitle()
{
    return lookUp(QStringLiteral("CancelButtonTitle"), QStringLiteral("Cancel"));
}

QString ZTCustomAlertWindowLocalizable::doNotShowThisMessageAgainLabel()
{
    return lookUp(QStringLiteral("DoNotShowThisMessageAgainLabel"), QStringLiteral("Do not show this message again"));
}

// The leading space is added here, outside the strings table, so a translation that began with a
// space would show two.
QString ZTCustomAlertWindowLocalizable::suppressionButtonTitle()
{
    return QStringLiteral(" ") + doNotShowThisMessageAgainLabel();
}

} // namespace alerts
