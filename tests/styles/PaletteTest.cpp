/*
 * Checks the app palette and the shared per-appearance palettes, then the plate gradient drawn
 * from them. A colour comes from the catalogue if it has an entry and from a built-in fallback
 * otherwise, and the tests steer that choice by swapping catalogues. The overrides are global
 * state: SetUp installs empty catalogues, a test may replace them, and TearDown removes them
 * again.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include "platform/core/Bundle.h"
#include "platform/ui/drawing/ColorCatalog.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/FigmaColor.h"
#include "styles/commoncontrols/CommonFigmaColor.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsPaletteColor.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsPaletteGradientDrawer.h"

using namespace styles;

namespace {

using Token = ZTCommonCocoaControls_FigmaColor;
using Appearance = ZTCommonCocoaControlsFigmaAppearance;

// Components are fractions of one, so they are scaled to 0–255. Rounding keeps a tiny
// floating-point error from turning 229 into 228, as truncation could.
void expectRGBA(const ui::Color& c, int r, int g, int b, int a)
{
    EXPECT_EQ(qRound(c.redComponent() * 255), r);
    EXPECT_EQ(qRound(c.greenComponent() * 255), g);
    EXPECT_EQ(qRound(c.blueComponent() * 255), b);
    EXPECT_EQ(qRound(c.alphaComponent() * 255), a);
}

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An empty catalogue is not the same as nullptr: it holds no colours and so forces the
        // fallbacks, while nullptr lifts the override and brings the shipped catalogue back.
        FigmaColor::setCatalogOverrideForTesting(ui::ColorCatalog::fromJson("{}"));
        ZTCommonCocoaControlsBundle::setCatalogOverrideForTesting(ui::ColorCatalog::fromJson("{}"));
    }
    void TearDown() override
    {
        FigmaColor::setCatalogOverrideForTesting(nullptr);
        ZTCommonCocoaControlsBundle::setCatalogOverrideForTesting(nullptr);
        // One test forces the dark appearance. Left set, it would change how dynamic colours
        // resolve in later tests.
        ui::Appearance::setOverrideForTesting(std::nullopt);
    }
};

} // namespace

TEST_F(PaletteTest, RawValuesFollowTheByteOrderOfNames)
{
    // Raw values run from 0 to 150; anything outside gives an empty optional.
    EXPECT_EQ(FigmaColor::fromRawValue(0)->token(), QStringLiteral("bar_blue"));
    EXPECT_EQ(FigmaColor::fromRawValue(150)->assetName(), QStringLiteral("zt_figma_text_topbar"));
    EXPECT_FALSE(FigmaColor::fromRawValue(151));
    EXPECT_FALSE(FigmaColor::fromRawValue(-1));
    // In byte order digits sort before letters, so row_1 precedes row_bg_click, and a name
    // precedes its own extensions, so stroke comes before stroke_05.
    EXPECT_EQ(int(FigmaColor::row_1), 112);
    EXPECT_EQ(int(FigmaColor::row_bg_click), 113);
    EXPECT_EQ(int(FigmaColor::stroke), 133);
    EXPECT_EQ(int(FigmaColor::stroke_05), 134);
    EXPECT_EQ(int(FigmaColor::text_1), 147);
    // Strictly less, so a duplicate name fails as well as a misplaced one. The comparison is on
    // Latin-1 bytes, free of any locale rules.
    for (int i = 1; i < FigmaColor::caseCount; ++i)
        EXPECT_LT(FigmaColor::fromRawValue(i - 1)->assetName().toLatin1(),
            FigmaColor::fromRawValue(i)->assetName().toLatin1());
}

TEST_F(PaletteTest, EmptyCatalogueGivesTheFallbacks)
{
    expectRGBA(FigmaColor(FigmaColor::bar_white).color(), 245, 245, 250, 229);
    // Fully transparent, yet still white: the colour channels are kept when alpha is 0.
    expectRGBA(FigmaColor(FigmaColor::icon_help_desk_bg_default).color(), 255, 255, 255, 0);
    expectRGBA(FigmaColor(FigmaColor::row_default).color(), 255, 255, 255, 0);
    expectRGBA(FigmaColor(FigmaColor::other_topbar_progress3).color(), 0, 0, 0, 51);
    // Eight hex digits in the order red, green, blue, alpha; the final FF means opaque.
    EXPECT_EQ(FigmaColor(FigmaColor::bar_blue).fallback(), QStringLiteral("F2D049FF"));
    EXPECT_EQ(FigmaColor(FigmaColor::popups_button_text_default).fallback(), QStringLiteral("007AFFFF"));
    EXPECT_EQ(colorForFigmaColor(147), FigmaColor(FigmaColor::text_1).color());
    // Outside the palette: reported, clear.
    EXPECT_EQ(colorForFigmaColor(151), ui::Color::clear());
}

TEST_F(PaletteTest, CatalogueColoursWinAndFollowTheAppearance)
{
    // An entry may be an object with a light and a dark value or a plain string. "01020304" reads
    // as red 1, green 2, blue 3, alpha 4.
    FigmaColor::setCatalogOverrideForTesting(
        ui::ColorCatalog::fromJson(R"({"zt_figma_text_1": {"light": "112233FF", "dark": "DDEEFFFF"},
                                       "zt_figma_bg_01": "01020304"})"));
    const ui::Color text = FigmaColor(FigmaColor::text_1).color();
    EXPECT_TRUE(text.isDynamic());
    expectRGBA(text.resolved(ui::Appearance::aqua()), 0x11, 0x22, 0x33, 255);
    expectRGBA(text.resolved(ui::Appearance::darkAqua()), 0xDD, 0xEE, 0xFF, 255);
    // text was fetched before this call and still turns dark, because a dynamic colour resolves
    // when its components are read, not when it is created.
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    expectRGBA(text, 0xDD, 0xEE, 0xFF, 255);
    expectRGBA(FigmaColor(FigmaColor::bg_01).color(), 1, 2, 3, 4);
    // A colour the catalogue lacks still falls back.
    expectRGBA(FigmaColor(FigmaColor::text_2).color(), 0xF5, 0xF5, 0xFA, 255);
}

TEST_F(PaletteTest, ShippedCataloguesMatchTheFallbacks)
{
    // Lifts the empty catalogues from SetUp so that the shipped ones are read.
    FigmaColor::setCatalogOverrideForTesting(nullptr);
    ZTCommonCocoaControlsBundle::setCatalogOverrideForTesting(nullptr);
    auto app = FigmaColor::catalog();
    ASSERT_TRUE(app);
    // Needed beside the loop: a colour missing from the catalogue would resolve to its fallback
    // and pass there, while the size shows the gap.
    EXPECT_EQ(app->names().size(), FigmaColor::caseCount);
    for (int i = 0; i < FigmaColor::caseCount; ++i) {
        const FigmaColor c = *FigmaColor::fromRawValue(i);
        EXPECT_EQ(c.color().hexString(), c.fallback()) << c.token().toStdString();
    }
    ASSERT_TRUE(ZTCommonCocoaControlsBundle::module().has_value());
    auto shared = ZTCommonCocoaControlsBundle::catalog();
    ASSERT_TRUE(shared);
    // The asset name includes the palette, so each token has five entries, one per appearance.
    EXPECT_EQ(shared->names().size(), 5 * ZTCommonCocoaControlsPalette::tokenCount);
    expectRGBA(CommonFigmaColor(Token::var_popups_privacy_policy_bg).color(), 14, 22, 43, 255);
}

TEST_F(PaletteTest, SharedPalettesPerAppearance)
{
    expectRGBA(CommonFigmaColor(Token::var_popups_privacy_policy_bg, Appearance::VL).color(), 14, 22, 43, 255);
    // No appearance is given here; the default is VL, as the shipped-catalogue test shows, where
    // the background comes out as 14, 22, 43, which is 0E162B.
    expectRGBA(CommonFigmaColor(Token::var_popups_privacy_policy_buttons_main_stroke_state).color(), 255, 255, 255, 0);
    expectRGBA(
        CommonFigmaColor(Token::var_popups_privacy_policy_buttons_txt_main_disabled).color(), 0xE1, 0xEB, 0xF5, 92);
    // The five values differ for this one token, so a mix-up between palettes cannot go unnoticed.
    const std::pair<Appearance, const char*> byAppearance[]
        = {{Appearance::TK, "0C2E4AFF"}, {Appearance::QN, "FFFFFFFF"}, {Appearance::MLW, "072543FF"},
            {Appearance::SDR, "0C2D52FF"}, {Appearance::VL, "0E162BFF"}};
    for (auto [appearance, hex] : byAppearance) {
        const CommonFigmaColor c(Token::var_popups_privacy_policy_bg, appearance);
        EXPECT_EQ(c.color().hexString(), QString::fromLatin1(hex));
        EXPECT_EQ(ZTCommonCocoaControlsPalette::fallback(c.token(), appearance), QString::fromLatin1(hex));
    }
    EXPECT_EQ(ZTCommonCocoaControls_TKFigmaColor(Token::var_popups_privacy_policy_bg).assetName(),
        QStringLiteral("zt_figma_ztcommoncocoacontrols_tk_var_popups_privacy_policy_bg"));
    EXPECT_EQ(ZTCommonCocoaControls_VLFigmaColor::fromRawValue(25)->token(), Token::var_popups_privacy_policy_bg);
    EXPECT_EQ(ZTCommonCocoaControls_VLFigmaColor::fromRawValue(98)->token(), Token::var_wc_controls_red);
    EXPECT_FALSE(ZTCommonCocoaControls_VLFigmaColor::fromRawValue(99));
    EXPECT_FALSE(ZTCommonCocoaControls_VLFigmaColor::fromRawValue(-1));
    // 2 is below the valid 25 and is rejected all the same: the raw values have gaps and must not
    // be walked as a dense range.
    EXPECT_FALSE(ZTCommonCocoaControls_VLFigmaColor::fromRawValue(2));
    // An appearance outside the five reads as VL instead of stopping.
    EXPECT_EQ(CommonFigmaColor(Token::var_popups_privacy_policy_bg, Appearance(5)).color().hexString(),
        QStringLiteral("0E162BFF"));

    // Only the palette's own asset name is used.
    ZTCommonCocoaControlsBundle::setCatalogOverrideForTesting(ui::ColorCatalog::fromJson(
        R"({"zt_figma_ztcommoncocoacontrols_tk_var_popups_privacy_policy_bg": "010203FF"})"));
    EXPECT_EQ(CommonFigmaColor(Token::var_popups_privacy_policy_bg, Appearance::TK).color().hexString(),
        QStringLiteral("010203FF"));
    // The TK entry does not leak into VL, which keeps its fallback for the same token.
    EXPECT_EQ(CommonFigmaColor(Token::var_popups_privacy_policy_bg, Appearance::VL).color().hexString(),
        QStringLiteral("0E162BFF"));
}

namespace {

// Runs a drawing callback on a transparent 100 × 100 image and returns the pixels, so any alpha
// above 0 in the result was put there by the callback.
QImage drawPlate(const std::function<void(ui::GraphicsContext&, const ui::Rect&)>& draw)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the context and then the painter before the image is returned; a
        // QPainter must not still be active on it.
        QPainter painter(&image);
        ui::GraphicsContext context(painter, true);
        draw(context, ui::Rect(0, 0, 100, 100));
    }
    return image;
}

} // namespace

TEST_F(PaletteTest, PlateGradientRunsBetweenPointsOutsideTheRectangle)
{
    // The line starts above the square and ends below it, so the pure end colours fall outside.
    // Pixel (67, 0), sampled below, lies about 24% along the line and pixel (44, 99) about 94%.
    auto [start, end] = ZTCommonCocoaControls_Common_GradientDrawer::plateGradientPoints(ui::Rect(0, 0, 100, 100));
    EXPECT_NEAR(start.x, 67.1756, 1e-4);
    EXPECT_NEAR(start.y, -34.8558, 1e-4);
    EXPECT_NEAR(end.x, 44.0104, 1e-4);
    EXPECT_NEAR(end.y, 107.7950, 1e-4);

    const QImage vl = drawPlate([](ui::GraphicsContext& c, const ui::Rect& r) {
        ZTCommonCocoaControls_VLGradientDrawer::draw_plate_gradient_left_partIn(c, r);
    });
    // Every pixel painted, colours between the two ends.
    const QColor near = vl.pixelColor(67, 0), far = vl.pixelColor(44, 99);
    EXPECT_EQ(near.alpha(), 255);
    EXPECT_EQ(far.alpha(), 255);
    EXPECT_GT(near.blue(), far.blue()); // 455FC6 towards the start, 0F183D towards the end
    EXPECT_LE(near.blue(), 0xC6);
    EXPECT_GE(far.blue(), 0x3D);

    const QImage common = drawPlate([](ui::GraphicsContext& c, const ui::Rect& r) {
        ZTCommonCocoaControls_Common_GradientDrawer::draw_plate_gradient_left_partIn(c, r, Appearance::VL);
    });
    // QImage compares contents, so the common drawer given VL must match the VL drawer pixel for
    // pixel.
    EXPECT_EQ(common, vl);
    const QImage tk = drawPlate([](ui::GraphicsContext& c, const ui::Rect& r) {
        ZTCommonCocoaControls_TKGradientDrawer::draw_plate_gradient_left_partIn(c, r);
    });
    EXPECT_EQ(tk, vl); // same fallbacks in every palette
    const QImage bad = drawPlate([](ui::GraphicsContext& c, const ui::Rect& r) {
        // This overload takes no context and draws into the current one, so the test's context is
        // made current for the length of the callback. 5 is outside the five appearances, and the
        // plate must be drawn anyway.
        ui::GraphicsContext::ScopedCurrent current(&c);
        ZTCommonCocoaControls_Common_GradientDrawer::draw_plate_gradient_left_partIn(r, 5LL);
    });
    EXPECT_EQ(bad, vl);
}
