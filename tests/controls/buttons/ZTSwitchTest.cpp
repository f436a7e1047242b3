/*
 * Checks a switch that can be changed by code, by a mouse click or by the screen reader, and
 * compares what each path sends out. All of them change the value, but the action block is counted
 * to show that changes from code do not call it, while accessibility notices are recorded
 * separately. Knob colours and offsets are read straight after each change.
 */
#include <gtest/gtest.h>

#include "controls/buttons/ZTSwitch.h"
#include "platform/ui/accessibility/AccessibilityNoticeRecorder.h"
#include "platform/ui/layout/Constraint.h"

namespace {

// A new switch of 40 × 20 is built for each test and starts in the off state, which several tests
// rely on without setting it.
class ZTSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<ZTSwitch>(ui::Rect(0, 0, 40, 20));
        control->setAction([this](QObject*) { ++actions; });
    }

    std::unique_ptr<ZTSwitch> control;
    ui::AccessibilityNoticeRecorder notices;
    int actions = 0;
};

} // namespace

TEST_F(ZTSwitchTest, OnlyTheUsersToggleSendsTheAction)
{
    control->setIsOn(true);
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(actions, 0);
    // A change from code is silent for the action but not for the screen reader, which gets one
    // notice for this switch.
    EXPECT_EQ(notices.count(ui::Accessibility::Notification::ValueChanged, control.get()), 1);
    EXPECT_DOUBLE_EQ(control->knobStateConstraint()->constant(), control->knobOffset(true));

    // A mouse-up alone toggles the switch, with no mouse-down before it.
    control->mouseUp(ui::Event());
    EXPECT_FALSE(control->isOn());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(control->accessibilityValue().toBool(), false);

    // The switch is off at this point, so both animated calls are real changes, and the action
    // count still stays at 1.
    control->switchOnAnimated();
    control->setOnAnimated(false);
    EXPECT_EQ(actions, 1);
}

TEST_F(ZTSwitchTest, SameValueChangesNothing)
{
    notices.clear();
    // The new switch is already off, so this write has nothing to change and must not produce a
    // notice.
    control->setIsOn(false);
    EXPECT_EQ(notices.count(ui::Accessibility::Notification::ValueChanged, control.get()), 0);
}

TEST_F(ZTSwitchTest, ClicksNeedAnEnabledInteractiveSwitchButTheScreenReaderAlwaysToggles)
{
    control->setEnabled(false);
    control->mouseUp(ui::Event());
    EXPECT_FALSE(control->isOn());
    // Enabling it again first means that the next click is stopped by the interaction flag alone.
    control->setEnabled(true);
    control->setIsInteractionEnabled(false);
    control->mouseUp(ui::Event());
    EXPECT_FALSE(control->isOn());
    // Interaction is still turned off here: the flag holds back the mouse but not the screen
    // reader.
    EXPECT_TRUE(control->accessibilityPerformPress());
    EXPECT_TRUE(control->isOn());
}

TEST_F(ZTSwitchTest, KnobAndTrackColours)
{
    // No off colour: the knob keeps its colour in both states.
    control->setKnobColor(ui::Color::red());
    EXPECT_EQ(control->knobView()->knobColor(), ui::Color::red());
    control->setIsOn(true);
    EXPECT_EQ(control->knobView()->knobColor(), ui::Color::red());
    // The off colour is set while the switch is on, so it shows after the change to off on the
    // next line.
    control->setOffKnobColor(ui::Color::blue());
    control->setIsOn(false);
    EXPECT_EQ(control->knobView()->knobColor(), ui::Color::blue());

    // Without gradients the track is a flat tint.
    const ZTSwitch::StateColors flat = control->stateColors(false);
    // The size is asserted before the two entries are indexed. A flat tint is expressed as a
    // gradient of two equal colours without locations.
    ASSERT_EQ(flat.colors.size(), 2u);
    EXPECT_EQ(flat.colors[0], flat.colors[1]);
    EXPECT_FALSE(flat.locations.has_value());
}

TEST_F(ZTSwitchTest, KnobOffsetsFollowTheSize)
{
    // Knob height 18, width 18 × 11/6 = 33; on: 40 − 33 − 1 = 6.
    EXPECT_DOUBLE_EQ(control->knobOffset(false), 1.0);
    // 11/6 has no exact binary form, so the on offset is compared with a tolerance, whereas the
    // off offset is exact.
    EXPECT_NEAR(control->knobOffset(true), 6.0, 1e-9);
}
