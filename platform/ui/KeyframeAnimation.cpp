/*
 * Finds a key path's value at a moment by picking the neighbouring keyframes around it and
 * blending them, then writes it into the layer's properties.
 */
#include "platform/ui/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/AnimationValue.h"
#include "platform/ui/LayerProperties.h"

namespace ui {

QVariant KeyframeAnimation::valueAtFraction(double f) const
{
    const int n = int(values_.size());
    if (n == 0)
        return {};
    if (n == 1)
        return values_.front();
    f = std::clamp(f, 0.0, 1.0);
    // A key time list of the wrong length is ignored and the values are spaced evenly: five values
    // sit at 0, 0.25, 0.5, 0.75 and 1.
    const bool timed = keyTimes_.size() == n;
    auto timeOf = [&](int i) { return timed ? keyTimes_[i] : double(i) / (n - 1); };
    int i = 0;
    // Stops at n - 2 so that value i + 1 exists even at f = 1.
    while (i < n - 2 && f >= timeOf(i + 1))
        ++i;
    if (mode_ == CalculationMode::Discrete) {
        // Each value holds until the next one's time.
        int j = 0;
        while (j < n - 1 && f >= timeOf(j + 1))
            ++j;
        return values_[j];
    }
    const double t0 = timeOf(i), t1 = timeOf(i + 1);
    // Two keys at the same time would divide by zero; the later value is taken outright.
    const double local = t1 > t0 ? (f - t0) / (t1 - t0) : 1.0;
    return AnimationValue::interpolate(values_[i], values_[i + 1], std::clamp(local, 0.0, 1.0));
}

void KeyframeAnimation::apply(double parentTime, LayerProperties& properties) const
{
    auto t = localTime(parentTime);
    if (!t || values_.isEmpty())
        return;
    properties.setValue(keyPath_, valueAtFraction(*t / effectiveDuration()));
}

} // namespace ui
