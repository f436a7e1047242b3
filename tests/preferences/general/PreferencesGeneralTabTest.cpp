/*
 * Builds a PreferencesGeneralView on the fakes of a PreferencesEnvironment and checks that check
 * boxes, popup, stored settings and login items agree. Constructing the view already runs a
 * set-up, which moves an older auto start choice to the launcher; updateData runs it again. A
 * click on the first box goes to the login items, and the box then shows their real state, with an
 * alert if the change failed. The other boxes and the popup write to the store.
 */
#include "preferences/general/PreferencesController.h"
#include "preferences/general/PreferencesGeneralView.h"

#include "controls/buttons/ZTCheckBox.h"

#include "preferences/strings/AlertsStringsPaleteLocalizable.h"
#include "tests/preferences/PreferencesWindowTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace preferences;

namespace {

// Any state other than On counts as not ticked.
bool ticked(const ui::Button* b)
{
    return b->state() == ui::ControlStateValue::On;
}

} // namespace

TEST(PreferencesGeneralTab, OlderAutoStartChoiceMovesToTheLauncherOnce)
{
    // The two rows differ in whether the application still stands in the older login list: if so,
    // one toggle takes it out and the launcher is switched on, otherwise both stay off. The stored
    // key is dropped either way, which is what makes the move a one-time step.
    struct Case {
        bool appInOlderList;
        bool launcherAfter;
        int toggles;
    };
    for (const Case& c : {Case{true, true, 1}, Case{false, false, 0}}) {
        SCOPED_TRACE(c.appInOlderList);
        PreferencesEnvironment env({{"AutoStart", true}});
        env.loginItems.appInOlderList = c.appInOlderList;
        PreferencesGeneralView view(env.services());
        EXPECT_EQ(env.loginItems.appInOlderList, false);
        EXPECT_EQ(env.loginItems.launcherEnabled, c.launcherAfter);
        EXPECT_EQ(env.loginItems.toggles, c.toggles) << "the older entry is removed, once";
        EXPECT_FALSE(env.stored(QStringLiteral("AutoStart")).isValid());
        EXPECT_EQ(ticked(view.firstCheckboxButton()), c.launcherAfter);
        view.updateData();
        EXPECT_EQ(env.loginItems.toggles, c.toggles) << "later set-ups find no key";
        EXPECT_TRUE(env.alerts.empty()) << "the move never shows an alert";
    }
}

TEST(PreferencesGeneralTab, MigrationFailureOnlyShowsTheRealState)
{
    // The stored value is a text here, not a bool. The key goes although the move fails, so the
    // next set-up does not try again, and the box shows the launcher as off.
    PreferencesEnvironment env({{"AutoStart", QStringLiteral("anything")}});
    env.loginItems.appInOlderList = true;
    env.loginItems.fails = true;
    PreferencesGeneralView view(env.services());
    EXPECT_TRUE(env.alerts.empty());
    EXPECT_FALSE(ticked(view.firstCheckboxButton()));
    EXPECT_FALSE(env.stored(QStringLiteral("AutoStart")).isValid());
}

TEST(PreferencesGeneralTab, LaunchAtLoginFailureTellsTheUserAndShowsTheRealState)
{
    struct Case {
        bool enabledBefore;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.enabledBefore);
        // Declared before the view, so the fakes outlive it. The stored true is there to show that
        // a click resets the flag even when the change fails.
        PreferencesEnvironment env({{"KEY_showAutostartPopupAfterClean", true}});
        env.loginItems.launcherEnabled = c.enabledBefore;
        env.loginItems.fails = true;
        PreferencesGeneralView view(env.services());
        ASSERT_EQ(ticked(view.firstCheckboxButton()), c.enabledBefore);
        view.firstCheckboxButton()->performClick();
        ASSERT_EQ(env.alerts.size(), 1u);
        EXPECT_EQ(env.alerts[0].message, AlertsStringsPaleteLocalizable::prefLaunchAtLoginMText());
        EXPECT_EQ(env.alerts[0].informative,
            c.enabledBefore ? AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledNoI()
                            : AlertsStringsPaleteLocalizable::prefLaunchAtLoginIsEnabledYesI());
        EXPECT_FALSE(env.alerts[0].button.isEmpty());
        EXPECT_EQ(ticked(view.firstCheckboxButton()), c.enabledBefore) << "not the state that was clicked";
        // The request must be for the opposite of the old state, which shows that the click did
        // reach the login items although the box shows the old state.
        EXPECT_EQ(env.loginItems.requests.back(), !c.enabledBefore);
        EXPECT_EQ(env.stored(QStringLiteral("KEY_showAutostartPopupAfterClean")).toBool(), false);
    }
}

