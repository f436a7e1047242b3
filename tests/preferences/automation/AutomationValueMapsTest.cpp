/*
 * Pins the pure number maps behind the automation sliders: position to limit and back, limit to
 * whole percent, and stored seconds to a frequency step. The maps hold no state, so the tests call
 * them directly with tables of cases, without a view or a store. Bad input such as NaN, negative
 * or in-between values is part of the tables, because stored settings can hold it.
 */
#include "preferences/automation/AutomationSliderScale.h"
#include "preferences/automation/FrequencySteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(AutomationValueMaps, SliderPositionsAndLimitsAtEndsAndBreakpoint)
{
    struct Case {
        double position, memoryLimit, cpuLimit;
    };
    // The first half covers 10 %…50 % linearly; the CPU slider runs the other way.
    for (const Case& c :
        {Case{0, 0.1, 1.0}, Case{0.25, 0.3, 0.75}, Case{0.5, 0.5, 0.5}, Case{0.75, 0.75, 0.3}, Case{1, 1.0, 0.1}}) {
        SCOPED_TRACE(c.position);
        // Memory at 0.25 is halfway through the first half: 0.1 + 0.4 × 0.5 = 0.3. The CPU limit
        // equals the memory limit at 1 − position, so at 0.25 it is the memory value for 0.75.
        EXPECT_NEAR(AutomationSliderScale::memoryLimitForPosition(c.position), c.memoryLimit, 1e-12);
        EXPECT_NEAR(AutomationSliderScale::cpuLimitForPosition(c.position), c.cpuLimit, 1e-12);
        EXPECT_NEAR(AutomationSliderScale::memoryPositionForLimit(c.memoryLimit), c.position, 1e-12);
        EXPECT_NEAR(AutomationSliderScale::cpuPositionForLimit(c.cpuLimit), c.position, 1e-12);
    }
    // The default CPU limit.
    EXPECT_NEAR(AutomationSliderScale::cpuPositionForLimit(0.2), 0.875, 1e-12);
    // A limit below 10 % lies before the slider's start: the slider shows it at its end.
    EXPECT_LT(AutomationSliderScale::memoryPositionForLimit(-0.5), 0);
    // The CPU scale is mirrored, so a limit that falls before the memory slider's start falls past
    // this one's end.
    EXPECT_GT(AutomationSliderScale::cpuPositionForLimit(-0.5), 1);
}

TEST(AutomationValueMaps, SummaryPercentRoundsAndStaysInRange)
{
    struct Case {
        double limit;
        int percent;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 0.125 is 12.5 % and rounds up to 13. Results are held to 0…100, and NaN needs an answer of
    // its own because comparisons with it are false.
    for (const Case& c : {Case{0.57, 57}, Case{0.8, 80}, Case{0.2, 20}, Case{0.125, 13}, Case{0.994, 99}, Case{-0.3, 0},
             Case{4.0, 100}, Case{nan, 0}}) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(AutomationSliderScale::displayPercent(c.limit), c.percent);
    }
}

TEST(AutomationValueMaps, SeventeenStepsAndTheirSnapping)
{
    const double seconds[]
        = {60, 120, 300, 600, 900, 1200, 1500, 1800, 2400, 3000, 3600, 5400, 7200, 10800, 14400, 18000, 28800};
    // The slider's range and the stored seconds both rest on this order, so adding or moving a
    // step changes what an index means.
    ASSERT_EQ(FrequencySteps::count(), 17);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(FrequencySteps::step(i)->seconds(), seconds[i]) << i;
    EXPECT_FALSE(FrequencySteps::step(9)->hours) << "minute steps carry no hour";
    EXPECT_EQ(FrequencySteps::step(10)->minutes, 0) << "hour steps carry their minutes";

    struct Case {
        double stored;
        int display;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A few seconds off still match: 3605 and 3595.5 snap to 3600 at index 10. 3610 is too far off
    // and, like 1000, -60 and NaN, falls back to index 8, which is 2400 s.
    for (const Case& c : {Case{14400, 14}, Case{1000, 8}, Case{3605, 10}, Case{3595.5, 10}, Case{3610, 8}, Case{-60, 8},
             Case{nan, 8}, Case{28800, 16}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(FrequencySteps::displayIndex(c.stored), c.display);
    }
    EXPECT_EQ(FrequencySteps::intervalForIndex(11), 5400);
    // An index outside 0…16 gives 4 hours, the value of index 14. This differs from the fallback
    // for unknown seconds, which is index 8.
    EXPECT_EQ(FrequencySteps::intervalForIndex(-1), 14400);
    EXPECT_EQ(FrequencySteps::intervalForIndex(17), 14400);
}
