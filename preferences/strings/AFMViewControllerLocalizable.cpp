/*
 * Supplies the texts for automatic memory clean-up: labels, interval names, limit values and a
 * summary sentence. Fixed labels and simple templates go through one shared StringTable, while
 * texts whose wording depends on a number go through plural(), which asks the LocalizationManager
 * directly. Both paths read the same table and bring their English wording along. A phrase from
 * the everyPrefix methods fits as the first argument of freeUpDescription.
 */
#include "preferences/strings/AFMViewControllerLocalizable.h"

#include "foundation/text/LocalizationManager.h"
#include "platform/core/Bundle.h"
#include "preferences/strings/StringTable.h"

using namespace foundation;

namespace preferences {

namespace {

// Used by both table() and plural(), so the two kinds of lookup cannot drift to different tables.
const QString kTable = QStringLiteral("AFMViewControllerLocalizable");

const StringTable& table()
{
    static const StringTable t(kTable);
    return t;
}

// The count is handed over to choose the plural form and the arguments to fill its placeholders,
// so a caller passes its number in both places. The map's keys are plural categories, of which
// English needs "one" and "other".
QString plural(const QString& key, qint64 count, const QMap<QString, QString>& english, const QVariantList& arguments)
{
    return LocalizationManager::shared().localizedPluralFormat(
        key, kTable, platform::Bundle::main(), count, english, arguments);
}

} // namespace

QString AFMViewControllerLocalizable::automaticalyFreeupTitle()
{
    return table().text(QStringLiteral("AutomaticalyFreeupTitle"), QStringLiteral("Automatically free up"));
}

QString AFMViewControllerLocalizable::frequencyTitle()
{
    return table().text(QStringLiteral("FrequencyTitle"), QStringLiteral("Frequency:"));
}

QString AFMViewControllerLocalizable::frequency1mTitle()
{
    return table().text(QStringLiteral("Frequency1mTitle"), QStringLiteral("1 min"));
}

QString AFMViewControllerLocalizable::frequency40mTitle()
{
    return table().text(QStringLiteral("Frequency40mTitle"), QStringLiteral("40 min"));
}

QString AFMViewControllerLocalizable::frequency8hrTitle()
{
    return table().text(QStringLiteral("Frequency8hrTitle"), QStringLiteral("8 hr"));
}

QString AFMViewControllerLocalizable::memoryUsageTitle()
{
    return table().text(QStringLiteral("MemoryUsageTitle"), QStringLiteral("Memory Usage:"));
}

QString AFMViewControllerLocalizable::cpuUsageTitle()
{
    return table().text(QStringLiteral("CpuUsageTitle"), QStringLiteral("CPU Usage:"));
}

QString AFMViewControllerLocalizable::checkOnDescription()
{
    return table().text(QStringLiteral("CheckOnDescription"), QStringLiteral("Automatic RAM cleanup"));
}

// The placeholders are unnumbered, so the list must keep the order phrase, memory, CPU. With
// "every 5 minutes", 80 and 20 the English reads "Free up automatically every 5 minutes if memory
// usage is more than 80% and if CPU usage is less than 20%."
QString AFMViewControllerLocalizable::freeUpDescription(
    const QString& frequencyDescription, int memoryUsageLimit, int cpuUsageLimit)
{
    return table().format(QStringLiteral("FreeUpDescription"),
        QStringLiteral(
            "Free up automatically %@ if memory usage is more than %d%% and if CPU usage is less than %d%%."),
        {frequencyDescription, memoryUsageLimit, cpuUsageLimit});
}

// The doubled percent sign in the template prints a single one: 80 gives "more than 80%".
QString AFMViewControllerLocalizable::memoryUsageLimitValue(int memoryUsageLimit)
{
    return table().format(
        QStringLiteral("MemoryUsageLimitValue"), QStringLiteral("more than %d%%"), {memoryUsageLimit});
}

QString AFMViewControllerLocalizable::cpuUsageLimitValue(int cpuUsageLimit)
{
    return table().format(QStringLiteral("CpuUsageLimitValue"), QStringLiteral("less than %d%%"), {cpuUsageLimit});
}

// In English 1 gives "every hour", a form without a placeholder, and 8 gives "every 8 hours".
QString AFMViewControllerLocalizable::everyPrefixHours(int hours)
{
    return plural(QStringLiteral("EveryPrefix_hours"), hours,
        {{QStringLiteral("one"), QStringLiteral("every hour")},
            {QStringLiteral("other"), QStringLiteral("every %d hours")}},
        {hours});
}

QString AFMViewControllerLocalizable::everyPrefixMinutes(int minutes)
{
    return plural(QStringLiteral("EveryPrefix_minutes"), minutes,
        {{QStringLiteral("one"), QStringLiteral("every minute")},
            {QStringLiteral("other"), QStringLiteral("every %d minutes")}},
        {minutes});
}

QString AFMViewControllerLocalizable::everyPrefixCombined(int hours, int minutes)
{
    // The abbreviations "hr" and "min" do not change with the number, so both English categories
    // share this text. Numbered placeholders let a translation put the minutes first; 1 and 30
    // give "every 1 hr 30 min".
    const QString english = QStringLiteral("every %1$d hr %2$d min");
    return plural(QStringLiteral("EveryPrefix_combined"), minutes,
        {{QStringLiteral("one"), english}, {QStringLiteral("other"), english}}, {hours, minutes});
}

} // namespace preferences
