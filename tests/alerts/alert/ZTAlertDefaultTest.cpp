/*
 * Checks the alert that forwards to the platform's ui::Alert: texts, buttons and the suppression
 * button pass through, and sheets go by way of SheetsManager's queue. Button answers count up from
 * 1000 in the order of adding.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "alerts/alert/ZTAlertDefault.h"
#include "controls/windows/SheetsManager.h"
#include "platform/ui/app/Alert.h"
#include "platform/ui/app/Window.h"

TEST(ZTAlertDefaultTest, ForwardsToTheSystemStyleAlert)
{
    ZTAlertDefault alert(std::make_shared<ui::Alert>());
    alert.setMessageText("Message");
    alert.setInformativeText("Details");
    alert.addButtons({"OK", "Cancel"});
    alert.setShowsSuppressionButton(true);
    EXPECT_EQ(alert.messageText(), "Message");
    EXPECT_EQ(alert.informativeText(), "Details");
    EXPECT_EQ(alert.alert().buttons().size(), 2u);
    EXPECT_TRUE(alert.showsSuppressionButton());
    EXPECT_EQ(alert.suppressionButton(), alert.alert().suppressionButton());
    // Two buttons answer 1000 and 1001; the other codes belong to no button and must give false as
    // well.
    for (int code : {999, 1000, 1001, 1002, 1003})
        EXPECT_FALSE(alert.isResponseAlternated(code));
}

TEST(ZTAlertDefaultTest, SheetsGoThroughTheQueueAndOnlyThePlainHandlerRuns)
{
    ui::Window parent(ui::Rect(0, 0, 500, 300));
    ZTAlertDefault alert(std::make_shared<ui::Alert>());
    alert.addButtons({"OK", "Cancel"});
    int plain = 0, alternate = 0;
    alert.beginSheetModalForWindow(
        &parent, [&](int r) { plain = r; }, [&](int) { ++alternate; });
    // The sheet is in the queue as soon as the call returns, before any event loop has run.
    EXPECT_EQ(SheetsManager::shared().queue(&parent).size(), 1u);
    alert.alert().buttons()[1]->performClick();
    // The answer may need the event loop, so the test waits; index 1 gives 1000 + 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return plain != 0; }));
    EXPECT_EQ(plain, 1001);
    EXPECT_EQ(alternate, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return SheetsManager::shared().queue(&parent).empty(); }));
}

TEST(ZTAlertDefaultTest, SystemStyleAlertAnswersModallyWithOkWhenEmpty)
{
    ui::Alert alert;
    // runModal blocks, so the click is queued first. By the time it fires the alert has added a
    // button of its own.
    QTimer::singleShot(0, [&] { alert.buttons().front()->performClick(); });
    EXPECT_EQ(alert.runModal(), 1000);
    EXPECT_EQ(alert.buttons().front()->title(), "OK");
    EXPECT_EQ(alert.buttons().front()->keyEquivalent(), "\r");
}
