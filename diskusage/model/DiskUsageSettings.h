#pragma once

#include <QStringList>

#include <optional>

namespace diskusage {

// The settings the disk engine reads. The settings model lives above this module, so the engine
// reads through this interface; UserDefaultsDiskUsageSettings reads the stored keys directly.
class DiskUsageSettings {
public:
    virtual ~DiskUsageSettings() = default;
    // "Scan at start-up" (default on).
    virtual bool scanDiskUsageAtAppStartUp() const = 0;
    // The rescan interval override in seconds, when one is stored as a number.
    virtual std::optional<double> rescanIntervalOverride() const = 0;
    // Log every counted item of the searchers.
    virtual bool calculationLogEnabled() const = 0;
    // Walk network and FUSE file systems too (default off).
    virtual bool includeNetworkFileSystems() const = 0;
    // Entries directly inside the home folder that the duplicates leave out, besides the hidden
    // ones when hiddenHomeEntriesExcludedFromDuplicates() is on.
    virtual QStringList duplicatesExcludedHomeEntries() const = 0;
    virtual bool hiddenHomeEntriesExcludedFromDuplicates() const = 0;
};

} // namespace diskusage
