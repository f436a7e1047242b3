/*
 * Drives the automation tab as a user would and checks the three places where a setting shows: the
 * control, the summary sentence and the file on disk. A test seeds an environment, opens the view
 * on its model, then moves a slider and calls its selector, clicks a box, or changes the model
 * directly. Changes travel both ways: controls write through the model to the store, and model
 * changes come back to the controls and the summary. Values that fit no control are shown as
 * fallbacks but must stay in the file unchanged.
 */
#include "preferences/automation/PreferencesAutomationController.h"
#include "preferences/automation/PreferencesAutomationView.h"

#include "platform/core/Bundle.h"
#include "tests/preferences/PreferencesWindowTestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>

using namespace preferences;

namespace {

// Holds the language at English for each test, since the summary and the screen-reader texts are
// compared word by word.
class AutomationTab : public ::testing::Test {
protected:
    void SetUp() override { platform::Bundle::setPreferredLanguagesOverride({QStringLiteral("en")}); }
    void TearDown() override { platform::Bundle::setPreferredLanguagesOverride({}); }

    // The view works on the environment's model, so the environment has to be declared first and
    // outlive the view.
    std::unique_ptr<PreferencesAutomationView> open(PreferencesEnvironment& env)
    {
        return std::make_unique<PreferencesAutomationView>(env.model());
    }
};

} // namespace

TEST_F(AutomationTab, FrequencySliderSnapsToTheStoredStep)
{
    PreferencesEnvironment env;
    auto view = open(env);
    CustomSlider& slider = *view->frequencySlider();
    EXPECT_EQ(slider.numberOfTickMarks(), 17);
    // Positions are step indexes, so 17 steps run from 0 to 16.
    EXPECT_EQ(slider.maxValue(), 16);
    EXPECT_EQ(slider.doubleValue(), 14) << "the default 4 hours";

    // Setting the value in code does not replace a user's drag: the selector call on the next line
    // is what stores it.
    slider.setDoubleValue(11.7);
    view->frequencySliderSelector(&slider);
    // 11.7 is cut down to index 11, which is 5400 s; rounding would have given index 12 and 7200
    // s.
    EXPECT_EQ(env.stored(QStringLiteral("FrequencyNew")).toDouble(), 5400);
    EXPECT_EQ(slider.doubleValue(), 11) << "moved to the stored step";
    EXPECT_FALSE(view->controller()->selectedFrequencyIndexCachedValue()) << "the stored change clears the cache";

    // Choosing the step already stored brings no notice: the chosen index stays cached.
    slider.setDoubleValue(11.2);
    // 11.2 leads to index 11 again, so the stored 5400 does not change and nothing is sent that
    // would clear the cache.
    view->frequencySliderSelector(&slider);
    EXPECT_EQ(view->controller()->selectedFrequencyIndexCachedValue(), 11);
}

TEST_F(AutomationTab, SlidersWriteTheirLimitsThroughTheMaps)
{
    PreferencesEnvironment env;
    auto view = open(env);
    // Above the breakpoint the memory position equals the limit, so 80 % sits at 0.8. The CPU
    // default of 20 % sits at 0.875 on the mirrored scale.
    EXPECT_DOUBLE_EQ(view->memoryUsageSlider()->doubleValue(), 0.8);
    EXPECT_DOUBLE_EQ(view->cpuUsageSlider()->doubleValue(), 0.875);
    view->memoryUsageSlider()->setDoubleValue(0.25);
    view->memoryUsageSliderSelector(view->memoryUsageSlider());
    EXPECT_NEAR(env.stored(QStringLiteral("UsageLimit")).toDouble(), 0.3, 1e-9);
    // The left end of the CPU slider is the highest limit, 100 %, not the lowest.
    view->cpuUsageSlider()->setDoubleValue(0);
    view->cpuUsageSliderSelector(view->cpuUsageSlider());
    EXPECT_NEAR(env.stored(QStringLiteral("CPUUsageLimit")).toDouble(), 1.0, 1e-9);
}

TEST_F(AutomationTab, SummaryNamesTheStepWithItsPluralAndRoundedLimits)
{
    struct Case {
        double interval;
        const char* frequency;
    };
    // 1000 s matches no step and is worded as the fallback, 2400 s or 40 minutes. 5400 s covers a
    // step with both hours and minutes.
    for (const Case& c : {Case{14400, "every 4 hours"}, Case{60, "every minute"}, Case{120, "every 2 minutes"},
             Case{3600, "every hour"}, Case{5400, "every 1 hr 30 min"}, Case{1000, "every 40 minutes"}}) {
        SCOPED_TRACE(c.interval);
        // Automatic free-up is switched on because the summary is hidden without it. The CPU limit
        // is left out, so the 20 % in the sentence is the default.
        PreferencesEnvironment env({{"AutoFree", true}, {"FrequencyNew", c.interval}, {"UsageLimit", 0.57}});
        auto view = open(env);
        EXPECT_EQ(view->controller()->descriptionText(),
            QStringLiteral(
                "Free up automatically %1 if memory usage is more than 57% and if CPU usage is less than 20%.")
                .arg(QString::fromLatin1(c.frequency)));
        EXPECT_FALSE(view->freeUpDescription()->isHidden());
        // Opening the tab must not save what it displays: 1000 stays 1000 in the file although the
        // slider stands at 40 minutes.
        EXPECT_EQ(env.stored(QStringLiteral("FrequencyNew")).toDouble(), c.interval) << "never rewritten";
        EXPECT_EQ(env.stored(QStringLiteral("UsageLimit")).toDouble(), 0.57);
    }
}

