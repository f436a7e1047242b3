/*
 * Checks the layer model without rendering a pixel: geometry, autoresizing, tree edits, key-path
 * access, time conversion and the condition for implicit animations. The tests build small layer
 * trees, change them through the setters and compare what the getters report. Where time matters,
 * a ManualClock is created first and lives to the end of the test, so the results depend on the
 * value it holds and not on the real time.
 */
#include <gtest/gtest.h>

#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/Layer.h"
#include "tests/platform/ui/LayerTestSupport.h"

using ui::Layer;
using ui::Point;
using ui::Rect;
using ui::Size;

TEST(LayerModel, FrameFollowsPositionAnchorAndBounds)
{
    auto l = Layer::create();
    l->setFrame(Rect(10, 20, 40, 30));
    EXPECT_EQ(l->bounds(), Rect(0, 0, 40, 30));
    // The position is where the anchor sits in the superlayer. With the anchor in the middle, that
    // is 10 + 40 / 2 = 30 and 20 + 30 / 2 = 35.
    EXPECT_EQ(l->position(), Point(30, 35));
    l->setAnchorPoint(Point(0, 0));
    // Changing the anchor keeps position and bounds, so the frame has to move: its origin now lies
    // at the position itself.
    EXPECT_EQ(l->frame(), Rect(30, 35, 40, 30));
    // A quarter turn about the anchor swaps the extents of the frame.
    l->setAnchorPoint(Point(0.5, 0.5));
    l->setTransform(ui::LayerTransform::makeRotation(M_PI / 2));
    Rect f = l->frame();
    // The extents pass through the sine and cosine of an inexact π / 2, hence a tolerance instead
    // of equality.
    EXPECT_NEAR(f.size.width, 30, 1e-9);
    EXPECT_NEAR(f.size.height, 40, 1e-9);
}

TEST(LayerModel, SublayersAutoresizeWithTheirSuperlayer)
{
    auto parent = Layer::create();
    parent->setFrame(Rect(0, 0, 100, 50));
    struct Case {
        unsigned mask;
        Rect expected;
    } cases[] = {
        {Layer::WidthSizable | Layer::HeightSizable, Rect(10, 10, 100, 50)},
        {Layer::MinXMargin, Rect(50, 10, 20, 20)},
        {Layer::MinXMargin | Layer::MaxXMargin | Layer::MaxYMargin, Rect(30, 10, 20, 20)},
        {Layer::NotSizable, Rect(10, 10, 20, 20)},
    };
    std::vector<Layer::Ptr> children;
    for (const Case& c : cases) {
        auto child = Layer::create();
        child->setFrame(
            c.mask == (Layer::WidthSizable | Layer::HeightSizable) ? Rect(10, 10, 60, 20) : Rect(10, 10, 20, 20));
        child->setAutoresizingMask(c.mask);
        parent->addSublayer(child);
        children.push_back(child);
    }
    // The parent grows by 40 × 30. Sizable axes take the growth (60 + 40 = 100, 20 + 30 = 50), and
    // a lone flexible left margin moves the child from 10 to 50. Two flexible margins halve the
    // growth whatever their own sizes: 10 + 20 = 30.
    parent->setBounds(Rect(0, 0, 140, 80));
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->frame(), cases[i].expected) << i;
}

TEST(LayerModel, TreeOperationsMoveLayersBetweenParents)
{
    auto a = Layer::create(), b = Layer::create(), c = Layer::create(), d = Layer::create();
    a->addSublayer(c);
    b->addSublayer(c); // moves
    EXPECT_TRUE(a->sublayers().empty());
    EXPECT_EQ(c->superlayer(), b.get());
    b->insertSublayerBelow(d, c.get());
    ASSERT_EQ(b->sublayers().size(), 2u);
    // Sublayers are listed from back to front, so inserting d below c puts it at index 0.
    EXPECT_EQ(b->sublayers()[0], d);
    c->removeFromSuperlayer();
    EXPECT_EQ(c->superlayer(), nullptr);
    EXPECT_EQ(b->sublayers().size(), 1u);
    EXPECT_EQ(d->rootLayer(), b.get());
}

TEST(LayerModel, KeyPathsReadAndWriteTheModel)
{
    auto l = Layer::create();
    l->setValue("opacity", 0.25);
    l->setValue("position.x", 12);
    l->setValue("transform.rotation.z", 1.5);
    l->setValue("bounds.size", QSizeF(30, 40));
    EXPECT_DOUBLE_EQ(l->opacity(), 0.25);
    EXPECT_DOUBLE_EQ(l->position().x, 12);
    EXPECT_DOUBLE_EQ(l->transform().rotation, 1.5);
    EXPECT_EQ(l->bounds().size, Size(30, 40));
    EXPECT_DOUBLE_EQ(l->value("transform.rotation.z").toDouble(), 1.5);
    // Unknown keys and values of the wrong kind change nothing.
    l->setValue("noSuchKey", 3);
    l->setValue("opacity", QString("x"));
    EXPECT_DOUBLE_EQ(l->opacity(), 0.25);
    EXPECT_FALSE(l->value("noSuchKey").isValid());
}

TEST(LayerModel, TimeConversionThroughSpeedAndOffsets)
{
    layertest::ManualClock clock(50);
    auto root = Layer::create(), child = Layer::create();
    root->addSublayer(child);
    root->setSpeed(2);
    root->setBeginTime(10);
    child->setTimeOffset(5);
    // root: (50 − 10) × 2 = 80; child: 80 + 5 = 85.
    EXPECT_DOUBLE_EQ(root->currentTime(), 80);
    EXPECT_DOUBLE_EQ(child->currentTime(), 85);
    // The time passed in belongs to the layer given as argument, and the result to the receiver:
    // 85 in the child is 85 − 5 = 80 in the root.
    EXPECT_DOUBLE_EQ(root->convertTime(85, child.get()), 80);
    EXPECT_DOUBLE_EQ(child->convertTime(80, root.get()), 85);
    // A null layer stands for the clock's own time: (50 − 10) × 2 + 5 = 85.
    EXPECT_DOUBLE_EQ(child->convertTime(50, nullptr), 85);
}

TEST(LayerModel, ImplicitAnimationsOnlyForDrawnStandaloneLayers)
{
    layertest::ManualClock clock;
    auto l = Layer::create();
    l->setOpacity(0.5);
    EXPECT_FALSE(l->animationForKey("opacity")) << "never drawn";
    l->markDrawn();
    l->setOpacity(1);
    EXPECT_TRUE(l->animationForKey("opacity"));
    l->removeAllAnimations();

    auto backing = Layer::create();
    backing->markDrawn();
    // The layer is already marked as drawn, so this flag alone is what keeps the animation away.
    backing->setImplicitAnimationsAllowed(false);
    backing->setOpacity(0.5);
    EXPECT_FALSE(backing->animationForKey("opacity")) << "view-backed";
}
