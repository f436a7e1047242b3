#pragma once

#include "foundation/settings/PlistStorageNotificationInfo.h"

#include <functional>
#include <optional>

namespace foundation {

class PlistStorage;

class PlistStorageNotificationCenter {
public:
    using Handler = std::function<void(const std::optional<PlistStorageNotificationInfo>& info)>;
    virtual ~PlistStorageNotificationCenter() = default;
    virtual void post(const PlistStorage& storage, const std::optional<QString>& key) = 0;
    // Called for every notice about the storage's identifier.
    virtual void addHandler(const PlistStorage& storage, Handler handler) = 0;
    // Forgets every handler under the storage's identifier.
    virtual void removeHandlers(const PlistStorage& storage) = 0;
};

} // namespace foundation
