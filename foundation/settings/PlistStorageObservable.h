#pragma once

#include "foundation/listeners/WeakDelegates.h"
#include "foundation/settings/PlistStorage.h"
#include "foundation/settings/PlistStorageDelegate.h"

namespace foundation {

// A plist storage that tells listeners of its writes and flushes.
class PlistStorageObservable : public PlistStorage {
public:
    virtual WeakDelegates<PlistStorageDelegate>& listeners() = 0;
};

} // namespace foundation
