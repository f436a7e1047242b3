#pragma once

#include "controls/buttons/ZTButtonCellWithPaddingLocal.h"

// The shared windows' padded button cell: image and title shifted by their paddings, the title
// drawn without font smoothing. All paddings start at 0.
class ButtonCellWithPadding : public ZTButtonCellWithPaddingLocal {
public:
    ButtonCellWithPadding() = default;
};
