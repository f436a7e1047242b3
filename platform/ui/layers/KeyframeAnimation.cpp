/*
 * Finds the pair of keyframes around a fraction of the duration and interpolates between them, or
 * holds one value in discrete mode. apply() supplies the fraction from the parent's time and
 * writes the result to the key path.
 */
#include "platform/ui/layers/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/layers/AnimationValue.h"
#include "platform/ui/layers/LayerProperties.h"

namespace ui {

QVariant KeyframeAnimation::valueAtFraction(double f) const
{
    const int n = int(m_values.size());
    if (n == 0)
        return {};
    if (n == 1)
        return m_values.front();
    f = std::clamp(f, 0.0, 1.0);
    // Key times count only when there is one per value; otherwise they are ignored and the values
    // are spaced evenly.
    const bool timed = m_keyTimes.size() == n;
    auto timeOf = [&](int i) { return timed ? m_keyTimes[i] : double(i) / (n - 1); };
    int i = 0;
    // Stops at n - 2 so that i + 1 stays a valid index, even at f = 1. With three evenly spaced
    // values f = 0.75 gives i = 1 and a local fraction of 0.5.
    while (i < n - 2 && f >= timeOf(i + 1))
        ++i;
    if (m_mode == CalculationMode::Discrete) {
        // Each value holds until the next one's time.
        int j = 0;
        while (j < n - 1 && f >= timeOf(j + 1))
            ++j;
        return m_values[j];
    }
    const double t0 = timeOf(i), t1 = timeOf(i + 1);
    // Two keys at the same time make a jump straight to the later value. Before the first key time
    // the fraction is negative, and the clamp below holds the first value.
    const double local = t1 > t0 ? (f - t0) / (t1 - t0) : 1.0;
    return AnimationValue::interpolate(m_values[i], m_values[i + 1], std::clamp(local, 0.0, 1.0));
}

void KeyframeAnimation::apply(double parentTime, LayerProperties& properties) const
{
    auto t = localTime(parentTime);
    if (!t || m_values.isEmpty())
        return;
    properties.setValue(m_keyPath, valueAtFraction(*t / effectiveDuration()));
}

} // namespace ui
