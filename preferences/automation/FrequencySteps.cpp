/*
 * Holds the fixed list of intervals and translates between slider index, step and stored seconds.
 */
#include "preferences/automation/FrequencySteps.h"

#include <cmath>

namespace preferences {

const std::vector<FrequencyStep>& FrequencySteps::all()
{
    // Built on first use and then shared; the order is the slider's, so an index is meaningful
    // only against this list.
    static const std::vector<FrequencyStep> steps = [] {
        std::vector<FrequencyStep> s;
        for (int m : {1, 2, 5, 10, 15, 20, 25, 30, 40, 50})
            s.push_back({std::nullopt, m});
        s.push_back({1, 0});
        s.push_back({1, 30});
        for (int h : {2, 3, 4, 5, 8})
            s.push_back({h, 0});
        return s;
    }();
    return steps;
}

std::optional<FrequencyStep> FrequencySteps::step(int index)
{
    if (index < 0 || index >= count())
        return std::nullopt;
    return all()[size_t(index)];
}

std::optional<int> FrequencySteps::indexMatching(double interval)
{
    // Neighbouring steps are at least 60 seconds apart, so at most one lies within the tolerance:
    // 2395 matches 2400, index 8.
    for (int i = 0; i < count(); ++i) {
        if (std::abs(all()[size_t(i)].seconds() - interval) < kMatchTolerance)
            return i;
    }
    return std::nullopt;
}

int FrequencySteps::displayIndex(double interval)
{
    // With 17 steps, 17 / 2 is index 8.
    return indexMatching(interval).value_or(count() / 2);
}

double FrequencySteps::intervalForIndex(int index)
{
    const auto s = step(index);
    return s ? s->seconds() : kFallbackInterval;
}

} // namespace preferences
