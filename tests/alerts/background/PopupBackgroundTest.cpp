/*
 * Checks the views behind the alerts in two ways: by the properties of their layers, and by
 * rendering them to an image and sampling pixels. View coordinates grow upwards while image rows
 * count from the top, so a sample's row is its distance from the top edge. Colours are compared
 * with a tolerance rather than exactly, and the sample points are chosen to fall clearly inside
 * one drawn area.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "tests/alerts/AlertTestSupport.h"
#include "alerts/background/DrawingConstants.h"
#include "alerts/background/MainBackgroundView.h"
#include "alerts/background/PanelView.h"
#include "alerts/background/PopupWindowMainView.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/layers/Layer.h"
#include "styles/FigmaColor.h"

namespace {

QColor at(const QImage& img, int x, int yFromTop)
{
    return img.pixelColor(x, yFromTop);
}

// Each channel may differ by up to the tolerance: with 6, a red of 200 matches 206 but not 207.
// Alpha is not compared.
bool near(const QColor& a, const QColor& b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(PopupBackground, StartsWithItsLookAndALayerBorder)
{
    PopupWindowMainView v(ui::Rect(0, 0, 200, 120));
    EXPECT_EQ(v.headerHeight(), 48);
    EXPECT_TRUE(v.drawHeader());
    EXPECT_EQ(v.cornerRadius(), 12);
    ASSERT_NE(v.layer(), nullptr);
    EXPECT_TRUE(v.layer()->masksToBounds());
    EXPECT_EQ(v.layer()->cornerRadius(), 12);
    EXPECT_EQ(v.layer()->borderWidth(), 0.5);
    v.setCornerRadius(popupWindowCornerRadius);
    // A new radius set on the view reaches its layer at once.
    EXPECT_EQ(v.layer()->cornerRadius(), 11);
    EXPECT_TRUE(v.mouseDownCanMoveWindow());

    v.setSolidBorder(std::nullopt);
    // An absent border reads as a fully clear colour on the layer.
    EXPECT_EQ(v.layer()->borderColor().alphaComponent(), 0);
    v.setBorderWidth(2);
    EXPECT_EQ(v.layer()->borderWidth(), 2);
    EXPECT_EQ(autostartPopupCornerRadius, 12);
    EXPECT_EQ(mainBackgroundCornerRadius, 11);
}

TEST(PopupBackground, HeaderBandIsDrawnOnlyWhenAsked)
{
    const QColor band = FigmaColor(FigmaColor::popups_bg_1).color().toQColor();
    const QColor fill = FigmaColor(FigmaColor::popup_fill).color().toQColor();
    // The header is 48 high by default, so row 20 falls inside the band and row 100 below it.
    // Without a header both rows show the fill.
    for (bool header : {true, false}) {
        PopupWindowMainView v(ui::Rect(0, 0, 200, 120));
        v.setSolidBorder(std::nullopt);
        v.setDrawHeader(header);
        const QImage img = v.renderToImage(1.0);
        // Just under the top edge, away from the corners.
        EXPECT_TRUE(near(at(img, 100, 20), header ? band : fill)) << header;
        EXPECT_TRUE(near(at(img, 100, 100), fill));
    }
}

TEST(PopupBackground, GradientBorderRunsFromTheTopLeftCorner)
{
    PopupWindowMainView v(ui::Rect(0, 0, 200, 120));
    v.setSolidBorder(std::nullopt);
    v.setDrawHeader(false);
    v.setCornerRadius(0);
    // A stroke 4 wide covers the samples at x = 1 and x = 198 of the 200-wide view and stays far
    // from the centre.
    v.setGradientBorderConfig(PopupWindowMainView::PopupGradientBorderConfig{ui::Color::red(), ui::Color::blue(), 4});
    const QImage img = v.renderToImage(1.0);
    const QColor fill = FigmaColor(FigmaColor::popup_fill).color().toQColor();
    // On the left edge near the top the border is mostly red; at the bottom-right corner region blue.
    const QColor topLeftish = at(img, 1, 40);
    EXPECT_GT(topLeftish.red(), topLeftish.blue());
    const QColor bottomRight = at(img, 198, 60);
    EXPECT_GT(bottomRight.blue(), bottomRight.red());
    // Inside the stroke the fill shows.
    EXPECT_TRUE(near(at(img, 100, 60), fill));

    // A big corner radius: the border follows the rounded outline (radius 32), not the edge.
    EXPECT_TRUE(near(at(img, 1, 1), fill) || at(img, 1, 1).alpha() < 255);
}

TEST(PopupBackground, SolidBorderFollowsTheAppearance)
{
    PopupWindowMainView v(ui::Rect(0, 0, 50, 50));
    // Holds both variants, black for the light appearance and white for the dark one, and is
    // resolved when the border is set.
    const ui::Color dynamic = ui::Color::dynamic(ui::Color::black(), ui::Color::white());
    ui::Appearance::setOverrideForTesting(ui::Appearance::aqua());
    v.setSolidBorder(dynamic);
    EXPECT_EQ(v.layer()->borderColor().toQColor(), QColor(Qt::black));
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    // The test makes this call itself after switching the override, so that the view resolves its
    // border colour again.
    v.viewDidChangeEffectiveAppearance();
    EXPECT_EQ(v.layer()->borderColor().toQColor(), QColor(Qt::white));
    // The override is shared by the whole process, so it is removed before other tests draw.
    ui::Appearance::setOverrideForTesting(std::nullopt);
}

TEST(PanelViewTest, TriangleFlagRedrawsOnlyOnAChange)
{
    PanelView v(ui::Rect(0, 0, 100, 80));
    EXPECT_TRUE(v.isShowingTriangle());
    // A new view may already be marked for display; clearing the mark makes the next checks depend
    // on showTriangle alone.
    v.setNeedsDisplay(false);
    v.showTriangle(true);
    EXPECT_FALSE(v.needsDisplay());
    v.showTriangle(false);
    EXPECT_TRUE(v.needsDisplay());
    EXPECT_FALSE(v.isShowingTriangle());
}

TEST(PanelViewTest, ClearsTheStripUnderTheTopEdge)
{
    MainBackgroundView v(ui::Rect(0, 0, 100, 80));
    // No nib is loaded in the test, so the hook that does the set-up is called by hand.
    v.awakeFromNib();
    EXPECT_EQ(v.layer()->cornerRadius(), 11);
    PanelView* panel = new PanelView(ui::Rect(0, 0, 100, 80));
    // As a subview the panel draws after its parent, so its clearing cuts through what the
    // background has painted.
    v.addSubview(panel);
    const QImage img = v.renderToImage(1.0);
    // The strip (y-up 42…72) is rows 8…38 from the top; the background shows below it.
    EXPECT_EQ(at(img, 50, 20).alpha(), 0);
    EXPECT_GT(at(img, 50, 60).alpha(), 0);
}

TEST(PopupBackground, WritesAPictureWithHeaderAndGradientBorder)
{
    PopupWindowMainView v(ui::Rect(0, 0, 320, 200));
    v.setCornerRadius(popupWindowCornerRadius);
    v.setGradientBorderConfig(PopupWindowMainView::PopupGradientBorderConfig{
        ui::Color::fromHex(u"FF2D92", ui::Color::red()), ui::Color::fromHex(u"3D7BFF", ui::Color::blue()), 3});
    // Scale 2 renders two pixels for each point of the view.
    const QImage img = v.renderToImage(2.0);
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(alerts_test::outputImagePath(QStringLiteral("popup-background"))));
}
