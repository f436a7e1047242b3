#pragma once

#include "foundation/PlistStorage.h"
#include "foundation/PlistStorageDelegate.h"
#include "foundation/WeakDelegates.h"

// A plist storage that tells listeners of its writes and flushes.
class PlistStorageObservable : public PlistStorage {
public:
    virtual WeakDelegates<PlistStorageDelegate>& listeners() = 0;
};
