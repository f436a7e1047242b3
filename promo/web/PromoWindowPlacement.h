#pragma once

#include "platform/ui/views/Geometry.h"

#include <QString>

#include <optional>

namespace promo {

// Where the news and tools windows go, and how their saved place is written. Coordinates are
// the layer's screen coordinates, y up.
class PromoWindowPlacement {
public:
    // Right of the main window when the screen has room there, else left of it, else 20 points
    // inside the screen's right edge; kept below the screen's top.
    static ui::Point placementOrigin(
        const ui::Rect& visibleFrame, const ui::Rect& mainWindowFrame, double width, double height);

    // "{w, h}:{{x, y}, {w, h}}": the screen's visible size and the window frame.
    static QString savedText(const ui::Size& visibleSize, const ui::Rect& frame);
    // The frame when the text is well formed and was written on a screen of this visible size.
    static std::optional<ui::Rect> savedFrame(const QString& text, const ui::Size& visibleSize);

    static QString sizeText(const ui::Size& size);
    static QString rectText(const ui::Rect& rect);
    static std::optional<ui::Size> sizeFromText(const QString& text);
    static std::optional<ui::Rect> rectFromText(const QString& text);
};

} // namespace promo
