/*
 * Checks how AlertWindowCore turns loosely given content into a filled ZTCustomAlertWindowImpl:
 * which defaults stand in for absent values, which of two texts wins and how button presses become
 * numeric answers. The tests call applyContent, then read the window behind customAlertWindow() or
 * press its buttons. Some settings reach the window only with the next applyContent, so the order
 * of calls is part of what is tested. The last test drives the same core through the preview
 * controller, which shows it as a sheet.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "tests/alerts/AlertTestSupport.h"
#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "alerts/styles/AlertsStylesApplyer.h"
#include "alerts/window/AlertTestWindowController.h"
#include "alerts/window/AlertWindowCore.h"
#include "alerts/window/ZTCustomAlertWindowImpl.h"
#include "controls/windows/SheetsManager.h"
#include "platform/ui/app/Window.h"

using alerts_test::AlertTest;

TEST_F(AlertTest, CoreShowsOneOkButtonWithoutButtons)
{
    // The styles are put in place before the core is built, so that its window starts out styled.
    AlertsStylesApplyer().applyStylesToAlers();
    // An absent list and an empty one must behave alike: both give a single OK button instead of
    // an alert that cannot be answered.
    for (std::optional<QStringList> buttons :
        {std::optional<QStringList>(), std::optional<QStringList>(QStringList())}) {
        AlertWindowCore core;
        core.applyContent(
            QStringLiteral("m"), QStringLiteral("i"), std::nullopt, buttons, std::nullopt, 1, std::nullopt);
        ZTCustomAlertWindowImpl& w = core.customAlertWindow();
        EXPECT_FALSE(w.firstButton()->isHidden());
        EXPECT_EQ(w.firstButton()->title(), ZTCustomAlertWindowLocalizable::okButtonTitle());
        EXPECT_TRUE(w.secondButton()->isHidden());
    }
    EXPECT_TRUE(ZTAlertsManager::shared().alerts().empty()); // a core keeps no registry entry
}

TEST_F(AlertTest, CoreTextsAndLayout)
{
    AlertsStylesApplyer().applyStylesToAlers();
    AlertWindowCore core;
    // When both informative texts are given the attributed one wins, so "ignored" must not appear.
    core.applyContent(std::nullopt, QStringLiteral("ignored"), ui::AttributedString("kept"), QStringList{"A", "B", "C"},
        std::nullopt, 2, std::nullopt);
    ZTCustomAlertWindowImpl& w = core.customAlertWindow();
    EXPECT_EQ(w.informativeTextLabel()->attributedStringValue(), ui::AttributedString("kept"));
    // A missing message is the style applied to the empty text, not an unstyled label.
    EXPECT_EQ(w.messageTextLabel()->attributedStringValue(), w.config().messageTextStyle->convertString(QString()));
    // The number 2 passed above picks the layout with the third button at the left.
    EXPECT_EQ(w.currentLayout(), ZTCustomAlertWindowLayoutType::thirdButtonAtLeft);
    core.applyContent(QStringLiteral("m"), QStringLiteral("i"), std::nullopt, QStringList{"A", "B", "C"}, std::nullopt,
        1, std::nullopt);
    // Passing 1 for the same window changes nothing, because a window keeps the first layout it
    // was given.
    EXPECT_EQ(w.currentLayout(), ZTCustomAlertWindowLayoutType::thirdButtonAtLeft);
}

TEST_F(AlertTest, CoreEscBlockLinkAndCompletion)
{
    AlertWindowCore core;
    int escapes = 0;
    core.applyContent("m", "i", std::nullopt, QStringList{"OK", "Cancel"}, std::nullopt, 1, std::nullopt);
    // The block is only stored at this point; the next applyContent hands it to the window.
    core.setCustomEscButtonActionBlock([&] { ++escapes; });
    long answer = -1;
    core.userDidCompleteActionWithCompletionHandler([&](long r) { answer = r; });
    ZTCustomAlertWindowImpl& w = core.customAlertWindow();
    w.escapePressed(); // the block has not reached the window yet
    EXPECT_EQ(escapes, 0);
    // Answers count from 1000 by button position, so Escape gives 1000 + 1, the same as pressing
    // Cancel.
    EXPECT_EQ(answer, 1001);
    // Applying the same content again is what carries the stored block over, so the next Escape
    // raises the count to 1.
    core.applyContent("m", "i", std::nullopt, QStringList{"OK", "Cancel"}, std::nullopt, 1, std::nullopt);
    w.escapePressed();
    EXPECT_EQ(escapes, 1);

    // An action alone does not bring up the link; a title does.
    core.setLinkButtonAction([] {});
    EXPECT_TRUE(w.linkButton()->isHidden());
    core.setLinkButtonTitle(QStringLiteral("More"));
    EXPECT_FALSE(w.linkButton()->isHidden());

    w.secondButton()->performClick();
    EXPECT_EQ(answer, 1001);
    w.firstButton()->performClick();
    EXPECT_EQ(answer, 1000);
    EXPECT_FALSE(w.window()->isMovableByWindowBackground());
}

TEST_F(AlertTest, CoreSuppressionTitleRestylesTheBox)
{
    AlertsStylesApplyer().applyStylesToAlers();
    AlertWindowCore core;
    core.setShowsSuppressionButton(true);
    core.applyContent("m", "i", std::nullopt, std::nullopt, std::nullopt, 1, QStringLiteral("Skip next time"));
    EXPECT_EQ(core.m_checkboxButton()->titleLabel()->stringValue(), "Skip next time");
    // Without a title the box returns to its default text instead of keeping the one from the
    // previous call. The leading space belongs to that default.
    core.applyContent("m", "i", std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt);
    EXPECT_EQ(core.m_checkboxButton()->titleLabel()->stringValue(), " Do not show this message again");
}

TEST_F(AlertTest, PreviewShowsTheDescribedAlertAsASheetAndEndsIt)
{
    AlertsStylesApplyer().applyStylesToAlers();
    AlertTestWindowController preview;
    // With both button boxes off the preview describes an alert without buttons, so the single OK
    // button is expected again.
    preview.showFirstBtnCheckbox()->setState(ui::ControlStateValue::Off);
    preview.showSecondBtnCheckbox()->setState(ui::ControlStateValue::Off);
    preview.showAlert();
    AlertWindowCore* core = preview.alerWindowCore();
    ASSERT_NE(core, nullptr);
    ZTCustomAlertWindowImpl& w = core->customAlertWindow();
    EXPECT_EQ(w.firstButton()->title(), "OK");
    EXPECT_TRUE(w.secondButton()->isHidden());
    ASSERT_EQ(SheetsManager::shared().queue(preview.window()).size(), 1u);
    w.firstButton()->performClick();
    // The sheet need not leave the queue within the click itself, so the test runs the event loop
    // until the queue is empty or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return SheetsManager::shared().queue(preview.window()).empty(); }));
}
