/*
 * Renders small layer trees into images and checks single pixels against the expected colour or
 * transparency. Layers are placed in y-up coordinates while pixel rows count down from the top, so
 * a test often has to convert between the two: in a 40-high root, a box at y 0 to 10 shows up in
 * rows 30 to 40. Sample points keep some distance from edges and blurs, so that antialiasing does
 * not decide a result. Several tests run the same scene twice with one setting changed, which
 * shows what that setting alone does.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include "platform/ui/layers/GradientLayer.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/LayerRenderer.h"
#include "platform/ui/layers/ShapeLayer.h"
#include "platform/ui/layers/Transaction.h"
#include "tests/platform/ui/LayerTestSupport.h"

using layertest::isNear;
using layertest::isTransparent;
using layertest::pixel;
using ui::Color;
using ui::Layer;
using ui::LayerRenderer;
using ui::Rect;

namespace {

// Expected colours are QColor because they are compared with image pixels, while the layers
// themselves take ui::Color.
const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), white(255, 255, 255);

// Sets only a frame and a background; any other property a test needs is set on the returned
// layer.
Layer::Ptr box(const Rect& frame, const Color& color)
{
    auto l = Layer::create();
    l->setFrame(frame);
    l->setBackgroundColor(color);
    return l;
}

} // namespace

TEST(LayerRender, CornerRadiusClipsCornersOfBackgroundAndMaskedSublayers)
{
    struct Case {
        const char* name;
        bool sublayer;
        bool masks;
        bool cornerTransparent;
    } cases[] = {
        {"background only", false, false, true},
        {"sublayer spills without masking", true, false, false},
        {"sublayer clipped when masking", true, true, true},
    };
    for (const Case& c : cases) {
        auto root = box(Rect(0, 0, 40, 40), Color::red());
        root->setCornerRadius(12);
        root->setMasksToBounds(c.masks);
        if (c.sublayer)
            root->addSublayer(box(Rect(0, 0, 40, 40), Color::blue()));
        // The corners are read at (0, 0) and (39, 39) although the scale is 2, so sample
        // coordinates are points of the 40 × 40 layer. The middle of the first point is about 16.3
        // from the centre of the corner arc at (12, 12), well beyond the radius of 12.
        QImage img = LayerRenderer::renderToImage(*root, QSize(40, 40), 2.0);
        EXPECT_EQ(isTransparent(pixel(img, 0, 0)), c.cornerTransparent) << c.name;
        EXPECT_EQ(isTransparent(pixel(img, 39, 39)), c.cornerTransparent) << c.name;
        EXPECT_TRUE(isNear(pixel(img, 20, 20), c.sublayer ? blue : red)) << c.name;
        EXPECT_FALSE(isTransparent(pixel(img, 20, 0))) << c.name; // edge middle is inside
    }
}

TEST(LayerRender, BorderIsDrawnInsideTheEdgeAboveSublayers)
{
    auto root = box(Rect(0, 0, 40, 40), Color::red());
    root->setBorderWidth(4);
    root->setBorderColor(Color::green());
    // The sublayer covers the whole root, so green can show at the edges only if the border is
    // painted after the sublayers.
    root->addSublayer(box(Rect(0, 0, 40, 40), Color::blue()));
    QImage img = LayerRenderer::renderToImage(*root, QSize(40, 40));
    // With a width of 4 the border fills columns 0 to 4 and rows 36 to 40. Column 1 and row 38 lie
    // within it, column 10 is already inside.
    EXPECT_TRUE(isNear(pixel(img, 1, 20), green));
    EXPECT_TRUE(isNear(pixel(img, 20, 38), green));
    EXPECT_TRUE(isNear(pixel(img, 10, 20), blue));
}

TEST(LayerRender, SublayerPositionsAreYUpUnlessFlipped)
{
    for (bool flipped : {false, true}) {
        auto root = box(Rect(0, 0, 40, 40), Color::white());
        root->setGeometryFlipped(flipped);
        root->addSublayer(box(Rect(0, 0, 10, 10), Color::red()));
        QImage img = LayerRenderer::renderToImage(*root, QSize(40, 40));
        // y-up: origin at the bottom-left; flipped: at the top-left.
        EXPECT_TRUE(isNear(pixel(img, 5, flipped ? 5 : 35), red)) << flipped;
        // The opposite end of the same column must stay white, which rules out a square drawn at
        // both ends or stretched over the height.
        EXPECT_TRUE(isNear(pixel(img, 5, flipped ? 35 : 5), white)) << flipped;
    }
}

TEST(LayerRender, GradientStartColourSitsAtTheStartPoint)
{
    auto g = ui::GradientLayer::create();
    g->setFrame(Rect(0, 0, 50, 50));
    g->setColors({Color::red(), Color::blue()});
    // Unit points in the y-up layer space: (0, 0) is the bottom-left corner.
    g->setStartPoint(ui::Point(0, 0));
    g->setEndPoint(ui::Point(1, 1));
    QImage img = LayerRenderer::renderToImage(*g, QSize(50, 50));
    // Pixel rows count downwards, so (1, 48) is near the bottom-left start point. Its middle lies
    // 1.5 / 50 = 3 % along the diagonal, which leaves red at about 247 and blue at about 8, inside
    // the limits below.
    QColor start = pixel(img, 1, 48), end = pixel(img, 48, 1), middle = pixel(img, 25, 25);
    EXPECT_GT(start.red(), 230);
    EXPECT_LT(start.blue(), 25);
    EXPECT_GT(end.blue(), 230);
    EXPECT_LT(end.red(), 25);
    EXPECT_NEAR(middle.red(), 128, 20);
    EXPECT_NEAR(middle.blue(), 128, 20);

    // Locations outside 0…1 stretch the line: the middle of the layer shows the 0.5 stop.
    // (The layer has been drawn: without disabling actions these changes would animate.)
    ui::Transaction::withoutActions([&] {
        g->setColors({Color::red(), Color::green(), Color::blue()});
        // The stops lie one layer width outside either edge. Column 25 has its middle at 25.5 / 50
        // = 0.51, only 0.01 past the green stop in a span of 1.5, so green is still about 253.
        g->setLocations({-1.0, 0.5, 2.0});
        g->setStartPoint(ui::Point(0, 0.5));
        g->setEndPoint(ui::Point(1, 0.5));
    });
    img = LayerRenderer::renderToImage(*g, QSize(50, 50));
    EXPECT_GT(pixel(img, 25, 25).green(), 240);
}

TEST(LayerRender, ContentsImageIsDrawnUpright)
{
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    // The temporary painter is destroyed at the end of this statement, so painting on the picture
    // has finished before a layer receives it.
    QPainter(&picture).fillRect(0, 0, 10, 5, Qt::red); // top half red
    for (bool flipped : {false, true}) {
        auto root = Layer::create();
        root->setFrame(Rect(0, 0, 20, 20));
        root->setGeometryFlipped(flipped);
        auto l = Layer::create();
        l->setFrame(Rect(0, 0, 20, 20));
        l->setContents(picture);
        root->addSublayer(l);
        QImage img = LayerRenderer::renderToImage(*root, QSize(20, 20));
        // The 10 × 10 picture is stretched over 20 × 20, which puts its colour change at row 10.
        // Flipping the root's geometry moves sublayers but must not turn their contents upside
        // down.
        EXPECT_TRUE(isNear(pixel(img, 10, 2), red)) << flipped;
        EXPECT_TRUE(isNear(pixel(img, 10, 17), blue)) << flipped;
    }
}

TEST(LayerRender, ShadowFallsBelowAndFollowsItsPath)
{
    for (bool withPath : {false, true}) {
        auto root = Layer::create();
        root->setFrame(Rect(0, 0, 100, 100));
        auto l = box(Rect(30, 30, 40, 40), Color::white());
        l->setShadowColor(Color::black());
        l->setShadowOpacity(1);
        l->setShadowRadius(2);
        l->setShadowOffset(ui::Size(0, -10)); // y-up: downwards on screen
        if (withPath) {
            QPainterPath p;
            p.addRect(QRectF(0, 0, 40, 40));
            // The path is in the layer's own coordinates and equals its bounds, so the shadow must
            // look the same as the one derived from the background.
            l->setShadowPath(p);
        }
        root->addSublayer(l);
        QImage img = LayerRenderer::renderToImage(*root, QSize(100, 100));
        // The layer covers rows 30…70 from the top; its shadow 40…80.
        EXPECT_TRUE(isNear(pixel(img, 50, 50), white)) << withPath;
        // Row 76 is below the layer, which ends at 70, and 4 rows inside the shadow's edge at 80,
        // so a blur of 2 hardly thins it there. Rows 22 and 95 are clear of both shapes.
        EXPECT_GT(pixel(img, 50, 76).alpha(), 200) << withPath;
        EXPECT_LT(pixel(img, 50, 76).red(), 40) << withPath;
        EXPECT_TRUE(isTransparent(pixel(img, 50, 22))) << withPath;
        EXPECT_TRUE(isTransparent(pixel(img, 50, 95))) << withPath;
    }
}

TEST(LayerRender, EvenOddMaskCutsAHoleAndKeepsTheShadowOutside)
{
    // A mask of the outer square plus an inner square: even-odd leaves a hole, non-zero does not.
    for (auto rule : {ui::ShapeLayer::FillRule::EvenOdd, ui::ShapeLayer::FillRule::NonZero}) {
        auto l = box(Rect(0, 0, 60, 60), Color::red());
        auto mask = ui::ShapeLayer::create();
        mask->setFrame(Rect(0, 0, 60, 60));
        QPainterPath path;
        path.addRect(QRectF(0, 0, 60, 60));
        // The point (30, 30) lies in both squares. Even-odd counts two crossings and treats it as
        // outside; non-zero adds two turns in the same direction and keeps it inside.
        path.addRect(QRectF(20, 20, 20, 20));
        mask->setPath(path);
        mask->setFillRule(rule);
        l->setMask(mask);
        QImage img = LayerRenderer::renderToImage(*l, QSize(60, 60));
        const bool evenOdd = rule == ui::ShapeLayer::FillRule::EvenOdd;
        EXPECT_EQ(isTransparent(pixel(img, 30, 30)), evenOdd);
        EXPECT_TRUE(isNear(pixel(img, 5, 5), red));
    }

    // A pill's shadow through a mask of (grown rect + pill): shadow only outside the pill.
    auto root = Layer::create();
    root->setFrame(Rect(0, 0, 100, 60));
    auto shadowLayer = Layer::create();
    shadowLayer->setFrame(Rect(20, 20, 60, 20));
    shadowLayer->setShadowColor(Color::black());
    shadowLayer->setShadowOpacity(1);
    shadowLayer->setShadowRadius(1);
    shadowLayer->setShadowOffset(ui::Size(0, -6));
    QPainterPath pill;
    pill.addRoundedRect(QRectF(0, 0, 60, 20), 10, 10);
    shadowLayer->setShadowPath(pill);
    // The mask has to reach as far as the shadow does: 6 for the offset plus 1 for the blur.
    const double e = 6 + 1;
    auto mask = ui::ShapeLayer::create();
    mask->setFrame(Rect(-e, -e, 60 + 2 * e, 20 + 2 * e));
    QPainterPath m;
    m.addRect(QRectF(0, 0, 60 + 2 * e, 20 + 2 * e));
    // The mask's coordinates start at its own corner, which lies e outside the layer. Shifting the
    // pill by e puts the hole exactly over the layer's pill.
    m.addRoundedRect(QRectF(e, e, 60, 20), 10, 10);
    mask->setPath(m);
    mask->setFillRule(ui::ShapeLayer::FillRule::EvenOdd);
    shadowLayer->setMask(mask);
    root->addSublayer(shadowLayer);
    QImage img = LayerRenderer::renderToImage(*root, QSize(100, 60));
    // Pill rows 20…40 from the top; the shadow reaches down to row 46.
    EXPECT_TRUE(isTransparent(pixel(img, 50, 30)));
    // Row 43 is below the pill, inside the shadow and inside the grown rectangle, which ends at
    // row 47.
    EXPECT_GT(pixel(img, 50, 43).alpha(), 150);
}

TEST(LayerRender, HiddenAndTransparentLayersDrawNothing)
{
    auto root = Layer::create();
    root->setFrame(Rect(0, 0, 20, 20));
    auto hidden = box(Rect(0, 0, 20, 10), Color::red());
    hidden->setHidden(true);
    auto faded = box(Rect(0, 10, 20, 10), Color::red());
    faded->setOpacity(0);
    root->addSublayer(hidden);
    root->addSublayer(faded);
    QImage img = LayerRenderer::renderToImage(*root, QSize(20, 20));
    // In y-up space the faded box fills the upper half and the hidden one the lower half, so row 5
    // tests the opacity and row 15 the hidden flag.
    EXPECT_TRUE(isTransparent(pixel(img, 10, 5)));
    EXPECT_TRUE(isTransparent(pixel(img, 10, 15)));
}

TEST(LayerRender, ZPositionOrdersSiblings)
{
    auto root = Layer::create();
    root->setFrame(Rect(0, 0, 20, 20));
    auto top = box(Rect(0, 0, 20, 20), Color::red());
    // This box is added first and would end up under the blue one by tree order; only its higher z
    // position brings it to the front.
    top->setZPosition(10);
    root->addSublayer(top);
    root->addSublayer(box(Rect(0, 0, 20, 20), Color::blue()));
    QImage img = LayerRenderer::renderToImage(*root, QSize(20, 20));
    EXPECT_TRUE(isNear(pixel(img, 10, 10), red));
}
