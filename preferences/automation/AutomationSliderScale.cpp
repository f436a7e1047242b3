/*
 * Converts between slider positions and stored limits with one pair of inverse functions, which
 * the CPU methods mirror.
 */
#include "preferences/automation/AutomationSliderScale.h"

#include <algorithm>
#include <cmath>

namespace preferences {

namespace {
// Position 0.25 gives 0.25 * 0.8 + 0.1 = 0.3; both branches give 0.5 at the middle, so the scale
// has no jump.
double limitForPosition(double s)
{
    return s <= 0.5 ? s * 0.8 + 0.1 : s;
}
double positionForLimit(double v)
{
    return v <= 0.5 ? (v - 0.1) / 0.8 : v;
}
} // namespace

double AutomationSliderScale::memoryLimitForPosition(double position)
{
    return limitForPosition(position);
}

double AutomationSliderScale::memoryPositionForLimit(double limit)
{
    return positionForLimit(limit);
}

double AutomationSliderScale::cpuLimitForPosition(double position)
{
    return limitForPosition(1 - position);
}

double AutomationSliderScale::cpuPositionForLimit(double limit)
{
    return 1 - positionForLimit(limit);
}

int AutomationSliderScale::displayPercent(double limit)
{
    // Infinity also gives 0; lround has no defined result for NaN.
    if (!std::isfinite(limit))
        return 0;
    return int(std::lround(std::clamp(limit * 100, 0.0, 100.0)));
}

} // namespace preferences
