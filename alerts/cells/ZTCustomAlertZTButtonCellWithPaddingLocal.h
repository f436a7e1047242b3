#pragma once

#include "controls/buttons/ZTButtonCellWithPaddingLocal.h"

// The alert module's padded button cell: image and title moved by their paddings (all 0 at
// first), the title drawn without font smoothing.
class ZTCustomAlertZTButtonCellWithPaddingLocal : public ZTButtonCellWithPaddingLocal {
public:
    ZTCustomAlertZTButtonCellWithPaddingLocal() = default;
};
