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

} // namespace diskaccess
