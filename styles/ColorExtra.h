#pragma once

#include "platform/ui/drawing/Color.h"

#include <QString>

#include <optional>

// Colours from hexadecimal text for the palettes, over the controls' one parser and cache. A text of
// a length no form has is a fault in our own tables: it is logged and drawn in a loud colour,
// so it shows on screen instead of ending the program or vanishing.
class ColorExtra {
public:
    ColorExtra() = delete;

    static std::optional<ui::Color> colorWithHexString(const std::optional<QString>& text);
    static ui::Color colorWithHexStringNotCacheable(const QString& text);
    static ui::Color invalidColor() { return ui::Color::fromRGBA(1.0, 0.0, 1.0, 1.0); }
};
