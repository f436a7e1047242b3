#pragma once

#include "platform/core/Bundle.h"

#include <QString>
#include <QStringList>

namespace diskusage {

// The disk section's resource bundle "ZTDiskUsageSection_ZTDiskUsageSection.bundle" (its strings
// table and images), found once on first use and kept for the life of the process.
class DiskUsageSectionBundle {
public:
    DiskUsageSectionBundle() = delete;

    static QString bundleName() { return QStringLiteral("ZTDiskUsageSection_ZTDiskUsageSection"); }
    static QString bundleFolderName() { return bundleName() + QStringLiteral(".bundle"); }

    // When no copy is found the failure is logged and the bundle is invalid: its look-ups find
    // nothing, so texts fall back to their defaults instead of ending the program.
    static const platform::Bundle& module();

    // The main bundle's resources folder, the resources folder of the bundle holding this code
    // (the main bundle: the module is linked in), then the main bundle's own folder.
    static QStringList candidateFolders(const platform::Bundle& mainBundle);
    static platform::Bundle locate(const QStringList& candidates);
};

} // namespace diskusage
