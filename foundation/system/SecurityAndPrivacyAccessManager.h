#pragma once

#include "foundation/system/SecuryAndPrivacyPermissionType.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace foundation {

// Whether the application may read the user's private files (Full Disk Access) and send events to
// the file manager (Automation). Linux has no such permissions: Full Disk Access means that the
// folders the disk-usage searchers read can be listed (AccessProbe); Automation is always granted.
class SecurityAndPrivacyAccessManager {
public:
    SecurityAndPrivacyAccessManager() = delete;

    static bool hasAccess(SecuryAndPrivacyPermissionType type);
    // A file URL the workspace opens (see AccessProbe::settingsUrl).
    static QUrl settingsURL(SecuryAndPrivacyPermissionType type);
};

} // namespace foundation
