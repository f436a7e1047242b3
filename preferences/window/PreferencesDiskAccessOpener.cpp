/*
 * Hands the request on to the shared PreferencesWC, made on first use.
 */
#include "preferences/window/PreferencesDiskAccessOpener.h"

#include "preferences/window/PreferencesWC.h"

namespace preferences {

void PreferencesDiskAccessOpener::openDiskAccessTab()
{
    PreferencesWC::showPreferencesFullDiskAccess();
}

} // namespace preferences
