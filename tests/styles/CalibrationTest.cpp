/*
 * Tests the kern calibration in two steps: first the search and the output format on made-up
 * numbers, then the shipped tables against the installed fonts. In the second step an empty list
 * means that no table entry needs a new value.
 */
#include <gtest/gtest.h>

#include "platform/ui/text/Font.h"
#include "styles/FigmaTextStyleKernFixer.h"
#include "styles/KernCalibration.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaTextStyle.h"
#include "styles/sharedfonts/ZTFontsManager.h"
#include "styles/sharedstyles/FigmaTextStyleBoilerplateString.h"

using namespace styles;

TEST(KernCalibration, BisectionFindsTheWidthAndStopsAtTheBounds)
{
    // 151 characters, one point narrower per unit of interpolation.
    auto width = [](float x) { return 1000.0 - 151.0 * double(x); };
    // The target is 1000 − 151 × 0.25 = 962.25, the width at 0.25, so the search must come back to
    // 0.25. The width falls as x grows.
    EXPECT_NEAR(KernCalibration::bisect(width, 1000.0 - 151.0 * 0.25), 0.25f, 1e-5);
    int calls = 0;
    auto counted = [&](float x) {
        ++calls;
        return width(x);
    };
    // Already the target at −5: returned after one measurement.
    EXPECT_EQ(KernCalibration::bisect(counted, width(-5.0f)), -5.0f);
    EXPECT_EQ(calls, 1);
    // Out of reach: ends near the bound.
    EXPECT_NEAR(KernCalibration::bisect(width, 0.0), 5.0f, 1e-5);

    // A row whose flag is false prints nothing by itself, but one flagged row brings out the whole
    // table, unchanged rows included. The first number is the one printed, to four decimals:
    // 0.12345 gives 0.1235.
    EXPECT_TRUE(KernCalibration::lines({{QStringLiteral("a"), 0.1f, 0.1f, false}}).isEmpty());
    EXPECT_EQ(KernCalibration::lines(
                  {{QStringLiteral("a"), 0.12345f, 0.1f, true}, {QStringLiteral("b"), -1.0f, -1.0f, false}}),
        (QStringList{QStringLiteral("case .a: return 0.1235"), QStringLiteral("case .b: return -1.0000")}));
}

TEST(KernCalibration, ShippedTablesFitTheInstalledFaces)
{
    // Measured widths depend on the face, so other fonts would report differences that say nothing
    // about the tables.
    if (ui::Font::systemFamily() != QLatin1String("Inter")
        || ui::Font::monospacedFamily() != QLatin1String("JetBrains Mono"))
        GTEST_SKIP() << "the tables are calibrated for Inter and JetBrains Mono";
    FigmaTextStyleKernFixer::fix();
    EXPECT_EQ(FigmaTextStyleKernFixer::calibrationLines(), QStringList());

    std::vector<const ZTFigmaStyles::FigmaTextStyle*> shared;
    for (const auto& style : ZTCommonCocoaControlsFigmaTextStyle::allCases())
        shared.push_back(&style);
    auto& manager = ZTCocoaPackage::ZTFontsManager::shared();
    // The flag lives in the shared manager. It is read back at the end because calibration must
    // leave it as it was.
    manager.setForceSystem(false);
    EXPECT_EQ(ZTFigmaStyles::FigmaTextStyleBoilerplateString::calibrationLines(shared), QStringList());
    EXPECT_FALSE(manager.forceSystem());
}
