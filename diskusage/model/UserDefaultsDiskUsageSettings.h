/*
 * Declares the settings object that ties each disk usage setting to one fixed key in a
 * platform::UserDefaults store. The store is chosen once, in the constructor, and the getters read
 * through it; callers use the one shared instance or build their own around another store.
 */
#pragma once

#include "diskusage/model/DiskUsageSettings.h"

namespace platform {
class UserDefaults;
}

namespace diskusage {

// The disk engine's settings from a user-defaults store (the standard one unless given).
class UserDefaultsDiskUsageSettings final : public DiskUsageSettings {
public:
    static constexpr const char* kScanAtStartUpKey = "main_window:disk_usage_state:detailed";
    static constexpr const char* kRescanTimeKey = "ATEST:RESCAN_DISK_JUNK_TIME";
    static constexpr const char* kCalculationLogKey = "ATEST:IS_NEED_SHOW_CALCULATION_LOG";
    static constexpr const char* kNetworkFileSystemsKey = "DiskUsageIncludeNetworkFileSystems";
    static constexpr const char* kDuplicatesExcludedKey = "DiskUsageDuplicatesExcludedHomeEntries";
    static constexpr const char* kDuplicatesHiddenExcludedKey = "DiskUsageDuplicatesExcludeHiddenHomeEntries";

    explicit UserDefaultsDiskUsageSettings(platform::UserDefaults* store = nullptr);
    static UserDefaultsDiskUsageSettings& shared();

    bool scanDiskUsageAtAppStartUp() const override;
    std::optional<double> rescanIntervalOverride() const override;
    bool calculationLogEnabled() const override;
    bool includeNetworkFileSystems() const override;
    QStringList duplicatesExcludedHomeEntries() const override;
    bool hiddenHomeEntriesExcludedFromDuplicates() const override;

private:
    // Not null, since the constructor puts the standard store in place of a null argument. Not
    // owned: a store passed in must outlive this object.
    platform::UserDefaults* m_store;
};

} // namespace diskusage
