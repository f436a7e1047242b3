/*
 * Darkens a colour by scaling its resolved components.
 */
#include "controls/colors/ColorDarkening.h"

#include <algorithm>
#include <cmath>

namespace controls {

ui::Color ColorDarkening::darkened(const ui::Color& color, double factor)
{
    // NaN and infinities count as 0 and give black; 1.7 becomes 1 and changes nothing.
    const double f = std::isfinite(factor) ? std::clamp(factor, 0.0, 1.0) : 0.0;
    const ui::Color c = color.resolved();
    return ui::Color::fromRGBA(c.redComponent() * f, c.greenComponent() * f, c.blueComponent() * f, c.alphaComponent());
}

} // namespace controls
