/*
 * Looks up the rate dialog's texts by key, passing the English wording along with each, and fills
 * in the arguments. The helper fixes the table and bundle, so each text names only its key,
 * English form and values.
 */
#include "promo/rate/RateDialogWCLocalizable.h"

#include "foundation/text/LocalizationManager.h"
#include "platform/core/Bundle.h"

using namespace foundation;

namespace promo {

namespace {

QString format(const char* key, const char* english, const QVariantList& arguments)
{
    return LocalizationManager::shared().localizedFormat(QString::fromLatin1(key),
        QStringLiteral("RateDialogWCLocalizable"), platform::Bundle::main(), QString::fromLatin1(english), arguments);
}

} // namespace

QString RateDialogWCLocalizable::rateDialogWCTitleWithAppName(const QString& appName, const QString& version)
{
    // Numbered placeholders let a translation put the version before the name.
    return format("RateDialogWC_Title", "Rate %1$@ %2$@", {appName, version});
}

QString RateDialogWCLocalizable::rateDialogMessageWithAppName(const QString& appName)
{
    return format("RateDialogWC_Message", "We are excited to find out if you like %@.", {appName});
}

QString RateDialogWCLocalizable::rateDialogCleanedSpaceLabelWithSpace(const QString& space, const QString& tag)
{
    // With "1.5 GB" and "progress" the argument is "<progress>1.5 GB</progress>", so the markup
    // stays out of the translated sentence.
    const QString wrapped
        = QLatin1Char('<') + tag + QLatin1Char('>') + space + QStringLiteral("</") + tag + QLatin1Char('>');
    return format("RateDialogWC_CleanedSpaceLabel", "You have cleaned %@ in total.", {wrapped});
}

} // namespace promo
