/*
 * Keeps one process-wide PreferencesOpener pointer without owning it, so whoever sets it must call
 * setShared(nullptr) before the opener is destroyed.
 */
#include "diskaccess/sequence/PreferencesOpener.h"

namespace diskaccess {

namespace {
PreferencesOpener* sharedOpener = nullptr;
}

PreferencesOpener* PreferencesOpener::shared()
{
    return sharedOpener;
}

void PreferencesOpener::setShared(PreferencesOpener* opener)
{
    sharedOpener = opener;
}

bool PreferencesOpener::openShared()
{
    if (!sharedOpener)
        return false;
    sharedOpener->openDiskAccessTab();
    return true;
}

} // namespace diskaccess
