#pragma once

#include <QString>

namespace windows {

// On which side of its row a sub-menu opens; only left changes anything.
enum class ZTContextSubMenuDirection { none, left, right };

// The look of one menu row, copied with its item.
struct ZTCellConfigurationItem {
    QString title;
    ZTContextSubMenuDirection subMenuDirection = ZTContextSubMenuDirection::none;
    // Shown while the menu is in its alternative state (Shift held); empty: the title.
    QString alternativeTitle;
    bool showsSubMenuArrow = false;
    // The selection mark: set on the chosen item, cleared on the others.
    bool isSelected = false;
    // The width the row needs.
    double preferredWidth = 0;
};

} // namespace windows
