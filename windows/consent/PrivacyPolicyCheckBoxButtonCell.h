#pragma once

#include "controls/buttons/ZTButtonCellWithPaddingLocal.h"

namespace windows {

// The consent check box's cell: its title 5.5 points right and 2 points down.
class PrivacyPolicyCheckBoxButtonCell : public controls::ZTButtonCellWithPaddingLocal {
public:
    void awakeFromNib()
    {
        setTextPaddingLeft(5.5);
        setTextPaddingTop(-2.0);
    }
};

} // namespace windows
