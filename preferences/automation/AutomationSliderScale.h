#pragma once

namespace preferences {

// The memory and CPU sliders run from 0 to 1: the first half covers the limits 10 % to 50 %
// linearly, the second half is the limit itself. The CPU slider runs the other way round.
class AutomationSliderScale {
public:
    AutomationSliderScale() = delete;

    static double memoryLimitForPosition(double position);
    static double memoryPositionForLimit(double limit);
    static double cpuLimitForPosition(double position);
    static double cpuPositionForLimit(double limit);
    // A limit as the summary shows it: a whole percentage, rounded, within 0…100 (0 for NaN).
    static int displayPercent(double limit);
};

} // namespace preferences
