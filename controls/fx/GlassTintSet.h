#pragma once

#include "platform/ui/drawing/Color.h"

namespace controls {

// Glass colours per state of a hover button.
struct GlassTintSet {
    ui::Color normal;
    ui::Color hover;
    ui::Color click;
};

} // namespace controls
