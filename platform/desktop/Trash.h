#pragma once

#include "platform/core/Result.h"

#include <QString>

namespace platform {

// The user's Trash (freedesktop Trash specification), through the desktop module: without it
// every move fails and says why.
class Trash {
public:
    // Moves the item (a link as a link) into the Trash of its file system.
    static Status trashItem(const QString& path);
};

} // namespace platform
