#pragma once

#include <vector>

#include "windows/menus/ZTContextMenuDisplayItem.h"

namespace windows {

// The items of a menu, in menu order. Rows, heights, shortcuts and selection index the visible
// ones.
struct ZTContextMenuModel {
    std::vector<ZTContextMenuDisplayItemPtr> items;

    std::vector<ZTContextMenuDisplayItemPtr> visibleItems() const
    {
        std::vector<ZTContextMenuDisplayItemPtr> visible;
        for (const auto& item : items)
            if (item && !item->isHidden())
                visible.push_back(item);
        return visible;
    }
};

} // namespace windows
