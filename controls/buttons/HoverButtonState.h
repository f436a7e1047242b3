#pragma once

#include <functional>

// The look a layer-based hover button shows, derived from its flags.
enum class HoverButtonState { none = 0, isHovered = 1, clicked = 2, disabled = 3 };

template <>
struct std::hash<HoverButtonState> {
    size_t operator()(HoverButtonState s) const noexcept { return size_t(s); }
};
