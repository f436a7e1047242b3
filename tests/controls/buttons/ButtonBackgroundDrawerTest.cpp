/*
 * Paints drawers into small in-memory images and judges the result by single pixels. A test builds
 * a transparent canvas, draws one drawer over its whole area and then reads pixels counted from
 * the bottom left. Alpha 0 therefore means that nothing was painted there, and a full-alpha colour
 * tells fill from border. Some tests skip the canvas and check the geometry helpers, the state a
 * drawing context is left in, or the paints held for the button states.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/buttons/ButtonBackgroundDrawer.h"
#include "controls/buttons/ButtonPaintSet.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace {

// Pure primaries share no channel, so the red and blue values of a pixel tell which end of a
// gradient it is near.
const ui::Color kRed = ui::Color::fromRGBA(1, 0, 0);
const ui::Color kBlue = ui::Color::fromRGBA(0, 0, 1);
const ui::Color kGreen = ui::Color::fromRGBA(0, 1, 0);

// A y-up drawing of the drawer into a width × height point image at the given scale.
struct Canvas {
    // Sizes come in points and the image is made in pixels: 10 × 10 at scale 2 gives 20 × 20
    // pixels. The height is kept in points, while the width is worked out again in draw().
    Canvas(int width, int height, double scale = 1.0)
        : image(int(width * scale), int(height * scale), QImage::Format_ARGB32_Premultiplied), h(height), s(scale)
    {
        // Must be set before painting, since the painter takes its point-to-pixel scale from the
        // image.
        image.setDevicePixelRatio(scale);
        // A new QImage holds undefined pixels. Without this fill the alpha 0 checks would read
        // garbage.
        image.fill(Qt::transparent);
    }
    void draw(const ButtonBackgroundDrawer& drawer)
    {
        // The context lives only for this call, so painting has ended before at() reads the image.
        auto context = ui::GraphicsContext::forImage(image, false);
        // The rect is in points again: 20 pixels at scale 2 give a width of 10.
        drawer.draw(*context, ui::Rect(0, 0, image.width() / s, h));
    }
    // Pixel at device coordinates with y up from the bottom edge.
    QColor at(int x, int yUp) const { return image.pixelColor(x, image.height() - 1 - yUp); }

    QImage image;
    double h;
    double s;
};

// Alpha must be exactly 255, so a half-covered edge pixel fails even when its hue is right. The
// colour channels may be off by 2 for rounding.
bool isColor(const QColor& c, const ui::Color& expected)
{
    const QColor e = expected.toQColor();
    return c.alpha() == 255 && std::abs(c.red() - e.red()) <= 2 && std::abs(c.green() - e.green()) <= 2
        && std::abs(c.blue() - e.blue()) <= 2;
}

} // namespace

TEST(ButtonBackgroundDrawerTest, SquareColourFillCoversTheRectAndNothingElse)
{
    Canvas canvas(20, 10);
    // The braces give corner radius, border width, fill and border. With no border paint, the
    // width of 1 leaves the edge pixels red.
    canvas.draw({0, 1, ButtonPaintStyle::color(kRed), std::nullopt});
    for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 9}, {19, 9}, {10, 5}})
        EXPECT_TRUE(isColor(canvas.at(x, y), kRed)) << x << "," << y;
}

TEST(ButtonBackgroundDrawerTest, CornerRadiusClipsTheFill)
{
    Canvas canvas(40, 20);
    canvas.draw({6, 1, ButtonPaintStyle::color(kRed), std::nullopt});
    // The pixel's centre (0.5, 0.5) is about 7.8 from the arc's centre (6, 6), more than the
    // radius of 6, so it stays clear. The middles of the edges, checked below, lie outside the
    // curved parts.
    EXPECT_EQ(canvas.at(0, 0).alpha(), 0);
    EXPECT_EQ(canvas.at(39, 19).alpha(), 0);
    EXPECT_TRUE(isColor(canvas.at(20, 0), kRed));
    EXPECT_TRUE(isColor(canvas.at(0, 10), kRed));
}

TEST(ButtonBackgroundDrawerTest, ColourBorderLiesInsideTheRect)
{
    Canvas canvas(20, 20);
    // Width 2 takes columns 0 and 1, and column 2 is already fill. From the top, rows 19 and 18
    // are border and row 17 is fill. A stroke centred on the edge would leave just one pixel
    // inside.
    canvas.draw({0, 2, ButtonPaintStyle::color(kBlue), ButtonPaintStyle::color(kRed)});
    EXPECT_TRUE(isColor(canvas.at(0, 10), kRed));
    EXPECT_TRUE(isColor(canvas.at(1, 10), kRed));
    EXPECT_TRUE(isColor(canvas.at(2, 10), kBlue));
    EXPECT_TRUE(isColor(canvas.at(10, 19), kRed));
    EXPECT_TRUE(isColor(canvas.at(10, 17), kBlue));
}

TEST(ButtonBackgroundDrawerTest, HairlineIsOnePointAtScaleOneAndHalfAPointAtScaleTwo)
{
    // Half a point is half a pixel at scale 1, where it is widened to a whole point, and exactly
    // one pixel at scale 2, where it stays as it is. Both images thus show one full pixel column.
    const ButtonBackgroundDrawer drawer{0, 0.5, std::nullopt, ButtonPaintStyle::color(kRed)};
    Canvas one(10, 10, 1.0);
    one.draw(drawer);
    EXPECT_TRUE(isColor(one.at(0, 5), kRed));
    EXPECT_EQ(one.at(1, 5).alpha(), 0);

    Canvas two(10, 10, 2.0);
    two.draw(drawer);
    EXPECT_TRUE(isColor(two.at(0, 10), kRed));
    EXPECT_EQ(two.at(1, 10).alpha(), 0);

    // Without a context the width is treated as at scale 1: 0.5 becomes 1.0, while 2.0 is wide
    // enough to stay.
    EXPECT_EQ(ButtonBackgroundDrawer::effectiveBorderWidth(0.5, nullptr), 1.0);
    EXPECT_EQ(ButtonBackgroundDrawer::effectiveBorderWidth(2.0, nullptr), 2.0);
}

// Angles turn counterclockwise from the x axis with y up, so 90 starts at the bottom and 270 at
// the top.
TEST(ButtonBackgroundDrawerTest, GradientFollowsItsAngle)
{
    struct Case {
        double angle;
        // Where the first colour (red) stands: left, right, bottom or top.
        char firstAt;
    } cases[] = {{0, 'L'}, {180, 'R'}, {90, 'B'}, {270, 'T'}};
    for (const auto& c : cases) {
        Canvas canvas(40, 40);
        canvas.draw({0, 1, ButtonPaintStyle::gradient({kRed, kBlue}, std::nullopt, c.angle), std::nullopt});
        QColor first, last;
        switch (c.firstAt) {
        case 'L':
            first = canvas.at(0, 20);
            last = canvas.at(39, 20);
            break;
        case 'R':
            first = canvas.at(39, 20);
            last = canvas.at(0, 20);
            break;
        case 'B':
            first = canvas.at(20, 0);
            last = canvas.at(20, 39);
            break;
        default:
            first = canvas.at(20, 39);
            last = canvas.at(20, 0);
            break;
        }
        // The sampled pixel's centre is 0.5 of 40 points from the end, about 1.25 % into the
        // blend. The other colour is then near 3 of 255, well within the limit of 15.
        EXPECT_GT(first.red(), 240) << c.angle;
        EXPECT_LT(first.blue(), 15) << c.angle;
        EXPECT_GT(last.blue(), 240) << c.angle;
        EXPECT_LT(last.red(), 15) << c.angle;
    }
}

TEST(ButtonBackgroundDrawerTest, GradientLineIsScaledByTheRectSides)
{
    // The half sides 50 and 10 are scaled separately by cos 45° and sin 45°, about 0.707. The line
    // runs from about (14.6, 2.9) to (85.4, 17.1), so its slope on screen is 0.2 and not 45°.
    auto [start, end] = ButtonBackgroundDrawer::gradientLine(ui::Rect(0, 0, 100, 20), 45);
    EXPECT_NEAR(start.x, 50 - 50 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(start.y, 10 - 10 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(end.x, 50 + 50 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(end.y, 10 + 10 * std::sqrt(0.5), 1e-9);
}

TEST(ButtonBackgroundDrawerTest, GradientLocationsPlaceTheColours)
{
    Canvas canvas(100, 4);
    canvas.draw({0, 1, ButtonPaintStyle::gradient({kRed, kBlue}, std::vector<double>{0.5, 1.0}, 0), std::nullopt});
    // Red holds up to the middle.
    EXPECT_TRUE(isColor(canvas.at(40, 2), kRed));
    // The last pixel's centre is at 0.995 of the width, which is 0.99 of the way from location 0.5
    // to 1.0, so blue is about 252.
    EXPECT_GT(canvas.at(99, 2).blue(), 240);
}

TEST(ButtonBackgroundDrawerTest, RefusedOrAbsentGradientsPaintNothingButTheBorderStillDraws)
{
    Canvas one(20, 20);
    // One colour is too few for a gradient, so the fill paints nothing and the centre stays clear.
    // The border does not depend on the fill.
    one.draw({0, 2, ButtonPaintStyle::gradient({kRed}, std::nullopt, 0), ButtonPaintStyle::color(kGreen)});
    EXPECT_EQ(one.at(10, 10).alpha(), 0);
    EXPECT_TRUE(isColor(one.at(0, 10), kGreen));

    Canvas none(20, 20);
    none.draw({0, 2, ButtonPaintStyle::nsGradient(std::nullopt, 0), ButtonPaintStyle::nsGradient(std::nullopt, 0)});
    EXPECT_EQ(none.at(0, 10).alpha(), 0);
    EXPECT_EQ(none.at(10, 10).alpha(), 0);
}

TEST(ButtonBackgroundDrawerTest, GradientBorderPaintsOnlyTheBand)
{
    Canvas canvas(30, 30);
    // Both ends are red, so the position along the gradient does not matter and the check is about
    // the shape alone: columns 0 to 3 are painted, column 4 is not.
    canvas.draw({0, 4, std::nullopt, ButtonPaintStyle::nsGradient(ui::Gradient::make(kRed, kRed), 0)});
    EXPECT_TRUE(isColor(canvas.at(0, 15), kRed));
    EXPECT_TRUE(isColor(canvas.at(3, 15), kRed));
    EXPECT_EQ(canvas.at(4, 15).alpha(), 0);
    EXPECT_EQ(canvas.at(15, 15).alpha(), 0);
}

TEST(ButtonBackgroundDrawerTest, WideBorderGetsSquareCornersWhenTheRadiusIsUsedUp)
{
    // Width 10 and radius 4: the stroke's radius is max(4 − 5, 0), so the band fills its corner.
    Canvas canvas(40, 40);
    // The clip still has radius 4: the centre of pixel (0, 0) is about 4.9 from (4, 4), hence
    // outside, while pixel (4, 4) lies in the square-cornered band.
    canvas.draw({4, 10, std::nullopt, ButtonPaintStyle::color(kRed)});
    EXPECT_TRUE(isColor(canvas.at(4, 4), kRed));
    EXPECT_EQ(canvas.at(0, 0).alpha(), 0); // outside the rounded clip
}

TEST(ButtonBackgroundDrawerTest, LeavesTheContextAsItFoundIt)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    auto context = ui::GraphicsContext::forImage(image, false);
    // Green and width 3 differ from what the drawer below uses, so a value it left behind would
    // show.
    context->setFillColor(kGreen);
    context->setStrokeColor(kGreen);
    context->setLineWidth(3);
    const bool clipped = context->painter().hasClipping();
    // The radius and the gradient exercise clipping, the border exercises the stroke settings, so
    // one draw touches the state compared below.
    ButtonBackgroundDrawer{
        6, 2, ButtonPaintStyle::gradient({kRed, kBlue}, std::nullopt, 30), ButtonPaintStyle::color(kRed)}
        .draw(*context, ui::Rect(0, 0, 20, 20));
    EXPECT_EQ(context->fillColor(), kGreen);
    EXPECT_EQ(context->strokeColor(), kGreen);
    EXPECT_EQ(context->lineWidth(), 3);
    EXPECT_EQ(context->painter().hasClipping(), clipped);
}

TEST(ButtonPaintSetTest, OnePaintFillsEveryState)
{
    const ButtonPaintSet set(ButtonPaintStyle::color(kRed));
    // The assertions stop the test before an empty optional or a null colour pointer is
    // dereferenced.
    for (const auto* p : {&set.state, &set.hover, &set.click, &set.disabled}) {
        ASSERT_TRUE(p->has_value());
        ASSERT_NE((*p)->asColor(), nullptr);
        EXPECT_EQ((*p)->asColor()->color, kRed);
    }
}
