#pragma once

#include "alerts/cells/ZTCustomAlertZTButtonCellWithPaddingLocal.h"

namespace alerts {

// The check-box cell of the alert layouts: once awake, its title sits 10 points right of and
// 1 point below where the plain cell puts it; its image stays.
class ZTCustomAlertZTSelectedListSelectAllButtonCell : public ZTCustomAlertZTButtonCellWithPaddingLocal {
public:
    ZTCustomAlertZTSelectedListSelectAllButtonCell() = default;

    void awakeFromNib()
    {
        setTextPaddingLeft(10);
        setTextPaddingTop(-1);
    }
};

} // namespace alerts