TEST_F(AutomationTab, SwitchingAutoFreeDimsAndRestoresTheControls)
{
    PreferencesEnvironment env;
    auto view = open(env);
    auto expectState = [&](bool on) {
        const double alpha = on ? 1.0 : 0.5;
        EXPECT_EQ(view->freeUpDescription()->isHidden(), !on);
        // A failed ASSERT leaves only this lambda, not the test. The fixed count keeps the loop
        // below from passing on an empty or shortened list.
        ASSERT_EQ(view->labels().size(), 12u);
        for (ui::TextField* l : view->labels())
            EXPECT_EQ(l->alphaValue(), alpha);
        for (CustomSlider* s : {view->frequencySlider(), view->memoryUsageSlider(), view->cpuUsageSlider()}) {
            EXPECT_EQ(s->alphaValue(), alpha);
            EXPECT_EQ(s->isEnabled(), on);
            // A dimmed slider keeps its fill colour; the alpha alone makes it look inactive.
            EXPECT_TRUE(s->cell()->progressColor.has_value());
        }
        EXPECT_TRUE(view->checkOnDescription()->isEnabled()) << "the boxes stay usable";
    };
    // With nothing stored, automatic free-up is off, so the tab has to open already dimmed.
    expectState(false);
    view->checkOnDescription()->performClick();
    EXPECT_EQ(env.stored(QStringLiteral("AutoFree")).toBool(), true);
    expectState(true);
    // Goes past the box and straight to the model, as another part of the program might, to show
    // that the view listens for changes.
    env.model().autoFreeUpMemory()->setValue(false);
    EXPECT_EQ(view->checkOnDescription()->state(), ui::ControlStateValue::Off) << "a change elsewhere re-ticks";
    expectState(false);
}

TEST_F(AutomationTab, ChangesMadeElsewhereMoveTheSlidersButNotTheLargeAppBox)
{
    PreferencesEnvironment env({{"AutoFree", true}});
    auto view = open(env);
    // 0.5 is the scale's breakpoint, where position and limit agree, so the slider can be compared
    // with the same number.
    env.model().cpuUsageLimitToAutofree()->setValue(0.5);
    EXPECT_DOUBLE_EQ(view->cpuUsageSlider()->doubleValue(), 0.5);
    EXPECT_TRUE(view->controller()->descriptionText().contains(QStringLiteral("less than 50%")));
    env.model().frequencyForToAutofree()->setValue(300);
    EXPECT_EQ(view->frequencySlider()->doubleValue(), 2);
    env.model().shouldCleanupMemoryIfLargeAppQuits()->setValue(true);
    // The box is not updated while the tab is open, so it now differs from the stored value, which
    // is true.
    EXPECT_EQ(view->cleanupMemoryIfLargeAppQuitsButton()->state(), ui::ControlStateValue::Off);
    // Two clicks take the box from off to on and back to off, and the file ends at false. Had each
    // click flipped the stored true instead, it would have ended at true.
    view->cleanupMemoryIfLargeAppQuitsButton()->performClick();
    view->cleanupMemoryIfLargeAppQuitsButton()->performClick();
    EXPECT_EQ(env.stored(QStringLiteral("PurgeAfterHugeAppQuit")).toBool(), false);
}

TEST_F(AutomationTab, BadStoredValuesReachTheControlsAsFallbacksAndStayStored)
{
    // Three kinds of bad value: a number outside the range, a string where a number belongs, and
    // an interval between two steps. 4000 s lies between 3600 and 5400.
    PreferencesEnvironment env({{"AutoFree", true}, {"UsageLimit", -0.4}, {"CPUUsageLimit", QStringLiteral("lots")},
        {"FrequencyNew", 4000.0}});
    auto view = open(env);
    EXPECT_EQ(view->memoryUsageSlider()->doubleValue(), 0) << "a negative limit sits at the slider's end";
    EXPECT_DOUBLE_EQ(view->cpuUsageSlider()->doubleValue(), 0.875) << "wrong type reads as the default";
    EXPECT_EQ(view->frequencySlider()->doubleValue(), 8) << "between steps shows 40 minutes";
    EXPECT_TRUE(view->controller()->descriptionText().contains(QStringLiteral("every 40 minutes")));
    EXPECT_TRUE(view->controller()->descriptionText().contains(QStringLiteral("more than 0%")));
    // The originals are read back from disk with their first type and value, which shows that the
    // fallbacks were for display alone.
    EXPECT_EQ(env.stored(QStringLiteral("UsageLimit")).toDouble(), -0.4);
    EXPECT_EQ(env.stored(QStringLiteral("CPUUsageLimit")).toString(), QStringLiteral("lots"));
    EXPECT_EQ(env.stored(QStringLiteral("FrequencyNew")).toDouble(), 4000.0);
}

