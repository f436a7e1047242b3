#pragma once

#include "windows/menus/ZTContextMenuDisplayItem.h"

namespace windows {

// Called for every item just before a menu opens, so the host can update it.
class ZTContextMenuItemValidation {
public:
    virtual ~ZTContextMenuItemValidation() = default;
    virtual void validate(ZTContextMenuDisplayItem& item) = 0;
};

} // namespace windows
