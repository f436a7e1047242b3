#pragma once

#include <optional>

#include "controls/buttons/ButtonPaintStyle.h"

namespace controls {

// A paint per button state: normal, hovered, pressed, disabled.
struct ButtonPaintSet {
    std::optional<ButtonPaintStyle> state;
    std::optional<ButtonPaintStyle> hover;
    std::optional<ButtonPaintStyle> click;
    std::optional<ButtonPaintStyle> disabled;

    ButtonPaintSet() = default;
    ButtonPaintSet(std::optional<ButtonPaintStyle> s, std::optional<ButtonPaintStyle> h,
        std::optional<ButtonPaintStyle> c, std::optional<ButtonPaintStyle> d)
        : state(std::move(s)), hover(std::move(h)), click(std::move(c)), disabled(std::move(d))
    {
    }
    // One paint for every state.
    explicit ButtonPaintSet(const ButtonPaintStyle& all) : state(all), hover(all), click(all), disabled(all) {}
};

} // namespace controls
