#include "app/shell/Shell.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "app/controller/PurgeController.h"
#include "app/panel/PanelWindow.h"
#include "app/shell/ShellMenu.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"

namespace {

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(ShellMenuTest, ValidationFollowsThePurgeAndTheHooksThereAre)
{
    bool purging = false;
    int freeUps = 0;
    ShellMenu::Actions a;
    a.freeUp = [&] { ++freeUps; };
    a.isPurging = [&] { return purging; };
    a.quit = [] {};
    ShellMenu menu(a);
    EXPECT_TRUE(menu.validate(*menu.freeUpItem()));
    purging = true;
    EXPECT_FALSE(menu.validate(*menu.freeUpItem()));
    EXPECT_TRUE(menu.resetItem()->isHidden());
    EXPECT_FALSE(menu.validate(*menu.menu().itemWithTag(3))) << "no About window in this build";
    EXPECT_TRUE(menu.validate(*menu.menu().itemWithTag(8)));
    EXPECT_EQ(menu.menu().itemAtIndex(0)->title(), QStringLiteral("Free up Memory"));
}

// The wiring: start once, the loop feeds the panel, a show request opens it and a click on the
// status item closes it again.
TEST(ShellTest, StartsTheLoopAndShowsThePanelOnRequest)
{
    Shell shell;
    shell.start();
    shell.start();
    EXPECT_TRUE(shell.purgeController().isStarted());
    spin(50);
    EXPECT_TRUE(shell.purgeController().hasReading());
    Shell::ShowMainWindowAndMakeActive();
    // 0.1 s for the request, then at most 20 × 10 ms waiting for a tray that tells no geometry.
    spin(700);
    EXPECT_TRUE(shell.panel().isVisible());
    EXPECT_FALSE(shell.panel().ramUsedLabel()->stringValue().isEmpty());
    shell.statusItemAction();
    spin(50);
    EXPECT_FALSE(shell.panel().isVisible());
}

} // namespace
