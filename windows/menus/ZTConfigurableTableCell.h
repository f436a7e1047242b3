#pragma once

#include "windows/menus/ZTContextMenuDisplayItem.h"

namespace windows {

// A menu row's cell view.
class ZTConfigurableTableCell {
public:
    virtual ~ZTConfigurableTableCell() = default;
    virtual void configure(const ZTContextMenuDisplayItem& item, bool isAlternative) = 0;
};

} // namespace windows
