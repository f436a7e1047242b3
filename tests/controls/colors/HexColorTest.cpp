/*
 * Checks the parsing of hex colour strings together with its cache and log messages, then the
 * blending of two colours and the resolving of appearance-dependent ones. The parser's cache
 * outlives a single test, so the fixture clears it before each one and collects log lines through
 * a sink. Blending and appearance are tested without the fixture. The appearance test changes
 * process-wide settings and resets them at its end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "controls/colors/ColorGenerator.h"
#include "controls/colors/ColorHelpers.h"
#include "foundation/logging/Logger.h"
#include "platform/ui/drawing/Appearance.h"

namespace {

struct HexCase {
    const char* input;
    double r, g, b, a;
};

// Compares channel by channel with a tolerance, since fractions such as 0x7A / 255 may be rounded
// on the way. The text names the failing case.
void expectColor(const ui::Color& c, double r, double g, double b, double a, const char* what)
{
    EXPECT_NEAR(c.redComponent(), r, 1e-6) << what;
    EXPECT_NEAR(c.greenComponent(), g, 1e-6) << what;
    EXPECT_NEAR(c.blueComponent(), b, 1e-6) << what;
    EXPECT_NEAR(c.alphaComponent(), a, 1e-6) << what;
}

class HexColorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cache is static, so entries left by an earlier test would spoil the counts below.
        ColorGenerator::clearCache();
        Logger::shared().setSink([this](Logger::Level, const QString&, const QString& message) { lines << message; });
    }
    // The sink captures the fixture, which is destroyed after this, so it must not stay installed.
    void TearDown() override { Logger::shared().setSink(nullptr); }

    QStringList lines;
};

} // namespace

TEST_F(HexColorTest, ParsesEveryLengthWithItsChannelOrder)
{
    // Every '#' is removed wherever it stands, and the number of remaining digits picks the
    // format. Short forms double each digit: "#8000" has alpha 8, read as 0x88 = 136, giving 136 /
    // 255. In "1Z3456" the pair "1Z" stops at the Z and gives 1.
    const HexCase cases[] = {
        {"#FFF", 1, 1, 1, 1},
        {"FFF", 1, 1, 1, 1},
        {"#FFFFFF", 1, 1, 1, 1},
        {"#8000", 0, 0, 0, 0x88 / 255.0}, // ARGB: alpha first
        {"80FF0000", 0x80 / 255.0, 1, 0, 0}, // RRGGBBAA: alpha last
        {"##00FF00", 0, 1, 0, 1},
        {"00#FF00", 0, 1, 0, 1},
        {"ff00ff", 1, 0, 1, 1},
        {"FF00FF", 1, 0, 1, 1},
        {"ZZZZZZ", 0, 0, 0, 1}, // unreadable groups read as 0
        {"1Z3456", 1 / 255.0, 0x34 / 255.0, 0x56 / 255.0, 1}, // digits before junk are kept
        {"#369", 0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 1},
        {"007AFFFF", 0, 0x7A / 255.0, 1, 1},
    };
    for (const auto& c : cases)
        expectColor(ColorGenerator::color(QString::fromLatin1(c.input)), c.r, c.g, c.b, c.a, c.input);
    // Even unreadable digits are accepted without a message; the length alone decides whether a
    // string is refused.
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(HexColorTest, CachesByTheStringAsGiven)
{
    ColorGenerator::color(QStringLiteral("#ffffff"));
    ColorGenerator::color(QStringLiteral("FFFFFF"));
    ColorGenerator::color(QStringLiteral("#FFFFFF"));
    ColorGenerator::color(QStringLiteral("#FFFFFF"));
    // Three entries come from four calls: the first three strings differ in case or '#' although
    // they mean the same colour, and the fourth repeats the third.
    EXPECT_EQ(ColorGenerator::cacheCount(), 3);
}

TEST_F(HexColorTest, UnsupportedLengthGivesTheFallbackAndIsLoggedNotCached)
{
    // After removing '#', none of these has 3, 4, 6 or 8 digits. "#12" keeps 2 and "1234567" keeps
    // 7.
    for (const char* bad : {"", "#", "12345", "1234567", "123456789", "#12"}) {
        // The lines are cleared for each string so that exactly one message per call can be
        // asserted.
        lines.clear();
        const ui::Color c = ColorGenerator::color(QString::fromLatin1(bad));
        EXPECT_EQ(c, ColorGenerator::fallbackColor()) << bad;
        ASSERT_EQ(lines.size(), 1) << bad;
        EXPECT_EQ(lines.first(),
            QStringLiteral("Invalid color value: ") + QString::fromLatin1(bad)
                + QStringLiteral(". Expected #RGB, #ARGB, #RRGGBB, or #RRGGBBAA"));
    }
    EXPECT_EQ(ColorGenerator::cacheCount(), 0);
    // The parsing step reports failure as an empty optional; the fallback colour is added above
    // it.
    EXPECT_FALSE(ColorGenerator::tryParseHex(u"12345").has_value());
}

TEST_F(HexColorTest, NoneGivesNoneThroughEveryEntryPoint)
{
    EXPECT_FALSE(ColorGenerator::color(std::optional<QString>()).has_value());
    EXPECT_FALSE(zt_colorWithHexString(std::nullopt).has_value());
    ASSERT_TRUE(colorFromHex(QStringLiteral("FF000080")).has_value());
    expectColor(*colorFromHex(QStringLiteral("FF000080")), 1, 0, 0, 0x80 / 255.0, "fromHex");
    // The same string was converted twice and left one entry, so this entry point shares the
    // generator's cache. The absent strings added none.
    EXPECT_EQ(ColorGenerator::cacheCount(), 1);
}

// The first argument lies below and the second on top. The resulting alpha is top + bottom × (1 -
// top), and the colour is weighted by those shares and divided by that alpha.
TEST(ColorBlendTest, SourceOverWithSeparateAlpha)
{
    const ui::Color red = ui::Color::fromRGBA(1, 0, 0, 1);
    const ui::Color halfBlue = ui::Color::fromRGBA(0, 0, 1, 0.5);
    const ui::Color clearGreen = ui::Color::fromRGBA(0, 1, 0, 0);

    auto opaqueTop = zt_blendWithColorOnTop(halfBlue, red);
    ASSERT_TRUE(opaqueTop);
    expectColor(*opaqueTop, 1, 0, 0, 1, "opaque top wins");

    auto overOpaque = zt_blendWithColorOnTop(red, halfBlue);
    ASSERT_TRUE(overOpaque);
    // The top's alpha of 0.5 leaves half of the red: red 1 × 0.5, blue 1 × 0.5, alpha 0.5 + 1 ×
    // 0.5 = 1.
    expectColor(*overOpaque, 0.5, 0, 0.5, 1, "over an opaque bottom");

    auto clearTop = zt_blendWithColorOnTop(halfBlue, clearGreen);
    ASSERT_TRUE(clearTop);
    expectColor(*clearTop, 0, 0, 1, 0.5, "clear top leaves the bottom");

    auto self = zt_blendWithColorOnTop(halfBlue, halfBlue);
    ASSERT_TRUE(self);
    // The alpha is 0.5 + 0.5 × 0.5 = 0.75, and blue is 0.75 / 0.75 = 1, so the hue is kept while
    // the colour gets denser.
    expectColor(*self, 0, 0, 1, 0.75, "over itself");

    // The combined alpha is 0 here, the one case in which dividing by it would give no number.
    auto bothClear = zt_blendWithColorOnTop(clearGreen, ui::Color::fromRGBA(1, 0, 0, 0));
    ASSERT_TRUE(bothClear);
    expectColor(*bothClear, 0, 0, 0, 0, "two clear colours give clear black, not NaN");
}

TEST(AppearanceColorTest, ResolvesUnderTheApplicationAppearanceAndRestoresTheDrawingOne)
{
    // The application is forced to dark, so the second colour of the dynamic pair, black, is the
    // expected result throughout.
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    const ui::Color dynamic = ui::Color::dynamic(ui::Color::white(), ui::Color::black());

    ui::Appearance::setCurrentDrawingAppearance(std::nullopt);
    EXPECT_EQ(appropriateAppearance_cgColor(dynamic), QColor(0, 0, 0));
    EXPECT_FALSE(ui::Appearance::currentDrawingAppearance().has_value());

    // The drawing appearance is now light and disagrees with the application's. Black is still
    // expected, and the light setting must be back in place afterwards.
    ui::Appearance::setCurrentDrawingAppearance(ui::Appearance::aqua());
    EXPECT_EQ(appropriateAppearance_cgColor(dynamic), QColor(0, 0, 0));
    ASSERT_TRUE(ui::Appearance::currentDrawingAppearance().has_value());
    EXPECT_EQ(*ui::Appearance::currentDrawingAppearance(), ui::Appearance::aqua());

    // Both settings are process-wide and would otherwise colour the tests that follow.
    ui::Appearance::setCurrentDrawingAppearance(std::nullopt);
    ui::Appearance::setOverrideForTesting(std::nullopt);
}
