#pragma once

#include "controls/buttons/ZTButtonCellWithPaddingLocal.h"

namespace alerts {

// The alert module's padded button cell: image and title moved by their paddings (all 0 at
// first), the title drawn without font smoothing.
class ZTCustomAlertZTButtonCellWithPaddingLocal : public controls::ZTButtonCellWithPaddingLocal {
public:
    ZTCustomAlertZTButtonCellWithPaddingLocal() = default;
};

} // namespace alerts
