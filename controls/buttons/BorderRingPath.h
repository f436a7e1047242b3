#pragma once

#include <algorithm>

#include "platform/ui/drawing/BezierPath.h"

namespace controls {

// The band a border of `width` covers inside `rect`: the outline minus the outline inset by the width,
// whose corners shrink by the width so the band stays even. Square corners when cornerRadius <= 0.
inline ui::BezierPath borderRingPath(const ui::Rect& rect, double cornerRadius, double width)
{
    const ui::BezierPath outer
        = cornerRadius > 0 ? ui::BezierPath::roundedRect(rect, cornerRadius, cornerRadius) : ui::BezierPath::rect(rect);
    const ui::Rect innerRect = rect.insetBy(width, width);
    const double innerRadius = std::max(cornerRadius - width, 0.0);
    const ui::BezierPath inner = cornerRadius > 0 ? ui::BezierPath::roundedRect(innerRect, innerRadius, innerRadius)
                                                  : ui::BezierPath::rect(innerRect);
    ui::BezierPath ring;
    ring.setWindingRule(ui::WindingRule::EvenOdd);
    ring.appendPath(outer);
    ring.appendPath(inner);
    return ring;
}

} // namespace controls
