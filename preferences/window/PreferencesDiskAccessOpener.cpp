#include "preferences/window/PreferencesDiskAccessOpener.h"

#include "preferences/window/PreferencesWC.h"

void PreferencesDiskAccessOpener::openDiskAccessTab()
{
    PreferencesWC::showPreferencesFullDiskAccess();
}
