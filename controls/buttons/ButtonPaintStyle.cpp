/*
 * Picks the gradient and angle out of whichever payload the variant holds: colours build a new
 * gradient, a ready one is returned as is, and a flat colour yields none and 0.
 */
#include "controls/buttons/ButtonPaintStyle.h"

namespace controls {

std::optional<ui::Gradient> ButtonPaintStyle::makeGradient() const
{
    if (const auto* g = asGradient()) {
        if (g->locations)
            return ui::Gradient::make(g->colors, *g->locations);
        return ui::Gradient::make(g->colors);
    }
    if (const auto* g = asNSGradient())
        return g->gradient;
    return std::nullopt;
}

double ButtonPaintStyle::angle() const
{
    if (const auto* g = asGradient())
        return g->angle;
    if (const auto* g = asNSGradient())
        return g->angle;
    return 0;
}

} // namespace controls
