#include "app/shell/Shell.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "app/controller/PurgeController.h"
#include "app/panel/PanelWindow.h"
#include "app/shell/ShellMenu.h"
#include "app/statusitem/StatusItemController.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/app/StatusItem.h"
#include "platform/ui/app/StatusNotifierActivation.h"
#include "platform/ui/app/Window.h"
#include "preferences/strings/PanelWindowContextualMenuLocalizable.h"
#include "tests/app/AppTestSupport.h"

using namespace preferences;
using namespace app;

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

TEST(ShellMenuTest, ShowNewsAutomaticallyFlipsItsStoredChoiceAndResetRunsItsAction)
{
    bool stored = true;
    int resets = 0;
    ShellMenu::Actions a;
    a.isNeedShowNewsAutomatically = [&] { return stored; };
    a.setNeedShowNewsAutomatically = [&](bool on) { stored = on; };
    a.resetUserDefaults = [&] { ++resets; };
    ShellMenu menu(a);
    ui::MenuItem* item = menu.showNewsAutomaticallyItem();
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isHidden());
    EXPECT_EQ(item->title(), PanelWindowContextualMenuLocalizable::showNewsAutomaticallyMenuItemTitle());
    EXPECT_TRUE(menu.validate(*item));
    EXPECT_EQ(item->state(), ui::ControlStateValue::On);
    item->performAction();
    EXPECT_FALSE(stored);
    EXPECT_EQ(item->state(), ui::ControlStateValue::Off);
    stored = true; // changed elsewhere: the menu shows it when it opens
    EXPECT_TRUE(menu.validate(*item));
    EXPECT_EQ(item->state(), ui::ControlStateValue::On);

    EXPECT_TRUE(menu.resetItem()->isHidden());
    EXPECT_TRUE(menu.validate(*menu.resetItem()));
    menu.resetItem()->performAction();
    EXPECT_EQ(resets, 1);
}

TEST(ShellTest, NewsAreAskedForThreeSecondsAfterStartAndSheetsSitBelowTheHeader)
{
    platform::dispatch::ManualExecutor queue;
    int asked = 0;
    Shell::Hooks hooks;
    hooks.queue = &queue;
    hooks.showNewsAutomatically = [&] { ++asked; };
    Shell shell(hooks);
    shell.start();
    queue.advance(2.9);
    EXPECT_EQ(asked, 0);
    queue.advance(0.2);
    EXPECT_EQ(asked, 1);
    shell.start();
    queue.advance(5);
    EXPECT_EQ(asked, 1) << "once per run";

    // The shell positions the panel's sheets: 40 points below where the window would put them.
    EXPECT_EQ(shell.panel().delegate(), &shell);
    ui::Window sheet(ui::Rect(0, 0, 100, 50));
    const ui::Rect proposed(0, 500, 300, 0);
    EXPECT_EQ(shell.willPositionSheet(shell.panel(), sheet, proposed), ui::Rect(0, 460, 300, 0));
    shell.panel().beginSheet(&sheet);
    const ui::Rect panel = shell.panel().frame();
    EXPECT_NEAR(sheet.frame().origin.y + sheet.frame().size.height, panel.origin.y + panel.size.height - 40, 1);
    shell.panel().endSheet(&sheet, 0);
}

// The hidden reset item of the running shell empties the application's stored settings, in
// memory and on disk; every setting reads its default again.
TEST(ShellTest, TheResetItemRemovesEveryStoredSetting)
{
    platform::UserDefaults& standard = platform::UserDefaults::standard();
    Shell shell;
    ui::MenuItem* item = shell.menu().showNewsAutomaticallyItem();
    item->performAction();
    ASSERT_TRUE(standard.synchronize());
    ASSERT_TRUE(standard.storedKeys().contains(QStringLiteral("KEY_NeedShowNewsAutomatically")));
    ASSERT_TRUE(shell.menu().resetItem()->isHidden());
    ASSERT_TRUE(shell.menu().validate(*shell.menu().resetItem()));
    shell.menu().resetItem()->performAction();
    EXPECT_TRUE(standard.storedKeys().isEmpty());
    EXPECT_TRUE(platform::UserDefaults(standard.filePath()).storedKeys().isEmpty());
    EXPECT_TRUE(shell.menu().validate(*item));
    EXPECT_EQ(item->state(), ui::ControlStateValue::On) << "the automatic news are on again";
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

// The panel is built on first use, after the loop has measured and freed: it shows the figures,
// the last free-up and a free-up still running as if it had heard them all.
TEST(ShellTest, APanelBuiltLateShowsWhatTheControllerKnows)
{
    auto statistics = std::make_shared<apptest::ScriptedStatistics>();
    auto engine = std::make_shared<apptest::HeldPurgeEngine>();
    Shell::Hooks hooks;
    hooks.statistics = statistics;
    hooks.engine = engine;
    Shell shell(hooks);
    EXPECT_FALSE(shell.hasPanel()) << "the status item does not wait for the panel";
    statistics->current = apptest::statsWithFreeBytes(2ull << 30);
    shell.purgeController().tick(false);
    // An automatic free-up that frees 400 MiB; the next one is still running.
    shell.purgeController().freeUp(false);
    statistics->current = apptest::statsWithFreeBytes((2ull << 30) + (400ull << 20));
    engine->finish();
    shell.purgeController().freeUp(false);
    ASSERT_TRUE(shell.purgeController().isPurging());
    EXPECT_FALSE(shell.hasPanel());

    PanelWindow& panel = shell.panel();
    EXPECT_TRUE(shell.hasPanel());
    EXPECT_EQ(&shell.panel(), &panel) << "built once";
    // A hidden panel shows its figures when it is shown.
    shell.showMainWindowAndMakeActive();
    spin(700);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.ramUsedLabel()->stringValue(), QStringLiteral("40%")); // 1.6 of 4 GiB
    EXPECT_TRUE(panel.usedSizeString().contains(QStringLiteral("1.6"))) << qPrintable(panel.usedSizeString());
    EXPECT_TRUE(panel.cleanedSizeString().contains(QStringLiteral("400"))) << qPrintable(panel.cleanedSizeString());
    EXPECT_FALSE(panel.freeUpButton()->isEnabled()) << "the running free-up shows";

    // From now on it hears the controller itself.
    engine->finish();
    EXPECT_TRUE(panel.freeUpButton()->isEnabled());
    statistics->current = apptest::statsWithFreeBytes(1ull << 30);
    shell.purgeController().tick(false);
    EXPECT_EQ(panel.ramUsedLabel()->stringValue(), QStringLiteral("75%"));
    shell.statusItemAction();
    spin(50);
    EXPECT_FALSE(panel.isVisible());
}

} // namespace

