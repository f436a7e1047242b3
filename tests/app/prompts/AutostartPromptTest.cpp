#include "app/prompts/AutostartWC.h"

#include <gtest/gtest.h>

#include <QDir>

#include "app/panel/PanelPlacement.h"
#include "app/prompts/AutostartWCLocalizable.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "tests/app/AppTestSupport.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

using namespace apptest;

namespace {

TEST(AutostartPromptTest, YesTurnsOnAutoFreeAndTellsTheUserWhenLaunchAtLoginFailed)
{
    TestSettings settings;
    settings.login.succeeds = false;
    AutostartWC prompt(settings.shell, settings.model);
    int alerts = 0;
    prompt.setLoginFailureAlert([&] { ++alerts; });
    prompt.setCleanedSize(150ull << 20);
    prompt.showWindow();
    prompt.mainButtonPressed();
    EXPECT_TRUE(settings.model.autoFreeUpMemory()->value());
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(settings.shell.showAutostartPopupAfterPurge()) << "it may come again";

    settings.login.succeeds = true;
    AutostartWC again(settings.shell, settings.model);
    again.setLoginFailureAlert([&] { ++alerts; });
    again.mainButtonPressed();
    EXPECT_EQ(alerts, 1);
}

TEST(AutostartPromptTest, NoNeverAsksAgain)
{
    TestSettings settings;
    AutostartWC prompt(settings.shell, settings.model);
    prompt.secondaryButtonPressed();
    EXPECT_FALSE(settings.shell.showAutostartPopupAfterPurge());
    EXPECT_FALSE(settings.defaults->object(QStringLiteral("KEY_showAutostartPopupAfterClean")).toBool());
    EXPECT_FALSE(settings.model.autoFreeUpMemory()->value());
}

TEST(AutostartPromptTest, HangsUnderTheItemAndShowsTheFreedAmount)
{
    TestSettings settings;
    AutostartWC prompt(settings.shell, settings.model);
    PanelPlacement p;
    p.screens = {QRect(0, 0, 1920, 1080)};
    p.trayGeometry = QRect(1000, 0, 22, 22);
    prompt.placeUnder(p);
    const QRectF frame = ui::Screen::toQtGlobal(prompt.window()->frame());
    EXPECT_NEAR(frame.left(), 1000 + 17 - AutostartWC::kWidth / 2, 1);
    EXPECT_NEAR(frame.top(), 22, 1);
    prompt.setCleanedSize(157286400);
    EXPECT_TRUE(prompt.cleanedMemoryLabel()->stringValue().contains(QStringLiteral("150 MB")))
        << qPrintable(prompt.cleanedMemoryLabel()->stringValue());
    EXPECT_FALSE(prompt.cleanedMemoryLabel()->stringValue().contains(QStringLiteral("<progress>")));

    // An undecorated popup, shown or not: no title bar of the window manager over the panel.
    prompt.showWindow();
    EXPECT_TRUE(prompt.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The login option is in our own Settings window.
    const QString hint = AutostartWCLocalizable::preferencesHint();
    EXPECT_FALSE(hint.contains(QStringLiteral("System Settings"))) << qPrintable(hint);
    EXPECT_TRUE(hint.contains(QStringLiteral("Virelle's Settings"))) << qPrintable(hint);

    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output/prompts");
    QDir().mkpath(dir);
    EXPECT_TRUE(prompt.window()->contentView()->renderToImage(2.0).save(dir + QStringLiteral("/autostart.png")));
}

} // namespace
