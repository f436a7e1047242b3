/*
 * Runs the free-up corner's bar, buttons and spinner on a clock moved by hand, so that animations
 * can be inspected halfway and at their end. The fixture pins the bar to a width of 200, which
 * makes a progress of 0.5 read as a fill of 100. The first two tests take the bar and the controls
 * apart; the third joins them in the controller's order: reset, begin, fade, progress, then a
 * forced last value whose completion gives the button back.
 */
#include "tests/diskusage/SectionFixture.h"
#include "diskusage/progress/AnimatedFreeUpButton.h"
#include "diskusage/progress/FreeUpButton.h"
#include "diskusage/progress/FreeUpProgresssBarContainer.h"
#include "diskusage/progress/VirelleProgressIndicator.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/ViewAnimator.h"

using namespace sectiontest;

namespace {

// The free-up corner driven as the purge controller drives it.
class FreeUpCornerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar = new FreeUpProgresssBarContainer();
        host.addSubview(bar);
        ui::Constraint::activate({bar->leadingAnchor().constraintEqualToAnchor(host.leadingAnchor()),
            bar->topAnchor().constraintEqualToAnchor(host.topAnchor()),
            bar->widthAnchor().constraintEqualToConstant(200), bar->heightAnchor().constraintEqualToConstant(4)});
        // No nib is loaded here, so the wake-up call is made by hand, before the layout that gives
        // the bar its frame.
        bar->awakeFromNib();
        host.layoutSubtreeIfNeeded();
    }
    double fill()
    {
        // Frames follow their constraints only after a layout pass; without it the width of an
        // earlier step would be returned.
        host.layoutSubtreeIfNeeded();
        return bar->progressBarView()->frame().size.width;
    }

    // Declared before host, so the clock is in place before the view is built and outlives it.
    DrivenClock clock;
    ui::View host{ui::Rect(0, 0, 240, 40)};
    FreeUpProgresssBarContainer* bar = nullptr;
};

TEST_F(FreeUpCornerTest, ScriptedPurgeFillsTheBarAndFinishesOnce)
{
    bar->resetProgress();
    EXPECT_DOUBLE_EQ(fill(), 0);
    bar->setProgress(0.5, false);
    clock.advance(0.2);
    EXPECT_GT(fill(), 0);
    EXPECT_LT(fill(), 100);
    // 0.2 + 0.3 makes half a second, by which time the bar has reached 0.5 * 200 = 100.
    clock.advance(0.3);
    EXPECT_DOUBLE_EQ(fill(), 100);

    int completions = 0;
    bar->setProgress(1.0, false, [&] { ++completions; });
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(fill(), 200);
    EXPECT_TRUE(bar->barFinishedProgress());
    EXPECT_EQ(completions, 1);

    // A late report of the finished purge moves nothing and completes nothing.
    bar->setProgress(0.3, false, [&] { ++completions; });
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(fill(), 200);
    EXPECT_EQ(completions, 1);
    // The controller's final forced value still animates and completes: it ends the free-up.
    bar->setProgress(1.0, true, [&] { ++completions; });
    clock.advance(0.5);
    // Two, not three: the forced value added one, and the late report's callback was dropped for
    // good.
    EXPECT_EQ(completions, 2);

    // Reset also clears the finished mark. While that is set, unforced values are ignored, so the
    // next purge could not move the bar.
    bar->resetProgress();
    EXPECT_FALSE(bar->barFinishedProgress());
    EXPECT_DOUBLE_EQ(fill(), 0);
    bar->setProgress(0.999, false);
    clock.advance(0.5);
    EXPECT_FALSE(bar->barFinishedProgress());
    // 0.999 did not count as finished, so a smaller value is still accepted and the bar goes back
    // to 0.25 * 200 = 50.
    bar->setProgress(0.25, false);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(fill(), 50);
    EXPECT_TRUE(bar->layer()->masksToBounds());
}

