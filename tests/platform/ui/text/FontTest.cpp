/*
 * Checks how font names, weights and sizes resolve, including names that do not exist and sizes
 * that make no sense. Metrics are compared with each other and not with fixed numbers, so the
 * expectations do not depend on the exact face installed.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include <limits>

#include "platform/ui/text/Font.h"

using namespace ui;

namespace {

TEST(Font, DesignFacesMapToInstalledStandIns)
{
    EXPECT_EQ(Font::mappedFamily("SF Pro Text"), Font::systemFamily());
    EXPECT_EQ(Font::mappedFamily(".AppleSystemUIFont"), Font::systemFamily());
    EXPECT_EQ(Font::mappedFamily("SF Pro Display"), Font::systemDisplayFamily());
    EXPECT_EQ(Font::mappedFamily("SF Mono"), Font::monospacedFamily());
    const auto mono = Font::named("SF Mono", 11, FontWeight::Medium);
    ASSERT_TRUE(mono);
    EXPECT_TRUE(mono->isSystemFont());
    EXPECT_EQ(mono->qfont().pixelSize(), 11) << "a point is one logical pixel";
    EXPECT_FALSE(Font::named("No Such Family 1234", 12));
    EXPECT_EQ(Font::namedOrSystem("No Such Family 1234", 12).familyName(), Font::systemFamily());
}

TEST(Font, WeightsAndMetrics)
{
    const Font regular = Font::systemFont(13);
    const Font bold = regular.withWeight(FontWeight::Bold);
    EXPECT_GT(bold.widthOfString("Memory"), regular.widthOfString("Memory"));
    EXPECT_GT(regular.ascender(), 0);
    EXPECT_LT(regular.descender(), 0) << "below the baseline, as the platform's";
    // The descender is negative, so subtracting it adds the depth below the baseline: 12 - (-3) +
    // 0 would be 15.
    EXPECT_NEAR(regular.lineHeight(), regular.ascender() - regular.descender() + regular.leading(), 1e-9);
    EXPECT_GT(regular.capHeight(), regular.xHeight());
    EXPECT_EQ(fontWeightFromValue(0.4), FontWeight::Bold);
    EXPECT_EQ(fontWeightFromValue(-5), FontWeight::UltraLight);
    EXPECT_EQ(Font::systemFont(-3).pointSize(), Font::systemFontSize());
    // NaN compares false with every number, so a plain "size <= 0" test would let it through; it
    // needs a check apart from the negative size.
    EXPECT_EQ(Font::systemFont(std::numeric_limits<double>::quiet_NaN()).pointSize(), Font::systemFontSize());
}

} // namespace
