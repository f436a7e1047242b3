#pragma once

#include "controls/views/NSUnsmoothableButtonCell.h"

namespace controls {

// The cell of hover buttons: titles without font smoothing.
class HoverCustomButtonCell : public NSUnsmoothableButtonCell {
public:
    HoverCustomButtonCell() = default;
};

} // namespace controls
