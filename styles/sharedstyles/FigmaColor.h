#pragma once

#include "platform/ui/drawing/Color.h"

namespace styles {

namespace ZTFigmaStyles {

// A design colour of the shared windows.
class FigmaColor {
public:
    virtual ~FigmaColor() = default;
    virtual ui::Color color() const = 0;
};

} // namespace ZTFigmaStyles

} // namespace styles
