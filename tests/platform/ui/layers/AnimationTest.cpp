/*
 * Drives layer animations with a clock set by hand and checks presented values, delegate calls and
 * lifetimes at chosen instants. A test adds an animation to a layer, moves the clock and reads
 * presentationValue(), while the layer's own property keeps its model value. Moving the clock also
 * retires finished animations and runs their callbacks. Tables that add an animation per case put
 * the clock back first, so that each one begins at a known time. The last test runs on the shared
 * real clock and waits in the Qt event loop.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

#include "platform/ui/layers/AnimationGroup.h"
#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/KeyframeAnimation.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/Transaction.h"
#include "tests/platform/ui/LayerTestSupport.h"

using layertest::ManualClock;
using ui::Animation;
using ui::BasicAnimation;
using ui::Layer;
using ui::TimingFunction;

namespace {

// Leaves the timing function at its default, which the tests below take to be linear, and the
// begin time unset, so the animation starts when it is added.
BasicAnimation opacityAnimation(double from, double to, double duration)
{
    BasicAnimation a("opacity");
    a.setFromValue(from);
    a.setToValue(to);
    a.setDuration(duration);
    return a;
}

// Reads the value shown at the clock's current time, which can differ from the model value that
// opacity() returns.
double opacityNow(const Layer& l)
{
    return l.presentationValue("opacity").toDouble();
}

} // namespace

TEST(Animation, ValuesAlongLinearAndEasedCurves)
{
    ManualClock clock(100);
    struct Case {
        TimingFunction timing;
        double at;
        double expected;
    } cases[] = {
        {TimingFunction::linear(), 0.5, 0.5},
        {TimingFunction::linear(), 0.25, 0.25},
        {TimingFunction::easeInEaseOut(), 0.5, 0.5},
        {TimingFunction::easeInEaseOut(), 0.25, 0.1291},
        {TimingFunction::easeIn(), 0.5, 0.3154},
        {TimingFunction::easeOut(), 0.5, 0.6846},
    };
    for (const Case& c : cases) {
        auto l = Layer::create();
        clock.set(100);
        BasicAnimation a = opacityAnimation(0, 1, 2);
        a.setTimingFunction(c.timing);
        l->addAnimation(a, "fade");
        // Here `at` is a fraction of the 2 s duration: 0.25 puts the clock at 100.5. As the
        // opacity runs from 0 to 1, the presented value equals the eased fraction.
        clock.set(100 + 2 * c.at);
        EXPECT_NEAR(opacityNow(*l), c.expected, 0.002) << c.at;
        EXPECT_DOUBLE_EQ(l->opacity(), 1.0) << "the model stays";
    }
    // A control point above 1 overshoots.
    TimingFunction spring(0.34, 1.56, 0.64, 1.0);
    // Samples the curve at 101 points, both ends included. Were the values clamped to 1, the peak
    // could not pass 1.05; at the end the curve must still land on exactly 1.
    double peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, spring.valueAt(i / 100.0));
    EXPECT_GT(peak, 1.05);
    EXPECT_DOUBLE_EQ(spring.valueAt(1.0), 1.0);
}

TEST(Animation, SpanFromByAndToCombinations)
{
    ManualClock clock(10);
    auto l = Layer::create();
    l->setValue("position.x", 100);
    struct Case {
        // An empty QVariant leaves that value unset. From 0 by 10 ends at 10; to 10 by 4 starts at
        // 6, so the middle is 8. With a single value the model's 100 supplies the other end: to
        // 200 gives 150, by -20 runs from 100 to 80 and gives 90, and from 50 gives 75.
        QVariant from, to, by;
        double expectedMid;
    } cases[] = {
        {0.0, 10.0, {}, 5}, {0.0, {}, 10.0, 5}, {{}, 10.0, 4.0, 8}, {{}, 200.0, {}, 150}, // from the model value
        {{}, {}, -20.0, 90}, {50.0, {}, {}, 75}, // to the model value
    };
    for (const Case& c : cases) {
        clock.set(10);
        BasicAnimation a("position.x");
        a.setFromValue(c.from);
        a.setToValue(c.to);
        a.setByValue(c.by);
        a.setDuration(1);
        l->addAnimation(a, "x");
        clock.set(10.5);
        EXPECT_NEAR(l->presentationValue("position.x").toDouble(), c.expectedMid, 1e-9);
        // The layer is shared by the cases, so each animation is taken off before the next one
        // starts.
        l->removeAnimation("x");
    }
}

TEST(Animation, FillModeAndRemovalOnCompletion)
{
    ManualClock clock(100);
    // At 102 the 1 s animation is over. If it is removed, the model value 1.0 shows whatever the
    // fill mode; if it is kept, only the forwards fill holds the end value 0.2.
    struct Case {
        bool removed;
        Animation::FillMode fill;
        bool keptAfterEnd;
        double valueAfterEnd;
    } cases[] = {
        {true, Animation::FillMode::Removed, false, 1.0},
        {true, Animation::FillMode::Forwards, false, 1.0},
        {false, Animation::FillMode::Forwards, true, 0.2},
        {false, Animation::FillMode::Removed, true, 1.0},
    };
    for (const Case& c : cases) {
        clock.set(100);
        auto l = Layer::create();
        BasicAnimation a = opacityAnimation(0.8, 0.2, 1);
        a.setRemovedOnCompletion(c.removed);
        a.setFillMode(c.fill);
        l->addAnimation(a, "fade");
        clock.set(102);
        EXPECT_EQ(bool(l->animationForKey("fade")), c.keptAfterEnd);
        EXPECT_NEAR(opacityNow(*l), c.valueAfterEnd, 1e-9);
    }
    // Backwards fill shows the start value before a delayed begin.
    auto l = Layer::create();
    clock.set(100);
    BasicAnimation a = opacityAnimation(0.3, 0.9, 1);
    // The clock stands at 100, so the animation waits five seconds. Without a backwards fill the
    // model value shows in the meantime.
    a.setBeginTime(105);
    l->addAnimation(a, "later");
    EXPECT_NEAR(opacityNow(*l), 1.0, 1e-9);
    l->removeAnimation("later");
    // The layer works on its own copy, so changing `a` does not reach the animation added before;
    // it has to be added again.
    a.setFillMode(Animation::FillMode::Backwards);
    l->addAnimation(a, "later");
    EXPECT_NEAR(opacityNow(*l), 0.3, 1e-9);
}

TEST(Animation, DelegateHearsStartOnceAndStopWithFinishedFlag)
{
    ManualClock clock(100);
    enum class End { RunOut, Removed, Replaced, AllRemoved };
    struct Case {
        End end;
        bool finished;
    } cases[] = {{End::RunOut, true}, {End::Removed, false}, {End::Replaced, false}, {End::AllRemoved, false}};
    for (const Case& c : cases) {
        clock.set(100);
        int starts = 0, stops = 0;
        // Starts as the opposite of the expected flag, so a stop callback that never runs cannot
        // pass the check.
        bool finished = !c.finished;
        std::shared_ptr<Animation> stoppedObject;
        auto l = Layer::create();
        BasicAnimation a = opacityAnimation(0, 1, 1);
        a.setDelegate(ui::AnimationDelegate::make([&](Animation&) { ++starts; },
            [&](Animation& anim, bool f) {
                ++stops;
                finished = f;
                stoppedObject = l->animationForKey("k");
                EXPECT_NE(&anim, &a) << "the layer's copy is passed";
            }));
        l->addAnimation(a, "k");
        auto installed = l->animationForKey("k");
        clock.set(100.5);
        EXPECT_EQ(starts, 1);
        switch (c.end) {
        case End::RunOut:
            clock.set(101.5);
            break;
        case End::Removed:
            l->removeAnimation("k");
            break;
        case End::Replaced:
            // Adding under the same key ends the first animation unfinished. The replacement has
            // no delegate, so its own end does not count as a second stop.
            l->addAnimation(opacityAnimation(1, 0, 1), "k");
            break;
        case End::AllRemoved:
            l->removeAllAnimations();
            break;
        }
        // Goes past the end of every animation in play, which would bring out a repeated start or
        // stop call.
        clock.set(103);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(finished, c.finished);
    }
}

TEST(Animation, TimeOffsetStartsPartWayThrough)
{
    ManualClock clock(100);
    auto l = Layer::create();
    l->setValue("position.x", 0);
    BasicAnimation a("position.x");
    a.setFromValue(0);
    a.setToValue(10);
    a.setDuration(2);
    // Joining one second in: by an offset on the animation, or by a begin time in the past.
    a.setTimeOffset(1);
    l->addAnimation(a, "byOffset");
    EXPECT_NEAR(l->presentationValue("position.x").toDouble(), 5, 1e-9);
    l->removeAllAnimations();
    // The offset is cleared first; together with the earlier begin time it would put the animation
    // two seconds in instead of one.
    a.setTimeOffset(0);
    // Begin times are in the layer's own time, so the clock's time is converted first. One second
    // back means one of two seconds has passed, and the value is 5 at once.
    a.setBeginTime(l->convertTime(clock.now(), nullptr) - 1);
    l->addAnimation(a, "byBegin");
    EXPECT_NEAR(l->presentationValue("position.x").toDouble(), 5, 1e-9);
    // 1.5 of 2 seconds have passed, hence 7.5. The animation ends at 101, so just after that it is
    // gone.
    clock.set(100.5);
    EXPECT_NEAR(l->presentationValue("position.x").toDouble(), 7.5, 1e-9);
    clock.set(101.01);
    EXPECT_FALSE(l->animationForKey("byBegin"));
}

TEST(Animation, PauseAndResumeKeepsThePhase)
{
    ManualClock clock(100);
    auto l = Layer::create();
    BasicAnimation a("position.x");
    a.setFromValue(0);
    a.setToValue(10);
    a.setDuration(10);
    bool finished = false;
    a.setDelegate(ui::AnimationDelegate::make(nullptr, [&](Animation&, bool f) { finished = f; }));
    l->addAnimation(a, "move");
    clock.set(103);
    EXPECT_NEAR(l->presentationValue("position.x").toDouble(), 3, 1e-9);

    // Pause: the layer's clock stops at its current time.
    double paused = l->convertTime(clock.now(), nullptr);
    // With speed 0 the layer's time stops following the clock and rests at the time offset. That
    // is why the current time is read before the speed changes: it is the value the offset has to
    // hold for the animation to stay at 3.
    l->setSpeed(0);
    l->setTimeOffset(paused);
    clock.set(200);
    EXPECT_NEAR(l->presentationValue("position.x").toDouble(), 3, 1e-9);
    EXPECT_TRUE(l->animationForKey("move")) << "a stopped clock never finishes";
    // The animation is still installed, but it does not count as live while its layer's time
    // stands still.
    EXPECT_FALSE(l->hasLiveAnimations());

    // Resume in phase.
    double pausedTime = l->timeOffset();
    // The paused time has to be read before this point, because the offset that holds it is
    // cleared next.
    l->setSpeed(1);
    l->setTimeOffset(0);
    // Clearing the begin time first makes the conversion below give the unshifted time, 200. The
    // new begin time is then 200 - 103 = 97, so the layer's time is 103 again and the value
    // carries on from 3.
    l->setBeginTime(0);
    l->setBeginTime(l->convertTime(clock.now(), nullptr) - pausedTime);
    EXPECT_NEAR(l->presentationValue("position.x").toDouble(), 3, 1e-9);
    clock.set(202);
    EXPECT_NEAR(l->presentationValue("position.x").toDouble(), 5, 1e-9);
    EXPECT_FALSE(finished);
    // Ten seconds of animation less the three already run leave seven from the resume at 200, so
    // it ends at 207.
    clock.set(207.5);
    EXPECT_TRUE(finished);
}

TEST(Animation, RepeatAndAutoreverse)
{
    ManualClock clock(0);
    // With autoreverse one cycle takes 2 s: 1.25 is a quarter of the way back, giving 0.75, and
    // 3.5 is halfway back in the second cycle. A repeat count of 1.5 without reversing ends at 1.5
    // s, so at 1.6 the animation is gone and the model's 1.0 shows.
    struct Case {
        double repeat;
        bool autoreverses;
        double at;
        double expected;
        bool present;
    } cases[] = {
        {2, false, 1.25, 0.25, true},
        {2, true, 1.25, 0.75, true}, // on the way back
        {2, true, 3.5, 0.5, true}, // second cycle, back again
        {1.5, false, 1.4, 0.4, true},
        {1.5, false, 1.6, 1.0, false}, // over
        {Animation::infinity, false, 1000.5, 0.5, true},
    };
    for (const Case& c : cases) {
        clock.set(0);
        auto l = Layer::create();
        BasicAnimation a = opacityAnimation(0, 1, 1);
        a.setRepeatCount(c.repeat);
        a.setAutoreverses(c.autoreverses);
        l->addAnimation(a, "r");
        clock.set(c.at);
        EXPECT_NEAR(opacityNow(*l), c.expected, 1e-9) << c.repeat << " " << c.at;
        EXPECT_EQ(bool(l->animationForKey("r")), c.present) << c.repeat << " " << c.at;
    }
}

TEST(Animation, GroupRunsChildrenOnItsOwnTimeLine)
{
    ManualClock clock(10);
    auto l = Layer::create();
    auto child = std::make_shared<BasicAnimation>(opacityAnimation(0, 1, 1));
    // Counts from the start of the group, so this child begins at 11 on the clock.
    child->setBeginTime(1);
    auto move = std::make_shared<BasicAnimation>("position.x");
    move->setFromValue(0);
    move->setToValue(100);
    move->setDuration(4); // cut off by the group's 2 s
    ui::AnimationGroup g;
    g.setAnimations({child, move});
    g.setDuration(2);
    l->addAnimation(g, "group");
    // Half a second in, the move has done 0.5 / 4 of its way, 12.5. The group cuts the longer
    // child short and does not squeeze it into 2 s, which would give 25 here.
    clock.set(10.5);
    EXPECT_NEAR(opacityNow(*l), 1.0, 1e-9) << "child not begun";
    EXPECT_NEAR(l->presentationValue("position.x").toDouble(), 12.5, 1e-9);
    // 1.5 s into the group is 0.5 s into the delayed child.
    clock.set(11.5);
    EXPECT_NEAR(opacityNow(*l), 0.5, 1e-9);
    clock.set(12.1);
    EXPECT_FALSE(l->animationForKey("group"));
}

TEST(Animation, TransactionCompletionRunsAfterTheLastAnimation)
{
    ManualClock clock(100);
    auto l = Layer::create();
    int completions = 0;
    ui::Transaction::begin();
    // The block waits for both animations added before the commit. They end at 101 and 102, so
    // 101.5 is too early, 102.5 runs it, and later ticks do not run it again.
    ui::Transaction::setCompletionBlock([&] { ++completions; });
    l->addAnimation(opacityAnimation(0, 1, 1), "short");
    l->addAnimation(opacityAnimation(0, 1, 2), "long");
    ui::Transaction::commit();
    clock.set(101.5);
    EXPECT_EQ(completions, 0);
    clock.set(102.5);
    EXPECT_EQ(completions, 1);
    clock.set(104);
    EXPECT_EQ(completions, 1);

    // Removing the animations counts as their end; with none at all it runs from the loop.
    ui::Transaction::begin();
    ui::Transaction::setCompletionBlock([&] { ++completions; });
    l->addAnimation(opacityAnimation(0, 1, 5), "a");
    ui::Transaction::commit();
    l->removeAnimation("a");
    // The block has already run when removeAnimation() returns, without the clock moving.
    EXPECT_EQ(completions, 2);
    ui::Transaction::begin();
    ui::Transaction::setCompletionBlock([&] { ++completions; });
    ui::Transaction::commit();
    // Right after commit() the block has not run yet, so callers can't count on its effects there.
    // qWaitFor() processes events until it has, for at most a second.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return completions == 3; }, 1000));
}

TEST(Animation, TransactionSettingsShapeImplicitAnimations)
{
    ManualClock clock(100);
    struct Case {
        bool disable;
        double expectedMid;
    } cases[] = {{false, 0.5}, {true, 0.0}};
    for (const Case& c : cases) {
        clock.set(100);
        auto l = Layer::create();
        l->markDrawn();
        ui::Transaction::begin();
        // The settings are made in the open transaction before the property changes. With actions
        // enabled, the change from 1 to 0 takes a linear second and shows 0.5 halfway; with them
        // disabled it shows 0 at once. The model is 0 either way.
        ui::Transaction::setDisableActions(c.disable);
        ui::Transaction::setAnimationDuration(1);
        ui::Transaction::setAnimationTimingFunction(TimingFunction::linear());
        l->setOpacity(0);
        ui::Transaction::commit();
        clock.set(100.5);
        EXPECT_NEAR(opacityNow(*l), c.expectedMid, 1e-9) << c.disable;
        EXPECT_DOUBLE_EQ(l->opacity(), 0);
    }
}

TEST(Animation, KeyframesEvenlySpacedOrTimedAndEndless)
{
    ManualClock clock(0);
    auto l = Layer::create();
    ui::KeyframeAnimation hop("transform.translation.y");
    // Without key times the five values are spread evenly, 1.2 / 4 = 0.3 s apart: 0.15 is halfway
    // from 0 to 10, and 0.75 halfway from 0 to 4. The last case lies seven full cycles later,
    // again 0.3 s into one.
    hop.setValues({0.0, 10.0, 0.0, 4.0, 0.0});
    hop.setDuration(1.2);
    hop.setRepeatCount(Animation::infinity);
    l->addAnimation(hop, "hop");
    struct Case {
        double at;
        double expected;
    } cases[] = {{0.15, 5}, {0.3, 10}, {0.45, 5}, {0.75, 2}, {1.2 * 7 + 0.3, 10}};
    for (const Case& c : cases) {
        clock.set(c.at);
        EXPECT_NEAR(l->presentationValue("transform.translation.y").toDouble(), c.expected, 1e-9) << c.at;
    }
    EXPECT_TRUE(l->animationForKey("hop")) << "endless";

    ui::KeyframeAnimation timed("opacity");
    timed.setValues({0.0, 1.0, 0.5});
    // The segments run from 0 to 0.8 and from 0.8 to 1. Fraction 0.4 is half of the first, giving
    // 0.5; 0.9 is halfway from 1 to 0.5, giving 0.75.
    timed.setKeyTimes({0.0, 0.8, 1.0});
    EXPECT_NEAR(timed.valueAtFraction(0.4).toDouble(), 0.5, 1e-9);
    EXPECT_NEAR(timed.valueAtFraction(0.9).toDouble(), 0.75, 1e-9);
    // Discrete mode holds each value until the next key time: 0.79 still gives the first value,
    // 0.85 already the second.
    timed.setCalculationMode(ui::KeyframeAnimation::CalculationMode::Discrete);
    EXPECT_NEAR(timed.valueAtFraction(0.79).toDouble(), 0.0, 1e-9);
    EXPECT_NEAR(timed.valueAtFraction(0.85).toDouble(), 1.0, 1e-9);
}

TEST(Animation, DelegateMayReleaseTheLayer)
{
    ManualClock clock(0);
    auto l = Layer::create();
    std::weak_ptr<Layer> weak = l;
    // Becomes the sole strong reference once `l` is reset, so the stop callback destroys the layer
    // while its animations are being finished.
    std::shared_ptr<Layer> owner = l;
    l.reset();
    BasicAnimation a = opacityAnimation(0, 1, 1);
    a.setDelegate(ui::AnimationDelegate::make(nullptr, [&](Animation&, bool) { owner.reset(); }));
    owner->addAnimation(a, "k");
    // Ends at the same time as the first one, so the layer still has an animation due when the
    // callback releases it.
    owner->addAnimation(opacityAnimation(0, 1, 1), "other");
    clock.set(2);
    EXPECT_TRUE(weak.expired());
}

TEST(Animation, RealClockTicksUntilTheLastAnimationEnds)
{
    auto& clock = ui::AnimationClock::shared();
    // A manual clock left in force would not advance by itself, and the wait below would run out.
    ASSERT_FALSE(clock.isManual());
    auto l = Layer::create();
    int repaints = 0;
    l->setDisplayInvalidator([&] { ++repaints; });
    bool finished = false;
    BasicAnimation a = opacityAnimation(0, 1, 0.05);
    a.setDelegate(ui::AnimationDelegate::make(nullptr, [&](Animation&, bool f) { finished = f; }));
    l->addAnimation(a, "quick");
    // Runs the event loop so that the clock can tick. The limit is far above the 0.05 s duration,
    // which leaves room for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
    EXPECT_GT(repaints, 1) << "the host is asked to repaint while it runs";
    EXPECT_FALSE(l->animationForKey("quick"));
    EXPECT_FALSE(clock.isRegistered(l.get())) << "nothing left to tick";
}
