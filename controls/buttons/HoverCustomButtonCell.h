#pragma once

#include "controls/views/NSUnsmoothableButtonCell.h"

// The cell of hover buttons: titles without font smoothing.
class HoverCustomButtonCell : public NSUnsmoothableButtonCell {
public:
    HoverCustomButtonCell() = default;
};
