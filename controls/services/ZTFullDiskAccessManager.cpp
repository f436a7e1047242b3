/*
 * Forwards both questions to AccessProbe and keeps no answer of its own.
 */
#include "controls/services/ZTFullDiskAccessManager.h"

#include "foundation/system/AccessProbe.h"

using namespace foundation;

namespace controls {

bool ZTFullDiskAccessManager::fullAccessGranted()
{
    return AccessProbe::hasAccess();
}

QUrl ZTFullDiskAccessManager::fullDiskAccessUrl()
{
    return AccessProbe::settingsUrl();
}

} // namespace controls
