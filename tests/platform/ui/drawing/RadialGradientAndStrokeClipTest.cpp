/*
 * Paints radial gradients and stroke-shaped clips into transparent images and reads pixels back to
 * see where paint landed and where it did not. The contexts are unflipped, and a helper turns
 * their upward y into a pixel row. Each context lives in an inner block and is gone before the
 * pixels are read. The last test measures a stroke's outline without painting.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/drawing/GraphicsContext.h"

using namespace ui;

namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; clearing it is what lets alpha 0 mean "not painted".
    img.fill(Qt::transparent);
    return img;
}

// y-up drawing: pixel row of a y-up coordinate in an image of height h.
QColor at(const QImage& img, int x, int yUp)
{
    // With a height of 100, yUp 0 reads row 99 and yUp 99 reads row 0.
    return img.pixelColor(x, img.height() - 1 - yUp);
}

} // namespace

TEST(RadialGradient, RunsFromTheStartColourAtTheCentreToTheEndColourAtTheEndRadius)
{
    QImage img = blank(100, 100);
    {
        auto ctx = GraphicsContext::forImage(img, false);
        auto g = Gradient::make(Color::red(), Color::blue());
        ASSERT_TRUE(g);
        // Both circles are centred on the image's corner, so a quarter of the disc shows. (40, 0)
        // is half of the radius 80, and (99, 99) is about 140 away, outside the end circle.
        g->drawRadial(*ctx, Point(0, 0), 0, Point(0, 0), 80, GradientDrawsBeforeStartingLocation);
    }
    const QColor nearCentre = at(img, 1, 1);
    EXPECT_GT(nearCentre.red(), 240);
    EXPECT_LT(nearCentre.blue(), 15);
    // Half way along the radius both colours mix.
    const QColor middle = at(img, 40, 0);
    EXPECT_NEAR(middle.red(), 128, 20);
    EXPECT_NEAR(middle.blue(), 128, 20);
    // Beyond the end circle nothing is painted unless asked for.
    EXPECT_EQ(at(img, 99, 99).alpha(), 0);
}

TEST(RadialGradient, ExtendsBeyondTheEndOnlyWhenAsked)
{
    QImage img = blank(50, 50);
    {
        auto ctx = GraphicsContext::forImage(img, false);
        auto g = Gradient::make(Color::red(), Color::blue());
        g->drawRadial(*ctx, Point(0, 0), 0, Point(0, 0), 10,
            GradientDrawsBeforeStartingLocation | GradientDrawsAfterEndingLocation);
    }
    // About 69 points from the centre, far beyond the radius of 10, so only the flag for drawing
    // after the end can colour it.
    const QColor far = at(img, 49, 49);
    EXPECT_EQ(far.alpha(), 255);
    EXPECT_GT(far.blue(), 240);
}

TEST(RadialGradient, DegenerateCirclesDrawNothing)
{
    QImage img = blank(20, 20);
    {
        auto ctx = GraphicsContext::forImage(img, false);
        auto g = Gradient::make(Color::red(), Color::blue());
        // Two circles of radius 0 leave no ramp, and even the flag for drawing after the end must
        // not flood the image. The second call covers a NaN and a negative radius.
        g->drawRadial(*ctx, Point(5, 5), 0, Point(5, 5), 0, GradientDrawsAfterEndingLocation);
        g->drawRadial(*ctx, Point(5, 5), NAN, Point(5, 5), -3, 0);
    }
    // ASSERT ends the test at the first painted pixel instead of reporting up to 400 of them.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(img.pixelColor(x, y).alpha(), 0) << x << "," << y;
}

TEST(StrokeClip, PaintsOnlyTheBandAStrokeWouldCover)
{
    QImage img = blank(60, 60);
    {
        auto ctx = GraphicsContext::forImage(img, false);
        ctx->saveGraphicsState();
        // Stroke centred on the rect's edge: 3 points inside and 3 outside of x = 10.
        ctx->clipToStrokeOfPath(BezierPath::rect(Rect(10, 10, 40, 40)), 6);
        // The fill covers the whole image, so the clip alone decides what is painted. The band
        // runs from x 7 to 13: 8 and 10 are inside it, 2 and 30 are not.
        ctx->fillRect(Rect(0, 0, 60, 60), Color::red());
        ctx->restoreGraphicsState();
    }
    EXPECT_EQ(at(img, 10, 30).red(), 255);
    EXPECT_EQ(at(img, 8, 30).red(), 255);
    EXPECT_EQ(at(img, 30, 30).alpha(), 0); // the inside stays clear
    EXPECT_EQ(at(img, 2, 30).alpha(), 0); // and so does the outside
}

TEST(StrokeClip, StrokedPathKeepsCapAndWidth)
{
    BezierPath line;
    line.moveTo(Point(10, 10));
    line.lineTo(Point(30, 10));
    line.setLineWidth(4);
    // The default cap adds no length: the width is 30 - 10 = 20, and the height is the line width.
    const Rect flat = line.strokedPath().bounds();
    EXPECT_NEAR(flat.size.width, 20, 0.01);
    EXPECT_NEAR(flat.size.height, 4, 0.01);
    // A square cap adds half the line width at each end: 20 + 2 + 2 = 24.
    line.setLineCapStyle(LineCapStyle::Square);
    EXPECT_NEAR(line.strokedPath().bounds().size.width, 24, 0.01);
}
