/*
 * Draws small scenes into images, through a view's renderToImage() or a GraphicsContext made for
 * an image, and checks single pixels for colour or alpha. Pixel rows count from the top while y
 * grows upwards in unflipped contexts, so there a row is height - 1 - y. Tests that paint into
 * their own image end the context, by a block or a reset, before they read pixels. The current
 * context is the one piece of state shared between tests, and the test without a context requires
 * it to be null.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/View.h"

using namespace ui;

namespace {

// A view that draws what the test hands it.
class DrawnView : public View {
public:
    // The callback is kept as long as the view and runs on each drawRect(), so whatever a lambda
    // captures by reference has to outlive the rendering.
    DrawnView(const Rect& frame, bool flipped, std::function<void(GraphicsContext&, const View&)> draw)
        : View(frame), m_flipped(flipped), m_draw(std::move(draw))
    {
    }
    bool isFlipped() const override { return m_flipped; }
    void drawRect(const Rect&) override
    {
        // A failed ASSERT returns from this void function, so the null pointer is never
        // dereferenced on the next line.
        ASSERT_NE(GraphicsContext::current(), nullptr);
        m_draw(*GraphicsContext::current(), *this);
    }

private:
    bool m_flipped;
    std::function<void(GraphicsContext&, const View&)> m_draw;
};

// Compares channel by channel, alpha included, so a clear pixel does not match an opaque colour.
// With the default tolerance a red of 247 still passes for 255, and 246 does not.
bool isColor(QRgb px, QColor c, int tolerance = 8)
{
    const QColor p = QColor::fromRgba(px);
    return std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance
        && std::abs(p.blue() - c.blue()) <= tolerance && std::abs(p.alpha() - c.alpha()) <= tolerance;
}

// A picture whose top half is red and bottom half blue, to tell upright from upside down.
Image topRedBottomBlue()
{
    QImage img(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(0, 0, 10, 5, Qt::red);
    p.fillRect(0, 5, 10, 5, Qt::blue);
    // Ends painting before the image is handed on, so that no painter is active on it when it is
    // shared or destroyed.
    p.end();
    return Image::fromQImage(img);
}

TEST(Drawing, YUpFillLandsAtTheBottomOfAnUnflippedView)
{
    for (bool flipped : {false, true}) {
        DrawnView v(Rect(0, 0, 40, 40), flipped,
            [](GraphicsContext& c, const View&) { c.fillRect(Rect(0, 0, 40, 10), Color::red()); });
        const QImage img = v.renderToImage();
        // The fill covers y 0 to 10. Unflipped that is rows 30 to 39 of 40, so row 37 is red and
        // row 2 clear; flipped it is rows 0 to 9 and the two swap.
        const int redRow = flipped ? 2 : 37, clearRow = flipped ? 37 : 2;
        EXPECT_TRUE(isColor(img.pixel(20, redRow), Qt::red)) << "flipped=" << flipped;
        EXPECT_EQ(qAlpha(img.pixel(20, clearRow)), 0) << "flipped=" << flipped;
    }
}

TEST(Drawing, ImagesAndTextDrawUprightInBothSpaces)
{
    const Image picture = topRedBottomBlue();
    QImage texts[2];
    for (bool flipped : {false, true}) {
        DrawnView v(Rect(0, 0, 60, 40), flipped, [&](GraphicsContext& c, const View&) {
            picture.draw(c, Rect(0, 0, 20, 20));
            TextAttributes a;
            a.font = Font::systemFont(16, FontWeight::Bold);
            AttributedString("T", a).draw(c, Rect(30, 0, 30, 40));
        });
        const QImage img = v.renderToImage();
        // The picture occupies y 0…20 of the view: the bottom-left in y-up, the top-left flipped.
        const int top = flipped ? 2 : 22, bottom = flipped ? 17 : 37;
        EXPECT_TRUE(isColor(img.pixel(5, top), Qt::red)) << "flipped=" << flipped;
        EXPECT_TRUE(isColor(img.pixel(5, bottom), Qt::blue)) << "flipped=" << flipped;
        // The bool indexes the array: false is slot 0, true slot 1. The copy is exactly the text's
        // rect, so the picture at x 0 to 20 stays out of the later comparison.
        texts[flipped] = img.copy(30, 0, 30, 40);
    }
    // Text starts at the visual top of its rect either way, and reads the same.
    EXPECT_EQ(texts[0], texts[1]);
    // A "T" has more ink in its top rows (the bar) than lower down (the stem).
    auto ink = [&](int row) {
        // Counts the pixels of the row that are more than half opaque; each comparison adds 0 or
        // 1.
        int n = 0;
        for (int x = 0; x < 30; ++x)
            n += qAlpha(texts[0].pixel(x, row)) > 128;
        return n;
    };
    // The first row with more than four inked pixels is taken as the bar, which passes over blank
    // rows above the letter. The value stays -1 if no row qualifies, and the assertion then ends
    // the test.
    int barRow = -1;
    for (int y = 0; y < 40 && barRow < 0; ++y)
        if (ink(y) > 4)
            barRow = y;
    ASSERT_GE(barRow, 0) << "text was drawn";
    EXPECT_GT(ink(barRow + 1), ink(barRow + 8)) << "the bar is above the stem: upright";
}

TEST(Drawing, GradientAtNinetyDegreesRunsFromBottomToTopInYUpSpace)
{
    auto g = Gradient::make(Color::red(), Color::blue());
    ASSERT_TRUE(g);
    DrawnView v(
        Rect(0, 0, 20, 100), false, [&](GraphicsContext& c, const View& self) { g->drawInRect(c, self.bounds(), 90); });
    const QImage img = v.renderToImage();
    // Row 99 is y 0 and row 0 is y 99. Both pixels lie just inside the ends of the ramp and hold a
    // trace of the other colour, hence the wider tolerance.
    EXPECT_TRUE(isColor(img.pixel(10, 99), Qt::red, 20)) << "start colour at the bottom";
    EXPECT_TRUE(isColor(img.pixel(10, 0), Qt::blue, 20)) << "end colour at the top";
    EXPECT_FALSE(Gradient::make({Color::red()})) << "one colour is no gradient";
    // An empty rect draws nothing and does not divide by zero.
    QImage empty(10, 10, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    auto ctx = GraphicsContext::forImage(empty, false);
    g->drawInRect(*ctx, Rect(5, 5, 0, 0), 45);
    ctx.reset();
    EXPECT_EQ(qAlpha(empty.pixel(5, 5)), 0);
}

TEST(Drawing, GradientEndPointsTouchTheFarCorners)
{
    // At 0 degrees the line spans the width, 0 to 100. At 45 degrees the rect is a square, so the
    // line coincides with its diagonal and the end points are the corners themselves.
    const auto [s0, e0] = Gradient::endPoints(Rect(0, 0, 100, 50), 0);
    EXPECT_NEAR(s0.x, 0, 1e-9);
    EXPECT_NEAR(e0.x, 100, 1e-9);
    const auto [s45, e45] = Gradient::endPoints(Rect(0, 0, 100, 100), 45);
    EXPECT_NEAR(s45.x, 0, 1e-9);
    EXPECT_NEAR(s45.y, 0, 1e-9);
    EXPECT_NEAR(e45.x, 100, 1e-9);
    EXPECT_NEAR(e45.y, 100, 1e-9);
}

TEST(Drawing, SourceAtopTintsOnlyWhereThereIsInk)
{
    QImage img(20, 20, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        auto c = GraphicsContext::forImage(img, true);
        c->fillRect(Rect(0, 0, 10, 20), Color::red());
        // Source-atop keeps the alpha already in the image, so the blue fill recolours x 0 to 10
        // and leaves x 15 clear. The mode is set after the red fill, which would leave nothing on
        // an empty image if it were drawn this way too.
        c->setCompositingOperation(CompositingOperation::SourceAtop);
        c->fillRect(Rect(0, 0, 20, 20), Color::blue());
    }
    EXPECT_TRUE(isColor(img.pixel(5, 10), Qt::blue));
    EXPECT_EQ(qAlpha(img.pixel(15, 10)), 0);
}

TEST(Drawing, EvenOddPathLeavesAHole)
{
    QImage img(30, 30, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        auto c = GraphicsContext::forImage(img, false);
        BezierPath p = BezierPath::rect(Rect(0, 0, 30, 30));
        p.appendRect(Rect(10, 10, 10, 10));
        // Under even-odd a point inside both rects counts as outside: (15, 15) lies in two and
        // stays clear, (3, 3) lies in one and is filled.
        p.setWindingRule(WindingRule::EvenOdd);
        c->setFillColor(Color::green());
        p.fill(*c);
    }
    EXPECT_GT(qAlpha(img.pixel(3, 3)), 200);
    EXPECT_EQ(qAlpha(img.pixel(15, 15)), 0);
}

TEST(Drawing, RoundedCornersAndClipping)
{
    QImage img(40, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        auto c = GraphicsContext::forImage(img, false);
        // The clip narrows whatever is drawn until the state is restored, so the save has to come
        // before addClip().
        c->saveGraphicsState();
        // Only the bottom-left corner is rounded (minX, minY in y-up space).
        BezierPath::roundedRect(Rect(0, 0, 40, 40), 15, CornerMinXMinY).addClip(*c);
        c->fillRect(Rect(0, 0, 40, 40), Color::black());
        c->restoreGraphicsState();
    }
    // This pixel is the y-up corner (0, 0). Its centre is about 20.5 from the arc's centre at (15,
    // 15), beyond the radius of 15.
    EXPECT_EQ(qAlpha(img.pixel(0, 39)), 0) << "bottom-left corner cut";
    EXPECT_GT(qAlpha(img.pixel(0, 0)), 200) << "top-left square";
    EXPECT_GT(qAlpha(img.pixel(39, 39)), 200) << "bottom-right square";
    // Radii larger than the rect clamp to a capsule instead of failing.
    EXPECT_FALSE(BezierPath::roundedRect(Rect(0, 0, 40, 10), 1e9, 1e9).isEmpty());
}

TEST(Drawing, ShadowIsBlurredAndOffsetUpwards)
{
    QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        auto c = GraphicsContext::forImage(img, true);
        // The context is flipped, so the square covers rows 20 to 39, and its shadow, moved up by
        // 10, rows 10 to 29 before blurring. Row 14 is well inside the shadow, row 9 just past its
        // edge where only the blur reaches, and row 45 below both. A positive height means up here
        // although y grows downwards.
        c->setShadow(Shadow{Color::black(), Size(0, 10), 4});
        c->fillRect(Rect(20, 20, 20, 20), Color::white());
    }
    // The shape stays white; its shadow shows above it (offset up), softly.
    EXPECT_TRUE(isColor(img.pixel(30, 30), Qt::white));
    EXPECT_GT(qAlpha(img.pixel(30, 14)), 100) << "shadow above the shape";
    EXPECT_EQ(qAlpha(img.pixel(30, 45)), 0) << "nothing below";
    const int edge = qAlpha(img.pixel(30, 9));
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 250) << "blurred edge";
}

TEST(Drawing, NoCurrentContextDrawsNothing)
{
    // A context left current by an earlier test would receive the drawing below. The calls have no
    // result to check; the test passes when these overloads return normally without a context.
    ASSERT_EQ(GraphicsContext::current(), nullptr);
    BezierPath::rect(Rect(0, 0, 10, 10)).fill();
    Image().draw(Rect(0, 0, 10, 10));
    AttributedString("x").draw(Rect(0, 0, 10, 10));
    if (auto g = Gradient::make(Color::red(), Color::blue()))
        g->drawInRect(Rect(0, 0, 10, 10), 0);
}

TEST(Drawing, AlphaValueDimsTheViewAndItsSubviews)
{
    View root(Rect(0, 0, 20, 20));
    auto* child = new DrawnView(
        Rect(0, 0, 20, 20), false, [](GraphicsContext& c, const View& v) { c.fillRect(v.bounds(), Color::black()); });
    root.addSubview(child);
    // The child paints opaque black, and the parent's 0.5 scales it: 255 * 0.5 is about 128.
    root.setAlphaValue(0.5);
    const QImage img = root.renderToImage();
    EXPECT_NEAR(qAlpha(img.pixel(10, 10)), 128, 3);
    // With the child hidden nothing is left to see, so the ink above came from the child and not
    // from the root.
    child->setHidden(true);
    EXPECT_EQ(qAlpha(root.renderToImage().pixel(10, 10)), 0);
}

} // namespace
