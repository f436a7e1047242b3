#pragma once

#include "controls/buttons/ZTButtonCellWithPaddingLocal.h"

namespace windows {

// The check-box cell of the preferences: its title sits 14 points right and half a point up.
class ZTPreferencesCheckboxButtonCell : public controls::ZTButtonCellWithPaddingLocal {
public:
    void awakeFromNib()
    {
        setTextPaddingLeft(14);
        setTextPaddingTop(-0.5);
    }
};

// The narrower variant: 8 points right and half a point up.
class ZTPreferencesCheckboxButtonP8605Cell : public controls::ZTButtonCellWithPaddingLocal {
public:
    void awakeFromNib()
    {
        setTextPaddingLeft(8);
        setTextPaddingTop(-0.5);
    }
};

} // namespace windows
