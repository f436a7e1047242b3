#pragma once

#include <QString>
#include <QStringView>

#include <optional>

#include "platform/ui/drawing/Color.h"

namespace controls {

// Hex colour strings to sRGB colours, with one process-wide cache keyed by the string exactly
// as given. Forms by digit count after every "#" is removed: 3 RGB, 4 ARGB, 6 RRGGBB,
// 8 RRGGBBAA (alpha last). Safe from any thread.
class ColorGenerator {
public:
    ColorGenerator() = delete;

    // None in, none out; otherwise the cached colour, parsed and stored on a miss.
    static std::optional<ui::Color> color(const std::optional<QString>& hexString);
    static ui::Color color(const QString& hexString);

    // The parser. A group that is not hexadecimal reads as 0. An unsupported length is logged
    // and gives the fallback (clear): a bad string from outside must never end the program.
    static ui::Color parseHex(QStringView hex);
    // As parseHex, but none for an unsupported length (nothing logged).
    static std::optional<ui::Color> tryParseHex(QStringView hex);
    static ui::Color fallbackColor() { return ui::Color::clear(); }

    // Drops every cached colour (tests).
    static void clearCache();
    static int cacheCount();
};

} // namespace controls