namespace {

// A desktop without a tray is told so once, a few seconds after start, in a notice that says
// what to do; one with a tray is told nothing.
TEST(ShellTest, ADesktopWithoutATrayIsToldOnceWhatToDo)
{
    for (const bool tray : {false, true}) {
        platform::dispatch::ManualExecutor queue;
        auto notices = std::make_shared<apptest::RecordingNotifier>();
        int asked = 0;
        Shell::Hooks hooks;
        hooks.queue = &queue;
        hooks.notifier = notices;
        hooks.trayHostPresent = [&] {
            ++asked;
            return tray;
        };
        Shell shell(hooks);
        shell.start();
        queue.advance(Shell::kTrayWaitSeconds - 0.5);
        EXPECT_EQ(notices->count, 0) << "a tray that comes up with the session is waited for";
        queue.advance(1);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(notices->count, tray ? 0 : 1) << (tray ? "with a tray" : "without a tray");
        EXPECT_EQ(shell.toldNoTray(), !tray);
        if (!tray) {
            EXPECT_TRUE(notices->lastText.contains(QStringLiteral("AppIndicator"))) << qPrintable(notices->lastText);
            EXPECT_TRUE(notices->lastText.contains(QStringLiteral("start Virelle again")));
        }
        shell.start();
        queue.advance(2 * Shell::kTrayWaitSeconds);
        EXPECT_EQ(notices->count, tray ? 0 : 1) << "once per run";
    }
}

// "Settings…" from the tray's menu opens Settings alone: the activation its window brings opens
// no panel over it. A request to show the panel after that works as before.
TEST(ShellTest, SettingsFromTheTrayMenuOpensNoPanel)
{
    platform::dispatch::ManualExecutor queue;
    int opened = 0;
    Shell::Hooks hooks;
    hooks.queue = &queue;
    hooks.openPreferences = [&] {
        ++opened;
        // The window takes the focus and the application becomes active.
        Shell::ShowMainWindowAndMakeActive();
    };
    Shell shell(hooks);
    ui::MenuItem* settings
        = shell.statusItem().menu()->itemWithTitle(PanelWindowContextualMenuLocalizable::settingsMenuItemTitle());
    ASSERT_TRUE(settings);
    settings->performAction();
    EXPECT_EQ(opened, 1);
    spin(400);
    EXPECT_FALSE(shell.hasPanel() && shell.panel().isVisible()) << "the panel opened over Settings";

    // The menu's own item for the panel opens it at once, Settings or not.
    {
        ui::MenuItem* open = nullptr;
        for (ui::MenuItem* item : shell.statusItem().menu()->items())
            if (!open && item->title().startsWith(QStringLiteral("Open ")))
                open = item;
        ASSERT_TRUE(open) << "no item opens the panel";
        open->performAction();
        spin(700);
        EXPECT_TRUE(shell.hasPanel() && shell.panel().isVisible()) << qPrintable(open->title());
        shell.panel().close();
        spin(300);
    }
    settings->performAction();
    spin(400);
    EXPECT_FALSE(shell.panel().isVisible()) << "the panel opened over Settings";

    queue.advance(Shell::kOwnActivationSeconds + 0.1);
    Shell::ShowMainWindowAndMakeActive();
    spin(700);
    EXPECT_TRUE(shell.panel().isVisible());
}

} // namespace

namespace {

// A status-notifier host tells where it was clicked only with the click: the panel opened later
// without one (a click the host sent no position for, a request) goes there again.
TEST(ShellTest, ThePanelGoesWhereTheLastClickWithAPositionWas)
{
    Shell shell;
    ui::StatusItem* item = shell.statusItem().statusItem();
    ASSERT_TRUE(item);
    auto arrowX = [&] {
        const auto place = shell.panel().lastPlace();
        return place ? shell.panel().lastPlacedTopLeft()->x() + place->arrowCentre : -1;
    };
    ui::StatusNotifierActivation::record(500, 10);
    item->simulateClick(QSystemTrayIcon::Trigger);
    spin(400);
    ASSERT_TRUE(shell.panel().isVisible());
    const int first = arrowX();
    EXPECT_LE(std::abs(first - 500), 2);

    shell.statusItemAction();
    spin(50);
    ASSERT_FALSE(shell.panel().isVisible());
    item->simulateClick(QSystemTrayIcon::Context); // a press the host sends no position for
    spin(400);
    ASSERT_TRUE(shell.panel().isVisible());
    EXPECT_EQ(arrowX(), first);

    shell.statusItemAction();
    spin(50);
    Shell::ShowMainWindowAndMakeActive();
    spin(700);
    ASSERT_TRUE(shell.panel().isVisible());
    EXPECT_EQ(arrowX(), first);
}

} // namespace
