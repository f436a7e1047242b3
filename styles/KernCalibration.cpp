/*
 * Searches for the interpolation that gives a wanted width and formats the results as table lines.
 */
#include "styles/KernCalibration.h"

#include <cmath>

namespace styles {

float KernCalibration::bisect(const std::function<double(float)>& width, double target)
{
    float lo = -5.0f;
    float hi = 5.0f;
    // Width falls as x grows, so a midpoint that is too wide becomes the new lower end: with
    // target 100 and a width of 104 at 0, the search goes on between 0 and 5. A target out of
    // reach still ends, near one of the limits, because the interval keeps halving.
    for (;;) {
        const double atLo = width(lo);
        if (std::abs(atLo - target) <= 0.00001 || std::abs(double(hi) - double(lo)) <= 0.000001)
            return lo;
        const float mid = (lo + hi) * 0.5f;
        if (width(mid) > target)
            lo = mid;
        else
            hi = mid;
    }
}

QStringList KernCalibration::lines(const std::vector<Result>& results)
{
    bool any = false;
    for (const Result& r : results)
        any = any || r.differs;
    QStringList out;
    if (!any)
        return out;
    for (const Result& r : results)
        out << QStringLiteral("case .%1: return %2").arg(r.name, QString::asprintf("%.4f", double(r.calibrated)));
    return out;
}

} // namespace styles
