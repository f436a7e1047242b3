/*
 * Maps each permission type to an access check and a place to open. Full disk goes to the folder
 * probe, which reads the disk on every call, so the two answers come from separate probes;
 * automation always counts as granted.
 */
#include "foundation/system/SecurityAndPrivacyAccessManager.h"

#include "foundation/system/AccessProbe.h"
#include "platform/core/Paths.h"

namespace foundation {

bool SecurityAndPrivacyAccessManager::hasAccess(SecuryAndPrivacyPermissionType type)
{
    switch (type) {
    case SecuryAndPrivacyPermissionType::fullDisk:
        return AccessProbe::hasAccess();
    case SecuryAndPrivacyPermissionType::automation:
        return true;
    }
    return true;
}

QUrl SecurityAndPrivacyAccessManager::settingsURL(SecuryAndPrivacyPermissionType type)
{
    switch (type) {
    case SecuryAndPrivacyPermissionType::fullDisk:
        return AccessProbe::settingsUrl();
    case SecuryAndPrivacyPermissionType::automation:
        // Nothing to grant: the file manager takes our requests without asking.
        return QUrl::fromLocalFile(platform::Paths::home());
    }
    return {};
}

} // namespace foundation