TEST(PreferencesGeneralTab, LaunchAtLoginThatWorksShowsNoAlert)
{
    PreferencesEnvironment env;
    PreferencesGeneralView view(env.services());
    view.firstCheckboxButton()->performClick();
    EXPECT_TRUE(env.loginItems.launcherEnabled);
    EXPECT_TRUE(env.alerts.empty());
    EXPECT_TRUE(ticked(view.firstCheckboxButton()));
    EXPECT_EQ(env.stored(QStringLiteral("KEY_showAutostartPopupAfterClean")).toBool(), false);
}

TEST(PreferencesGeneralTab, BoxesWriteTheirSettingsAndOnlyTheScanFollowsOutsideChanges)
{
    PreferencesEnvironment env;
    PreferencesGeneralView view(env.services());
    EXPECT_TRUE(ticked(view.secondCheckboxButton())) << "scan disk usage defaults on";
    EXPECT_TRUE(ticked(view.thirdCheckboxButton())) << "notification defaults on";
    view.secondCheckboxButton()->performClick();
    EXPECT_EQ(env.stored(QStringLiteral("main_window:disk_usage_state:detailed")).toBool(), false);
    view.thirdCheckboxButton()->performClick();
    EXPECT_EQ(env.stored(QStringLiteral("ShowFreeUpNotification")).toBool(), false);

    // Both settings were just switched off by clicks and are now set from outside: the scan box
    // follows at once, the notification box waits for updateData.
    env.model().scanDiskUsageAtAppStartUp()->setValue(true);
    EXPECT_TRUE(ticked(view.secondCheckboxButton()));
    env.model().showNotificationAfreFreeUp()->setValue(true);
    EXPECT_FALSE(ticked(view.thirdCheckboxButton())) << "shown at the next set-up only";
    view.updateData();
    EXPECT_TRUE(ticked(view.thirdCheckboxButton()));
}

TEST(PreferencesGeneralTab, TitleModePopupStoresAndShowsTheIndex)
{
    PreferencesEnvironment env({{"VisionPrefIndexEx", 2}});
    PreferencesGeneralView view(env.services());
    ZTPopupButton& popup = *view.titleSwitchPopUpButton();
    ASSERT_EQ(popup.privateMenu()->numberOfItems(), 5);
    EXPECT_EQ(popup.indexOfSelectedItem(), 2);
    EXPECT_EQ(popup.titleLabel()->stringValue(), QStringLiteral("Free in Percents"));
    popup.privateMenu()->itemAtIndex(3)->performAction();
    EXPECT_EQ(env.stored(QStringLiteral("VisionPrefIndexEx")).toLongLong(), 3);
    // The popup has five items, so 7 has no title. titleSwitchChanged must leave the stored 3 in
    // place.
    popup.setIndexOfSelectedItem(7);
    view.titleSwitchChanged();
    EXPECT_EQ(env.stored(QStringLiteral("VisionPrefIndexEx")).toLongLong(), 3) << "an index past the titles";
}

TEST(PreferencesGeneralTab, StoredTitleModeOutOfRangeLeavesThePopupAndTheStore)
{
    // One value is past the last of the five indexes, the other below zero. Neither selects an
    // item, the label holds a single space, and the value in the store is not overwritten.
    for (const QVariant& bad : {QVariant(99), QVariant(-1)}) {
        PreferencesEnvironment env({{"VisionPrefIndexEx", bad}});
        PreferencesGeneralView view(env.services());
        EXPECT_EQ(view.titleSwitchPopUpButton()->indexOfSelectedItem(), -1);
        EXPECT_EQ(view.titleSwitchPopUpButton()->titleLabel()->stringValue(), QStringLiteral(" "));
        EXPECT_EQ(env.stored(QStringLiteral("VisionPrefIndexEx")), bad);
    }
}

TEST(PreferencesGeneralTab, EachBoxIsAsWideAsItsTitleSoItsRingHugsIt)
{
    PreferencesEnvironment env;
    PreferencesGeneralView view(env.services());
    view.setFrame(ui::Rect(0, 0, 680, 300));
    // Frames are read below, so layout has to run first. The view is 680 wide, hence a box
    // stretched to the full width would break the limit of 600.
    view.layoutSubtreeIfNeeded();
    for (controls::ZTCheckBox* box :
        {view.firstCheckboxButton(), view.secondCheckboxButton(), view.thirdCheckboxButton()}) {
        const double natural = box->intrinsicContentSize().width;
        ASSERT_GT(natural, 20) << "a box with its title";
        EXPECT_NEAR(box->frame().size.width, std::ceil(natural), 1) << qPrintable(box->title());
        EXPECT_LT(box->frame().size.width, 600) << "not the window's whole width";
        // The cell draws the title 14 points further right than a plain box, after the glyph and its
        // gap: that room is counted.
        EXPECT_GE(box->frame().size.width + 0.5, box->attributedTitle().size().width + 14 + 4)
            << qPrintable(box->title()) << " is cut at its end";
    }
}
