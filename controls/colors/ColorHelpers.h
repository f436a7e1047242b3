#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

#include "platform/ui/drawing/Color.h"

namespace controls {

// Colour helpers of the library, over ColorGenerator's cached hex parser.

// None for none; otherwise the cached colour of the hex string (an unsupported length gives
// ColorGenerator::fallbackColor() and is logged). Also what the application's
// colorWithHexString: uses.
std::optional<ui::Color> zt_colorWithHexString(const std::optional<QString>& hexString);
// The same as a plain function of the colour type.
std::optional<ui::Color> colorFromHex(const QString& hexString);

// Source-over of top on bottom with separate alpha. Two fully transparent colours give
// transparent black.
std::optional<ui::Color> zt_blendWithColorOnTop(const ui::Color& bottom, const ui::Color& top);

// The colour resolved under the application's effective appearance, for copying into a layer.
// The current drawing appearance is left as it was found. Main thread only.
QColor appropriateAppearance_cgColor(const ui::Color& color);
ui::Color appropriateAppearanceColor(const ui::Color& color);

} // namespace controls
