// The shell as the running program builds it: what the gear menu's items reach.
#include <gtest/gtest.h>

#include <QTest>

#include "app/controller/PurgeController.h"
#include "app/delegate/SystemLaunchSteps.h"
#include "app/panel/PanelWindow.h"
#include "app/shell/Shell.h"
#include "app/shell/ShellMenu.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/app/Window.h"
#include "promo/PromoManager.h"
#include "promo/links/PromoLinkSettings.h"
#include "promo/support/SupportDialogWindowPresenter.h"
#include "promo/support/ZTSupportDialogWC.h"

using namespace promo;
using namespace app;

namespace {

constexpr int kContactUsTag = 5;
constexpr int kNewsTag = 6;
constexpr int kShowNewsAutomaticallyTag = 9;

// Contact Us opens the support dialog (which writes the mail only on Send) at the panel's level;
// a build without a support address has no Contact Us.
TEST(SystemLaunchSteps, ContactUsOpensTheSupportDialogAtThePanelsLevel)
{
    PromoLinkSettings settings = PromoLinkSettings::current();
    settings.supportEmail = QStringLiteral("support@example.org");
    PromoLinkSettings::setCurrent(settings);
    SystemLaunchSteps steps;
    steps.loadMainObjects();
    ui::MenuItem* contact = steps.shell().menu().menu().itemWithTag(kContactUsTag);
    ASSERT_TRUE(contact);
    EXPECT_FALSE(contact->isHidden());
    EXPECT_TRUE(steps.shell().menu().validate(*contact));
    steps.shell().panel().setLevel(ui::WindowLevel::StatusBar);
    contact->performAction();
    SupportDialogWindowPresenter& presenter = SupportDialogWindowPresenter::shared();
    ASSERT_TRUE(presenter.vc());
    EXPECT_TRUE(presenter.vc()->window()->isVisible());
    EXPECT_EQ(presenter.level(), static_cast<int>(ui::WindowLevel::StatusBar));
    presenter.vc()->window()->close();
    PromoLinkSettings::resetToBundle();
}

TEST(SystemLaunchSteps, NoSupportAddressNoContactUs)
{
    PromoLinkSettings settings = PromoLinkSettings::current();
    settings.supportEmail.clear();
    PromoLinkSettings::setCurrent(settings);
    SystemLaunchSteps steps;
    steps.loadMainObjects();
    ui::MenuItem* contact = steps.shell().menu().menu().itemWithTag(kContactUsTag);
    ASSERT_TRUE(contact);
    EXPECT_TRUE(contact->isHidden());
    PromoLinkSettings::resetToBundle();
}

// Without a feed address the news items are hidden and do nothing, as the other items without
// an address are.
TEST(SystemLaunchSteps, NoNewsFeedNoNewsItems)
{
    ASSERT_FALSE(PromoManager::hasNewsFeed()) << "this build has no news feed";
    SystemLaunchSteps steps;
    steps.loadMainObjects();
    ui::MenuItem* news = steps.shell().menu().menu().itemWithTag(kNewsTag);
    ui::MenuItem* automatic = steps.shell().menu().menu().itemWithTag(kShowNewsAutomaticallyTag);
    ASSERT_TRUE(news);
    ASSERT_TRUE(automatic);
    EXPECT_TRUE(news->isHidden());
    EXPECT_TRUE(automatic->isHidden());
    EXPECT_FALSE(steps.shell().menu().validate(*news));
}

// The tray icon comes first: the disk section and the memory loop follow once its picture is
// drawn (on the loop's next pass without a tray), before launching finishes; steps gone by then
// leave nothing behind to run.
TEST(SystemLaunchSteps, TheDiskSectionAndTheLoopFollowOnTheNextPass)
{
    {
        SystemLaunchSteps steps;
        steps.loadMainObjects();
        EXPECT_FALSE(steps.shell().panel().bottomSection());
        EXPECT_TRUE(QTest::qWaitFor([&] { return steps.shell().panel().bottomSection() != nullptr; }));
        EXPECT_TRUE(steps.shell().purgeController().isStarted());
    }
    {
        SystemLaunchSteps gone;
        gone.loadMainObjects();
    }
    QTest::qWait(20);
}

} // namespace
