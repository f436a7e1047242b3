#include "controls/services/ZTFullDiskAccessManager.h"

#include "foundation/system/AccessProbe.h"

bool ZTFullDiskAccessManager::fullAccessGranted()
{
    return AccessProbe::hasAccess();
}

QUrl ZTFullDiskAccessManager::fullDiskAccessUrl()
{
    return AccessProbe::settingsUrl();
}
