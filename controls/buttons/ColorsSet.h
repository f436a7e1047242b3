#pragma once

#include <optional>

#include "platform/ui/drawing/Color.h"

namespace controls {

// Four colours, one per button state.
struct ColorsSet {
    std::optional<ui::Color> state;
    ui::Color hover;
    ui::Color click;
    std::optional<ui::Color> disabled;
};

} // namespace controls
