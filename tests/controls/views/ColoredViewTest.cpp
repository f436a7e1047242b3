/*
 * Renders views with backgrounds, borders and gradients and checks single pixels, so that the
 * drawn geometry is tested and not just the stored properties. One helper reads a pixel with y
 * counted from the bottom, and another compares colours with a small tolerance. The rule for thin
 * lines is also tested on its own, with plain numbers and no drawing.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/views/BorderedView.h"
#include "controls/views/ColoredView.h"

namespace {

const ui::Color kRed = ui::Color::fromRGBA(1, 0, 0);
const ui::Color kBlue = ui::Color::fromRGBA(0, 0, 1);

// Pixel of a view image with y up from the bottom edge.
QColor at(const QImage& image, int x, int yUp)
{
    // Image rows count from the top, so in an image 10 high, yUp 0 reads row 9.
    return image.pixelColor(x, image.height() - 1 - yUp);
}

bool isColor(const QColor& c, const ui::Color& expected)
{
    const QColor e = expected.toQColor();
    // The tolerance absorbs rounding in colour conversion and blending, while a pixel only half
    // covered by an edge still fails on its alpha.
    return c.alpha() >= 250 && std::abs(c.red() - e.red()) <= 3 && std::abs(c.green() - e.green()) <= 3
        && std::abs(c.blue() - e.blue()) <= 3;
}

} // namespace

TEST(ColoredViewTest, HairlineRule)
{
    // Only a width of exactly 0.5 is changed, and only when the scale is known: at 1.0 or 0.75 it
    // becomes 1.0, at 2.0 it stays. Neighbours such as 0.49 and 0.51 pass through untouched, and
    // so does 0, which must not turn into a visible line.
    struct Case {
        double width;
        std::optional<double> scale;
        double expected;
    } cases[] = {
        {0.5, 2.0, 0.5},
        {0.5, 1.0, 1.0},
        {0.5, 0.75, 1.0},
        {0.5, std::nullopt, 0.5},
        {0.49, 1.0, 0.49},
        {0.51, 1.0, 0.51},
        {0.0, 1.0, 0.0},
        {2.0, 2.0, 2.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColoredView::hairlineLineWidth(c.width, c.scale), c.expected) << c.width;
}

TEST(ColoredViewTest, NothingSetDrawsNothingEvenWithWidthAndRadius)
{
    ColoredView view(ui::Rect(0, 0, 20, 10));
    view.setBorderWidth(3);
    view.setCornerRadius(4);
    const QImage image = view.renderToImage();
    // Width and radius alone paint nothing: both edges and the middle stay transparent until a
    // colour or gradient is set.
    for (int x : {0, 10, 19})
        EXPECT_EQ(at(image, x, 5).alpha(), 0);
}

TEST(ColoredViewTest, HalfPointBorderIsOneDevicePixelAtScaleOne)
{
    ColoredView view(ui::Rect(0, 0, 20, 10));
    view.setBorderColor(kRed);
    view.setBorderWidth(0.5);
    const QImage image = view.renderToImage();
    // The pixel checks below hold only at scale 1, where 0.5 is widened to 1.0 and fills columns 0
    // and 19 completely.
    ASSERT_EQ(ColoredView::screenScaleOf(&view).value_or(1.0), 1.0);
    EXPECT_TRUE(isColor(at(image, 0, 5), kRed));
    EXPECT_TRUE(isColor(at(image, 19, 5), kRed));
    EXPECT_EQ(at(image, 1, 5).alpha(), 0);
}

TEST(ColoredViewTest, WideBorderLiesWhollyInsideTheBounds)
{
    ColoredView view(ui::Rect(0, 0, 20, 20));
    view.setBackgroundColor(kBlue);
    view.setBorderColor(kRed);
    view.setBorderWidth(2);
    const QImage image = view.renderToImage();
    // A border 2 wide fills columns 0 and 1. A stroke centred on the edge would put half its width
    // outside and leave column 1 blue.
    EXPECT_TRUE(isColor(at(image, 0, 10), kRed));
    EXPECT_TRUE(isColor(at(image, 1, 10), kRed));
    EXPECT_TRUE(isColor(at(image, 2, 10), kBlue));
}

TEST(ColoredViewTest, GradientAngleZeroStartsLeftAndTheDefaultStartsAtTheBottom)
{
    ColoredView view(ui::Rect(0, 0, 40, 40));
    view.setBackgroundGradient(ui::Gradient::make(kRed, kBlue));
    // At 90 the first colour is at the bottom and the second at the top; at 0 they run from left
    // to right.
    EXPECT_EQ(view.backgroundGradientAngle(), 90);
    QImage image = view.renderToImage();
    EXPECT_GT(at(image, 20, 0).red(), 230);
    EXPECT_GT(at(image, 20, 39).blue(), 230);

    view.setBackgroundGradientAngle(0);
    image = view.renderToImage();
    EXPECT_GT(at(image, 0, 20).red(), 230);
    EXPECT_GT(at(image, 39, 20).blue(), 230);
}

TEST(ColoredViewTest, BackgroundIsClippedToTheRoundedOutline)
{
    ColoredView view(ui::Rect(0, 0, 40, 20));
    view.setBackgroundColor(kRed);
    view.setCornerRadius(8);
    const QImage image = view.renderToImage();
    // With radius 8 the arc's centre is at (8, 8). The corner pixel's centre is about 10.6 away
    // from it, so it lies outside the outline.
    EXPECT_EQ(at(image, 0, 0).alpha(), 0);
    EXPECT_TRUE(isColor(at(image, 20, 10), kRed));
}

TEST(ColoredViewTest, GradientBorderBandHasSquareInnerCornersWhenTheRadiusIsUsedUp)
{
    ColoredView view(ui::Rect(0, 0, 30, 30));
    // Two equal stops keep the colour the same along the gradient, so the checks below test only
    // the shape of the band.
    view.setBorderGradient(ui::Gradient::make(kRed, kRed));
    view.setBorderWidth(6);
    view.setCornerRadius(4);
    const QImage image = view.renderToImage();
    EXPECT_TRUE(isColor(at(image, 5, 5), kRed)); // inner corner square: radius max(4 − 6, 0)
    // The band is 6 wide and covers pixels 0 to 5, so (6, 6) is the first one inside it. No
    // background is set, so it stays empty.
    EXPECT_EQ(at(image, 6, 6).alpha(), 0);
    EXPECT_EQ(at(image, 15, 15).alpha(), 0);
}

TEST(ColoredViewTest, BorderGradientWithoutWidthFallsBackToTheColourStroke)
{
    ColoredView view(ui::Rect(0, 0, 20, 20));
    view.setBorderGradient(ui::Gradient::make(kBlue, kBlue));
    // With width 0 the gradient band has no area, so the border colour decides whether anything is
    // drawn.
    view.setBorderWidth(0);
    QImage image = view.renderToImage();
    EXPECT_EQ(at(image, 0, 10).alpha(), 0); // no colour: no border at all

    view.setBorderColor(kRed);
    image = view.renderToImage();
    // The thin line may be spread over columns 0 and 1, so their red is added up. The low blue
    // shows that the gradient took no part.
    EXPECT_GT(image.pixelColor(0, 10).red() + image.pixelColor(1, 10).red(), 200); // thinnest line
    EXPECT_LT(image.pixelColor(0, 10).blue(), 10);
}

TEST(BorderedViewTest, SquareBackgroundBehindARoundedFill)
{
    BorderedView view(ui::Rect(0, 0, 40, 20));
    view.setBackgroundColor(kBlue);
    view.setFillColor(kRed);
    view.setCornerRadius(8);
    const QImage image = view.renderToImage();
    // The corner lies outside the rounded fill and shows the background, which here isn't clipped
    // to the radius.
    EXPECT_TRUE(isColor(at(image, 0, 0), kBlue));
    EXPECT_TRUE(isColor(at(image, 20, 10), kRed));
}
