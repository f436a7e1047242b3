/*
 * Evaluates an easing curve whose x and y are both cubics of a parameter s. valueAt first finds
 * the s whose x equals the time fraction, then returns y at that s.
 */
#include "platform/ui/layers/TimingFunction.h"

#include <algorithm>
#include <cmath>

namespace ui {

TimingFunction::TimingFunction(double c1x, double c1y, double c2x, double c2y)
    : m_c1x(std::clamp(c1x, 0.0, 1.0)), m_c1y(c1y), m_c2x(std::clamp(c2x, 0.0, 1.0)), m_c2y(c2y)
{
}

TimingFunction TimingFunction::named(Name name)
{
    switch (name) {
    case Name::Linear:
        return TimingFunction(0, 0, 1, 1);
    case Name::EaseIn:
        return TimingFunction(0.42, 0, 1, 1);
    case Name::EaseOut:
        return TimingFunction(0, 0, 0.58, 1);
    case Name::EaseInEaseOut:
        return TimingFunction(0.42, 0, 0.58, 1);
    case Name::Default:
        return TimingFunction(0.25, 0.1, 0.25, 1);
    }
    // Reached only by a value outside the enum, which yields the linear curve.
    return TimingFunction();
}

void TimingFunction::controlPoint(int index, double& x, double& y) const
{
    switch (index) {
    case 0:
        x = 0;
        y = 0;
        break;
    case 1:
        x = m_c1x;
        y = m_c1y;
        break;
    case 2:
        x = m_c2x;
        y = m_c2y;
        break;
    default:
        x = 1;
        y = 1;
        break;
    }
}

// B(s) = 3(1−s)²s·p1 + 3(1−s)s²·p2 + s³
double TimingFunction::sampleX(double s) const
{
    double u = 1 - s;
    return 3 * u * u * s * m_c1x + 3 * u * s * s * m_c2x + s * s * s;
}

double TimingFunction::sampleY(double s) const
{
    double u = 1 - s;
    return 3 * u * u * s * m_c1y + 3 * u * s * s * m_c2y + s * s * s;
}

// The derivative of sampleX, used as the slope in Newton's step.
double TimingFunction::sampleDX(double s) const
{
    double u = 1 - s;
    return 3 * u * u * m_c1x + 6 * u * s * (m_c2x - m_c1x) + 3 * s * s * (1 - m_c2x);
}

double TimingFunction::valueAt(double t) const
{
    t = std::clamp(t, 0.0, 1.0);
    // Control points on the diagonal make x and y the same cubic, so the answer is t itself.
    if (isLinear() || t == 0.0 || t == 1.0)
        return isLinear() ? t : sampleY(t);
    // Solve x(s) = t: Newton from s = t, bisection when the slope is flat.
    double s = t;
    for (int i = 0; i < 8; ++i) {
        double err = sampleX(s) - t;
        if (std::abs(err) < 1e-9)
            return sampleY(s);
        double d = sampleDX(s);
        // With c1x = 0 the slope is 0 at s = 0, and dividing by it would throw s far off.
        if (std::abs(d) < 1e-7)
            break;
        s -= err / d;
    }
    // Also reached when eight steps didn't converge. It restarts from t because Newton may have
    // left 0…1; halving works since clamped control points keep x from decreasing.
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 60; ++i) {
        double x = sampleX(s);
        if (std::abs(x - t) < 1e-9)
            break;
        if (x < t)
            lo = s;
        else
            hi = s;
        s = (lo + hi) / 2;
    }
    return sampleY(s);
}

} // namespace ui
