#pragma once

#include <QString>

#include <optional>

namespace foundation {

class PlistStorage;

// A listener of an observable plist storage.
class PlistStorageDelegate {
public:
    virtual ~PlistStorageDelegate() = default;
    // The value was just written, before any flush.
    virtual void plistStorageDidChangeValueForKey(PlistStorage& storage, const std::optional<QString>& key) = 0;
    // A flush that followed a write succeeded, or another storage over the same store reported a
    // change (none = any key).
    virtual void plistStorageDidSynchronizeValueForKey(PlistStorage& storage, const std::optional<QString>& key) = 0;
};

} // namespace foundation