TEST_F(FreeUpCornerTest, ButtonsAndTheSpinnerThroughAFreeUp)
{
    FreeUpButton freeUp(ui::Rect(0, 0, 120, 32), CustomButton::Origin::Nib);
    freeUp.awakeFromNib();
    AnimatedFreeUpButton cleaning(ui::Rect(0, 0, 120, 32), CustomButton::Origin::Nib);
    cleaning.awakeFromNib();
    EXPECT_FALSE(cleaning.isTrackingEnable());
    EXPECT_FALSE(cleaning.isStyleChangeable());

    freeUp.beginProgress();
    // Begin is not counted: two calls are undone by the single endProgress below.
    freeUp.beginProgress();
    EXPECT_FALSE(freeUp.isEnabled());
    EXPECT_FALSE(freeUp.isTrackingEnable());
    freeUp.endProgress();
    EXPECT_TRUE(freeUp.isEnabled());
    EXPECT_TRUE(freeUp.isTrackingEnable());

    VirelleProgressIndicator spinner;
    // Stopping a spinner that was not started is allowed and leaves it hidden.
    spinner.stopAnimation();
    EXPECT_TRUE(spinner.isHidden());
    EXPECT_TRUE(spinner.imageLayer()->animationKeys().isEmpty());
    spinner.startAnimation();
    // A second start must leave one rotation on the layer, not two.
    spinner.startAnimation();
    EXPECT_FALSE(spinner.isHidden());
    EXPECT_EQ(spinner.imageLayer()->animationKeys(), QStringList{QStringLiteral("rotation")});
    // Not in a shown window: the turn is held still.
    EXPECT_DOUBLE_EQ(spinner.imageLayer()->speed(), 0);
    const ui::BasicAnimation* turn = dynamic_cast<const ui::BasicAnimation*>(
        spinner.imageLayer()->animationForKey(QStringLiteral("rotation")).get());
    ASSERT_NE(turn, nullptr);
    EXPECT_DOUBLE_EQ(turn->duration(), 0.6);
    // One full turn, given as a change relative to the current angle, every 0.6 seconds.
    EXPECT_DOUBLE_EQ(turn->byValue().toDouble(), -2 * M_PI);
    spinner.stopAnimation();
    EXPECT_TRUE(spinner.isHidden());
    EXPECT_TRUE(spinner.imageLayer()->animationKeys().isEmpty());
}

TEST_F(FreeUpCornerTest, AFreeUpFadesTheCornerAndEndsWhenTheBarIsFull)
{
    auto* freeUp = new FreeUpButton(ui::Rect(0, 0, 120, 32), CustomButton::Origin::Nib);
    auto* cleaning = new AnimatedFreeUpButton(ui::Rect(0, 0, 120, 32), CustomButton::Origin::Nib);
    host.addSubview(freeUp);
    host.addSubview(cleaning);
    freeUp->awakeFromNib();
    cleaning->awakeFromNib();
    // The busy button and the bar start transparent and the plain button opaque, so the group
    // below is a cross-fade.
    cleaning->setAlphaValue(0);
    bar->setAlphaValue(0);

    // What the purge controller does around a free-up.
    bar->resetProgress();
    freeUp->beginProgress();
    ui::AnimationContext::runAnimationGroup([&](ui::AnimationContext& c) {
        c.setDuration(0.3);
        cleaning->animator().setAlphaValue(1);
        bar->animator().setAlphaValue(1);
        freeUp->animator().setAlphaValue(0);
    });
    // Halfway through the 0.3 second fade.
    clock.advance(0.15);
    EXPECT_GT(cleaning->alphaValue(), 0);
    EXPECT_LT(cleaning->alphaValue(), 1);
    // Two reports with no time between them: the later one decides where the bar ends up.
    for (double p : {0.0, 0.5})
        bar->setProgress(p, false);
    // Long enough for the rest of the fade and for the bar's half second.
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(fill(), 100);
    EXPECT_DOUBLE_EQ(cleaning->alphaValue(), 1);
    EXPECT_DOUBLE_EQ(freeUp->alphaValue(), 0);
    EXPECT_FALSE(freeUp->isEnabled());

    bool ended = false;
    bar->setProgress(1.0, true, [&] {
        freeUp->endProgress();
        ended = true;
    });
    // The completion waits for the animation: at 0.2 seconds the bar is still moving and the
    // button must stay disabled, at 0.5 it is full and the callback has run.
    clock.advance(0.2);
    EXPECT_FALSE(ended);
    clock.advance(0.3);
    EXPECT_TRUE(ended);
    EXPECT_DOUBLE_EQ(fill(), 200);
    EXPECT_TRUE(freeUp->isEnabled());
}

} // namespace
