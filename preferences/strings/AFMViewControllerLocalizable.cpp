#include "preferences/strings/AFMViewControllerLocalizable.h"

#include "preferences/strings/StringTable.h"

namespace {
const StringTable& table()
{
    static const StringTable t(QStringLiteral("AFMViewControllerLocalizable"));
    return t;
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