TEST_F(AutomationTab, SlidersReadTheWordsOfTheSummaryToAScreenReader)
{
    PreferencesEnvironment env;
    auto view = open(env);
    // Asks through Qt's accessibility layer, as a screen reader would. A slider without an
    // interface gives an empty string, so the comparison fails instead of crashing.
    const auto read = [](CustomSlider* s) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(s);
        return i ? i->text(QAccessible::Value) : QString();
    };
    // The defaults: 4 hours, 80 %, 20 % on the CPU scale drawn from 100 % down to 10 %.
    EXPECT_EQ(read(view->frequencySlider()), QStringLiteral("every 4 hours"));
    EXPECT_EQ(read(view->memoryUsageSlider()), QStringLiteral("more than 80%"));
    // The slider stands at 0.875, so reading out its raw position would suggest 88 % where the
    // limit is 20 %.
    EXPECT_EQ(read(view->cpuUsageSlider()), QStringLiteral("less than 20%"));

    // Moved by the user, each follows.
    view->frequencySlider()->setDoubleValue(3);
    view->frequencySliderSelector(view->frequencySlider());
    view->memoryUsageSlider()->setDoubleValue(0.25);
    view->memoryUsageSliderSelector(view->memoryUsageSlider());
    view->cpuUsageSlider()->setDoubleValue(0);
    view->cpuUsageSliderSelector(view->cpuUsageSlider());
    // Index 3 is 600 s. The memory position 0.25 maps to 30 %, and the CPU position 0 to 100 %.
    EXPECT_EQ(read(view->frequencySlider()), QStringLiteral("every 10 minutes"));
    EXPECT_EQ(read(view->memoryUsageSlider()), QStringLiteral("more than 30%"));
    EXPECT_EQ(read(view->cpuUsageSlider()), QStringLiteral("less than 100%"));
    // The numbers stay the slider's, for a reader that sets them.
    ASSERT_NE(QAccessible::queryAccessibleInterface(view->cpuUsageSlider())->valueInterface(), nullptr);
}

TEST_F(AutomationTab, ArrowKeysMoveTheFrequencyAWholeStep)
{
    PreferencesEnvironment env;
    auto view = open(env);
    view->checkOnDescription()->performClick(); // the sliders work while automatic free-up is on
    CustomSlider& slider = *view->frequencySlider();
    ASSERT_EQ(slider.doubleValue(), 14) << "the default 4 hours";
    // The event is handed straight to the slider, so the test needs neither a shown window nor
    // keyboard focus.
    const auto press = [&](int key) { slider.keyDown(ui::Event::key(ui::EventType::KeyDown, key, QString(), 0)); };
    press(ui::keycode::RightArrow);
    // One press goes from index 14 to 15, and from 14400 to 18000 s. A smaller move would be cut
    // back to the old step and the key would seem dead.
    EXPECT_EQ(env.stored(QStringLiteral("FrequencyNew")).toDouble(), 18000) << "5 hours";
    EXPECT_EQ(slider.doubleValue(), 15);
    // Two presses from index 15 end at 13, which is 10800 s.
    press(ui::keycode::LeftArrow);
    press(ui::keycode::LeftArrow);
    EXPECT_EQ(env.stored(QStringLiteral("FrequencyNew")).toDouble(), 10800) << "3 hours";
    EXPECT_FALSE(slider.allowsTickMarkValuesOnly()) << "a drag still goes anywhere";
}

TEST_F(AutomationTab, TheHiddenSummaryLeavesNoGapAboveTheSliders)
{
    PreferencesEnvironment env;
    auto view = open(env);
    // Gives the view a size, because the gap below is measured from laid-out frames.
    view->setFrame(ui::Rect(0, 0, 680, 420));
    // Lays the view out before each measurement, since showing or hiding the summary moves the
    // rows only at the next layout.
    const auto gap = [&] {
        view->layoutSubtreeIfNeeded();
        // y down: from the box's bottom to the first slider row's top.
        return view->frequencySlider()->superview()->frame().minY() - view->checkOnDescription()->frame().maxY();
    };
    ASSERT_TRUE(view->freeUpDescription()->isHidden());
    // The bound is loose on purpose, room for normal spacing but not for an empty summary line.
    EXPECT_LE(gap(), 20) << "automatic free-up off";
    view->checkOnDescription()->performClick();
    ASSERT_FALSE(view->freeUpDescription()->isHidden());
    EXPECT_GE(gap(), view->freeUpDescription()->frame().size.height) << "the summary has its room";
}
