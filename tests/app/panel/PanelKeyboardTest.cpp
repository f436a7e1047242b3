// The panel from the keyboard and for a screen reader: where the focus goes when it shows, and
// how the memory figure is announced.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/ui/accessibility/AccessibilityNoticeRecorder.h"
#include "tests/app/PanelFixture.h"

namespace {

TEST(PanelKeyboard, TheFreeUpButtonTakesTheFocusJustAfterTheShowingAndSpaceOrReturnFrees)
{
    apptest::PanelFixture f;
    f.panel->showWindowIfPosible();
    f.panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.panel.get()));
    f.queue.advance(0.05);
    EXPECT_NE(QApplication::focusWidget(), f.panel->freeUpButton()) << "not before 0.1 s";
    f.queue.advance(0.06);
    ASSERT_EQ(QApplication::focusWidget(), f.panel->freeUpButton());

    QTest::keyClick(f.panel->windowHandle(), Qt::Key_Space);
    QTest::keyClick(f.panel->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(f.freeUps, 2);
}

// A free-up hides the button; the focus waits on the cleaning button in its place and comes back
// with the button, so a second Space never opens the gear menu.
TEST(PanelKeyboard, TheFocusComesBackToTheFreeUpButtonWhenItShowsAgain)
{
    ui::AnimationClock& clock = ui::AnimationClock::shared();
    clock.setManual(true);
    clock.setTime(1000);
    auto advance = [&](double seconds) { apptest::advanceAnimations(clock, seconds); };
    apptest::PanelFixture f;
    f.panel->showWindowIfPosible();
    f.panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.panel.get()));
    f.queue.advance(0.11);
    ASSERT_EQ(QApplication::focusWidget(), f.panel->freeUpButton());

    f.panel->purgeStarted();
    advance(0.2);
    // Meanwhile the cleaning button in its place holds the focus, and Space there does nothing.
    EXPECT_EQ(QApplication::focusWidget(), f.panel->animatedFreeUpButton());
    QTest::keyClick(f.panel->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(f.freeUps, 0);
    EXPECT_EQ(QApplication::focusWidget(), f.panel->animatedFreeUpButton());
    f.panel->purgeEnded();
    for (int i = 0; i < 40; ++i) {
        advance(0.05);
        f.queue.advance(0.05);
    }
    EXPECT_FALSE(f.panel->freeUpButton()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f.panel->freeUpButton());
    clock.setManual(false);
}

int figureAnnouncements(const ui::AccessibilityNoticeRecorder& recorder)
{
    int n = 0;
    for (const auto& notice : recorder.notices())
        n += notice.kind == ui::Accessibility::Notification::ValueChanged && notice.element
            && notice.element->accessibilityRole() == ui::AccessibilityRole::ProgressIndicator;
    return n;
}

TEST(PanelKeyboard, TheMemoryFigureIsAnnouncedWhenItsWholePercentChanges)
{
    apptest::PanelFixture f;
    ui::AccessibilityNoticeRecorder recorder;
    f.panel->fillInfoPanel(0.5, 8ll << 30, 16ll << 30);
    EXPECT_EQ(figureAnnouncements(recorder), 1);
    f.panel->fillInfoPanel(0.502, 8ll << 30, 16ll << 30);
    EXPECT_EQ(figureAnnouncements(recorder), 1) << "the same whole percent says nothing new";
    f.panel->fillInfoPanel(0.51, 8ll << 30, 16ll << 30);
    EXPECT_EQ(figureAnnouncements(recorder), 2);
}

} // namespace
