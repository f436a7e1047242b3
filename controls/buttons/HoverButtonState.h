#pragma once

#include <functional>

namespace controls {

// The look a layer-based hover button shows, derived from its flags.
enum class HoverButtonState { none = 0, isHovered = 1, clicked = 2, disabled = 3 };

} // namespace controls

template <>
struct std::hash<controls::HoverButtonState> {
    size_t operator()(controls::HoverButtonState s) const noexcept { return size_t(s); }
};
