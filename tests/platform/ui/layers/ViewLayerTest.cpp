#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QPainter>

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/Transaction.h"
#include "platform/ui/layers/ViewAnimator.h"
#include "platform/ui/views/View.h"
#include "tests/platform/ui/LayerTestSupport.h"

using layertest::isNear;
using layertest::isTransparent;
using layertest::pixel;
using ui::Color;
using ui::Layer;
using ui::Rect;
using ui::View;

namespace {

// Draws a red 10 × 10 square at its bounds' origin (the bottom-left corner: y up).
class SquareView : public View {
public:
    using View::View;
    void drawRect(const Rect&) override
    {
        ui::GraphicsContext* ctx = ui::GraphicsContext::current();
        ASSERT_NE(ctx, nullptr);
        ctx->painter().fillRect(QRectF(0, 0, 10, 10), Qt::red);
    }
};

} // namespace

TEST(ViewLayer, BackingLayerDrawsUnderTheViewsOwnDrawingAndFollowsItsSize)
{
    SquareView view(Rect(0, 0, 60, 40));
    view.setWantsLayer(true);
    ASSERT_NE(view.layer(), nullptr);
    EXPECT_EQ(view.layer()->frame(), Rect(0, 0, 60, 40));
    view.layer()->setBackgroundColor(Color::blue());
    view.layer()->setCornerRadius(8);
    auto band = Layer::create();
    band->setFrame(Rect(0, 30, 60, 10)); // along the top edge in the layer's y-up space
    band->setBackgroundColor(Color::green());
    band->setAutoresizingMask(Layer::WidthSizable | Layer::MinYMargin);
    view.layer()->addSublayer(band);

    QImage img = view.renderToImage(1.0);
    EXPECT_TRUE(isTransparent(pixel(img, 59, 39))) << "rounded corner";
    EXPECT_TRUE(isNear(pixel(img, 30, 20), QColor(0, 0, 255)));
    EXPECT_TRUE(isNear(pixel(img, 5, 35), QColor(255, 0, 0))) << "own drawing above the background";
    EXPECT_TRUE(isNear(pixel(img, 30, 5), QColor(0, 255, 0))) << "sublayer above the drawing";

    // The band is a layer of our own, which animates its autoresizing unless actions are off.
    ui::Transaction::withoutActions([&] { view.setFrame(Rect(0, 0, 100, 50)); });
    EXPECT_EQ(view.layer()->bounds().size, ui::Size(100, 50));
    EXPECT_EQ(band->frame(), Rect(0, 40, 100, 10));
    img = view.renderToImage(1.0);
    EXPECT_TRUE(isNear(pixel(img, 90, 5), QColor(0, 255, 0)));
}

TEST(ViewLayer, BackingLayerSitsInTheSuperviewsCoordinates)
{
    View parent(Rect(0, 0, 100, 100));
    auto* arrow = new SquareView(Rect(20, 30, 20, 20));
    parent.addSubview(arrow);
    arrow->setWantsLayer(true);
    Layer* layer = arrow->layer();
    EXPECT_EQ(layer->frame(), Rect(20, 30, 20, 20));
    arrow->setFrameOrigin(ui::Point(40, 30));
    EXPECT_EQ(layer->frame(), Rect(40, 30, 20, 20));

    // Turning about the centre of the view's frame: a quarter turn clockwise on screen moves the
    // square drawn at the bottom-left corner to the top-left.
    layer->setAnchorPoint(ui::Point(0.5, 0.5));
    layer->setPosition(ui::Point(50, 40));
    QImage before = arrow->renderToImage(1.0);
    EXPECT_TRUE(isNear(pixel(before, 3, 16), QColor(255, 0, 0)));
    layer->setTransform(ui::LayerTransform::makeRotation(-M_PI / 2));
    QImage after = arrow->renderToImage(1.0);
    EXPECT_TRUE(isNear(pixel(after, 3, 3), QColor(255, 0, 0)));
    EXPECT_TRUE(isTransparent(pixel(after, 3, 16)));
}

// A move of a few points is drawn in half-point steps, not at every tick of the clock, and
// ends exactly where it was sent.
TEST(ViewLayer, AShortMoveIsDrawnInHalfPointStepsAndLands)
{
    struct CountingView : View {
        using View::View;
        int frames = 0;
        void setFrame(const Rect& frame) override
        {
            ++frames;
            View::setFrame(frame);
        }
    };
    layertest::ManualClock clock(0);
    CountingView view(Rect(0, 0, 100, 20));
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& ctx) {
        ctx.setDuration(0.5);
        ctx.setTimingFunction(ui::TimingFunction::linear());
        view.animator().setFrame(Rect(0, 0, 103, 20));
    });
    for (int tick = 1; tick <= 32; ++tick)
        clock.set(tick / 60.0);
    EXPECT_EQ(view.frame(), Rect(0, 0, 103, 20));
    EXPECT_LE(view.frames, 7); // 30 ticks
    EXPECT_GE(view.frames, 4);
}

// Between its half-point steps the move lets the clock sleep: it wakes for the steps and the
// landing, not 60 times a second.
TEST(ViewLayer, AShortMoveWakesTheClockOnlyForItsSteps)
{
    View view(Rect(0, 0, 100, 20));
    int ticks = 0;
    QObject counter;
    QObject::connect(&ui::AnimationClock::shared(), &ui::AnimationClock::ticked, &counter, [&] { ++ticks; });
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& ctx) {
        ctx.setDuration(0.5);
        ctx.setTimingFunction(ui::TimingFunction::linear());
        view.animator().setFrame(Rect(0, 0, 103, 20));
    });
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 700)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(view.frame(), Rect(0, 0, 103, 20));
    EXPECT_LE(ticks, 14) << "about 30 at 60 a second";
    EXPECT_GE(ticks, 4);
}

TEST(ViewLayer, AnimatorMovesAlphaAndFrameWithTheGroupsTiming)
{
    layertest::ManualClock clock(0);
    View view(Rect(0, 0, 100, 20));
    int completions = 0;
    ui::AnimationContext::runAnimationGroup(
        [&](ui::AnimationContext& ctx) {
            ctx.setDuration(0.4);
            ctx.setTimingFunction(ui::TimingFunction::linear());
            view.animator().setAlphaValue(0);
            view.animator().setFrame(Rect(50, 0, 200, 20));
        },
        [&] { ++completions; });
    EXPECT_DOUBLE_EQ(view.alphaValue(), 1.0);
    clock.set(0.1);
    EXPECT_NEAR(view.alphaValue(), 0.75, 1e-9);
    EXPECT_NEAR(view.frame().origin.x, 12.5, 1e-9);
    EXPECT_NEAR(view.frame().size.width, 125, 1e-9);
    // A new move of the same property takes over from where the old one got to.
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& ctx) {
        ctx.setDuration(0.2);
        ctx.setTimingFunction(ui::TimingFunction::linear());
        view.animator().setAlphaValue(1);
    });
    clock.set(0.2);
    EXPECT_NEAR(view.alphaValue(), 0.875, 1e-9);
    EXPECT_EQ(completions, 0);
    clock.set(0.45);
    EXPECT_DOUBLE_EQ(view.alphaValue(), 1.0);
    EXPECT_EQ(view.frame(), Rect(50, 0, 200, 20));
    EXPECT_EQ(completions, 1);

    // Without duration the change is immediate.
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& ctx) {
        ctx.setDuration(0);
        view.animator().setAlphaValue(0.3);
    });
    EXPECT_DOUBLE_EQ(view.alphaValue(), 0.3);
}
