/*
 * Answers each disk usage setting by reading the defaults store at the moment of the call; no
 * value is kept here, so a change in the store shows at the next call. The yes/no settings fall
 * back to a fixed default when the store gives no value, and the other two check the stored type
 * before they use it.
 */
#include "diskusage/model/UserDefaultsDiskUsageSettings.h"

#include "platform/core/NumberBridge.h"
#include "platform/core/UserDefaults.h"

namespace diskusage {

UserDefaultsDiskUsageSettings::UserDefaultsDiskUsageSettings(platform::UserDefaults* store)
    : m_store(store ? store : &platform::UserDefaults::standard())
{
}

UserDefaultsDiskUsageSettings& UserDefaultsDiskUsageSettings::shared()
{
    static UserDefaultsDiskUsageSettings settings;
    return settings;
}

bool UserDefaultsDiskUsageSettings::scanDiskUsageAtAppStartUp() const
{
    return m_store->boolValue(QLatin1String(kScanAtStartUpKey)).value_or(true);
}

std::optional<double> UserDefaultsDiskUsageSettings::rescanIntervalOverride() const
{
    const QVariant value = m_store->object(QLatin1String(kRescanTimeKey));
    // Checked before the conversion, so a stored true gives no override instead of possibly one
    // second.
    if (value.typeId() == QMetaType::Bool)
        return std::nullopt; // a flag is not a number of seconds
    return platform::NumberBridge::exactDouble(value);
}

bool UserDefaultsDiskUsageSettings::calculationLogEnabled() const
{
    return m_store->boolValue(QLatin1String(kCalculationLogKey)).value_or(false);
}

bool UserDefaultsDiskUsageSettings::includeNetworkFileSystems() const
{
    return m_store->boolValue(QLatin1String(kNetworkFileSystemsKey)).value_or(false);
}

QStringList UserDefaultsDiskUsageSettings::duplicatesExcludedHomeEntries() const
{
    const QVariant value = m_store->object(QLatin1String(kDuplicatesExcludedKey));
    // A missing value or one of another type gives the two default names; a stored empty list is a
    // list and stays empty.
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return {QStringLiteral("Library"), QStringLiteral("snap")};
    QStringList names;
    for (const QVariant& v : value.toList()) {
        // Other element types are skipped: "a", 5, "b" gives "a" and "b".
        if (v.typeId() == QMetaType::QString)
            names << v.toString();
    }
    return names;
}

bool UserDefaultsDiskUsageSettings::hiddenHomeEntriesExcludedFromDuplicates() const
{
    return m_store->boolValue(QLatin1String(kDuplicatesHiddenExcludedKey)).value_or(true);
}

} // namespace diskusage
