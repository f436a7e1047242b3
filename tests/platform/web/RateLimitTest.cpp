#include <gtest/gtest.h>

#include "platform/web/engine/RateLimit.h"

#include <vector>

namespace {

using ui::RateLimit;

// How many of `tries` pass at each time, 20 a second after a burst of 40.
TEST(RateLimit, ABurstThenTheRateAndNoMore)
{
    const struct {
        const char* what;
        std::vector<std::pair<qint64, int>> steps; // time in ms, tries; then how many passed
        std::vector<int> passed;
    } cases[] = {
        {"a burst", {{0, 100}}, {40}},
        {"a second later, the rate", {{0, 100}, {1000, 100}}, {40, 20}},
        {"half a second, half the rate", {{0, 40}, {500, 100}}, {40, 10}},
        {"a long pause refills no more than the burst", {{0, 40}, {60000, 100}}, {40, 40}},
        {"a clock that goes back gives nothing", {{5000, 40}, {1000, 10}, {5000, 10}}, {40, 0, 0}},
        {"steady turns of a tight loop", {{0, 2000}, {50, 2000}, {100, 2000}, {150, 2000}}, {40, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        RateLimit limit(20, 40);
        std::vector<int> passed;
        for (const auto& [now, tries] : c.steps) {
            int n = 0;
            for (int i = 0; i < tries; ++i)
                n += limit.take(now) ? 1 : 0;
            passed.push_back(n);
        }
        EXPECT_EQ(passed, c.passed) << c.what;
    }
}

} // namespace
