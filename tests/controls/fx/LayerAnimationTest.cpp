/*
 * Checks how animations reach a layer when playback starts part-way through, and how repeated
 * copies of one animation follow each other. The fixture holds the shared animation clock at 100
 * and zeroes the corner radius, so the expected numbers follow from begin time, duration and
 * target alone. Tests pass animations from the fixture's helper to an applier or a manager, move
 * the clock by hand, and then read the layer's corner radius and animation keys.
 */
#include <gtest/gtest.h>

#include "controls/fx/InstantAnimationApplier.h"
#include "controls/fx/InstantAnimationApplierWithRepetition.h"
#include "controls/fx/RepeatingAnimationsManager.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/BasicAnimation.h"

namespace {

class LayerAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is shared by the whole process, so TearDown has to switch manual mode off
        // again or it would leak into later tests.
        ui::AnimationClock::shared().setManual(true);
        ui::AnimationClock::shared().setTime(100);
        layer->setCornerRadius(0);
    }
    void TearDown() override { ui::AnimationClock::shared().setManual(false); }

    static std::shared_ptr<ui::BasicAnimation> radius(double begin, double duration, double to)
    {
        auto a = ui::BasicAnimation::make(QStringLiteral("cornerRadius"));
        a->setBeginTime(begin);
        a->setDuration(duration);
        a->setToValue(to);
        return a;
    }

    ui::Layer::Ptr layer = ui::Layer::create();
};

} // namespace

TEST_F(LayerAnimationTest, AnimationHalfWayStartsAtTheInterpolatedValue)
{
    auto applier = InstantAnimationApplier::create(layer);
    applier->addAnimation(QStringLiteral("r"), radius(0, 2, 10));
    // One second into a two-second run from 0 to 10 gives 10 * 1/2 = 5. The begin time is moved
    // back by the offset, 0 - 1 = -1, so the rest of the run continues from that point.
    applier->applyAtOffset(1, 0);
    EXPECT_DOUBLE_EQ(layer->cornerRadius(), 5);
    auto added = layer->animationForKey(QStringLiteral("r"));
    ASSERT_NE(added, nullptr);
    EXPECT_DOUBLE_EQ(added->beginTime(), -1);
    // The stored animation keeps the moved begin time.
    EXPECT_DOUBLE_EQ(applier->animations().at(QStringLiteral("r"))->beginTime(), -1);
}

TEST_F(LayerAnimationTest, FinishedAnimationsOnlySetTheirFinalValue)
{
    auto applier = InstantAnimationApplier::create(layer);
    applier->addAnimation(QStringLiteral("early"), radius(0, 1, 4));
    applier->addAnimation(QStringLiteral("late"), radius(0, 2, 8));
    // Offset 3 lies past both ends, at 1 and 2, so neither animation is attached and only the
    // target values are left to apply.
    applier->applyAtOffset(3, 0);
    EXPECT_EQ(layer->animationForKey(QStringLiteral("early")), nullptr);
    EXPECT_EQ(layer->animationForKey(QStringLiteral("late")), nullptr);
    // The later-ending one sets the final model value.
    EXPECT_DOUBLE_EQ(layer->cornerRadius(), 8);
}

TEST_F(LayerAnimationTest, RepetitionsChainAndKeepTwoCopies)
{
    auto manager = RepeatingAnimationsManager::create(layer, 1.0);
    std::vector<std::pair<int, int>> finished;
    manager->setOnFinishedAnimation([&](int index, int count) { finished.emplace_back(index, count); });
    auto base = radius(100, 0.5, 3);
    // A finished copy stays attached with this off, which lets the test see "0-0" after its end at
    // 100.5.
    base->setRemovedOnCompletion(false);
    manager->addBaseAnimation(base);
    manager->start();
    EXPECT_EQ(layer->animationKeys(), QStringList{QStringLiteral("0-0")});

    // The first copy ran from 100 to 100.5. Its end is reported once, and the next copy is already
    // attached beside it.
    ui::AnimationClock::shared().setTime(100.6);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(layer->animationKeys().contains(QStringLiteral("0-0")));
    EXPECT_TRUE(layer->animationKeys().contains(QStringLiteral("0-1")));

    // By now the second copy has ended too. Attaching "0-2" drops "0-0", so old copies don't pile
    // up on the layer.
    ui::AnimationClock::shared().setTime(101.6);
    EXPECT_EQ(finished.size(), 2u);
    EXPECT_FALSE(layer->animationKeys().contains(QStringLiteral("0-0")));
    EXPECT_TRUE(layer->animationKeys().contains(QStringLiteral("0-2")));
    // The pair holds the animation's index and the repetition number, the same two numbers that
    // form the key "0-1".
    EXPECT_EQ(finished.back(), std::make_pair(0, 1));
}

TEST_F(LayerAnimationTest, CopyStoppedEarlyEndsTheChain)
{
    auto manager = RepeatingAnimationsManager::create(layer, 1.0);
    int finished = 0;
    manager->setOnFinishedAnimation([&](int, int) { ++finished; });
    auto base = radius(100, 0.5, 3);
    base->setRemovedOnCompletion(false);
    manager->addBaseAnimation(base);
    manager->start();
    // The chain goes on only from a copy that runs to its end. This one is removed before 100.5,
    // so moving to 102 neither calls the handler nor attaches a successor.
    layer->removeAnimation(QStringLiteral("0-0"));
    ui::AnimationClock::shared().setTime(102);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(layer->animationKeys().isEmpty());
}

TEST_F(LayerAnimationTest, RepeatingApplierMovesItsBasesBack)
{
    auto applier = InstantAnimationApplierWithRepetition::create(layer, 2.0);
    auto base = radius(100, 0.5, 3);
    applier->addRepeatingAnimation(base);
    // The begin time becomes 100 - 0.25 = 99.75. The offset is shorter than the 0.5 duration, so
    // the copy is still running and gets attached.
    applier->applyAtOffset(0.25, 100);
    auto copy = layer->animationForKey(QStringLiteral("0-0"));
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->beginTime(), 99.75);
}
