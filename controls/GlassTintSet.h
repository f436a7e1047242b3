#pragma once

#include "platform/ui/Color.h"

// Glass colours per state of a hover button.
struct GlassTintSet {
    ui::Color normal;
    ui::Color hover;
    ui::Color click;
};
