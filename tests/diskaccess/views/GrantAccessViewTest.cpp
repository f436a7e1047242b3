/*
 * Exercises the panel that asks for disk access or confirms it. A helper builds the panel's
 * configuration record, and each setConfigurator() call brings the panel in line with it: texts,
 * help pane, folder list, sandbox command and restart button. Most checks give one panel several
 * records in turn, to see that nothing of the previous state is left over. The layout figures are
 * checked apart from this, through a function that needs no panel.
 */
#include "tests/diskaccess/DiskAccessTestSupport.h"

#include "alerts/alert/AlertApplicationIcon.h"
#include "controls/views/ColoredView.h"
#include "diskaccess/help/GrantAccessHelpViewController.h"
#include "diskaccess/strings/ZTDiskAccessLocalizable.h"
#include "diskaccess/views/DiskAccessLooks.h"
#include "diskaccess/views/UnreadableFoldersView.h"
#include "diskaccess/views/ZTCustomLinkButton.h"
#include "diskaccess/views/ZTDiskAccessVC.h"
#include "diskaccess/views/ZTDraggableLogoView.h"
#include "styles/TagweaveBridge.h"
#include "windows/text/ZTDecorativeTextViewContainer.h"

#include <gtest/gtest.h>

#include <QDir>

using diskaccess_test::writeTestOutput;

namespace {

// The help pane's type follows the flag, as does the last figure passed to it: 0.7 when granted,
// 0.63 for the steps.
ZTDiskAccessVC::Configurator configurator(bool granted)
{
    ZTDiskAccessVC::Configurator c;
    c.isDiskAccessGranted = granted;
    c.appName = QStringLiteral("Virelle");
    c.titleStyle = DiskAccessLooks::textStyle(18, true);
    c.descriptionStyle = {DiskAccessLooks::textStyle(13), DiskAccessLooks::decorations()};
    c.grantAccessHelpViewConfig = GrantAccessHelpViewConfig::make(
        granted ? GrantAccessHelpViewType::granted : GrantAccessHelpViewType::displaySteps, c.appName,
        AlertApplicationIcon::image(), true, granted ? 0.7 : 0.63);
    c.titleString = QStringLiteral("Allow reading your folders");
    c.linkBtnStyle = DiskAccessLooks::textStyle(12, false, ui::TextAlignment::Left, DiskAccessLooks::accentColor());
    c.linkBtnURL = QUrl(QStringLiteral("https://virelle.example/help/disk-access"));
    c.hideLogoView = true;
    c.logoViewConfigurator
        = ZTDiskAccessVC::LogoViewConfigurator{ui::Color::fromRGBA8(0xee, 0xf2, 0xfa), 14, nullptr, {}, 0, 0, 24};
    return c;
}

} // namespace

TEST(GrantAccessView, GeometryOfBothStates)
{
    struct Case {
        bool granted, still, hideLink;
        double descriptionTop, shotTop, xCenter;
        bool top, secondary;
    };
    // Granted gives 264, 38 and 17 whether or not the link is hidden. Without access the
    // description starts at 273, or at 277 with a still image. actionButtonTopSecondaryActive
    // follows hideLink in both states, while actionButtonTopActive is set in the cases without
    // access that keep the link, so no case has both.
    for (const Case& c : {Case{true, false, false, 264, 38, 17, false, false},
             Case{false, false, false, 273, 26, 29, true, false}, Case{false, true, false, 277, 26, 29, true, false},
             Case{false, false, true, 273, 26, 29, false, true}, Case{true, false, true, 264, 38, 17, false, true}}) {
        const auto g = ZTDiskAccessVC::geometryFor(c.granted, c.still, c.hideLink);
        EXPECT_EQ(g.descriptionTop, c.descriptionTop);
        EXPECT_EQ(g.screenshotContainerTop, c.shotTop);
        EXPECT_EQ(g.screenshotContainerXCenter, c.xCenter);
        EXPECT_EQ(g.actionButtonTopActive, c.top);
        EXPECT_EQ(g.actionButtonTopSecondaryActive, c.secondary);
        EXPECT_EQ(g.imageViewTop, 2);
    }
}

TEST(GrantAccessView, TextsFollowTheStateTheSandboxAndTheUnreadableFolders)
{
    // One panel serves all three states in turn, so the test also covers parts that must appear
    // again after being hidden.
    ZTDiskAccessVC vc;
    auto c = configurator(true);
    vc.setConfigurator(c);
    EXPECT_EQ(vc.titleField()->stringValue(), QStringLiteral("Disk access enabled for Virelle"));
    EXPECT_TRUE(vc.unreadableFoldersView()->isHidden());
    EXPECT_TRUE(vc.commandField()->isHidden());
    writeTestOutput(vc.view()->renderToImage(2.0), QStringLiteral("diskaccess-grant-access-view-granted.png"));

    c = configurator(false);
    c.unreadableFolders = {QDir::homePath() + QStringLiteral("/.cache"), QStringLiteral("/srv/shared/Downloads")};
    vc.setConfigurator(c);
    EXPECT_EQ(vc.titleField()->stringValue(), c.titleString);
    EXPECT_FALSE(vc.unreadableFoldersView()->isHidden());
    EXPECT_EQ(vc.unreadableFoldersView()->showButtons().size(), 2);
    QStringList shown;
    vc.unreadableFoldersView()->setShowAction([&](const QString& f) { shown << f; });
    // The buttons follow the order of unreadableFolders, so the last one must report the second
    // path in full.
    vc.unreadableFoldersView()->showButtons().last()->performClick();
    EXPECT_EQ(shown, QStringList{QStringLiteral("/srv/shared/Downloads")});
    EXPECT_EQ(vc.actionBtn()->title(), ZTDiskAccessLocalizable::btnTitleOpenSettingsToGrantAccess());
    writeTestOutput(vc.view()->renderToImage(2.0), QStringLiteral("diskaccess-grant-access-view-steps.png"));

    // A sandbox: the exact command, and a restart to apply it.
    c.unreadableFolders = {QDir::homePath()};
    // Kind and id are enough for grantCommand(), so no detection is needed here.
    c.sandbox.kind = SandboxInfo::Kind::Flatpak;
    c.sandbox.appId = QStringLiteral("org.zeltrano.Virelle");
    int restarts = 0;
    c.restartAction = [&] { ++restarts; };
    vc.setConfigurator(c);
    EXPECT_EQ(vc.commandField()->stringValue(),
        QStringLiteral("flatpak override --user --filesystem=home org.zeltrano.Virelle"));
    EXPECT_FALSE(vc.restartBtn()->isHidden());
    vc.restartBtn()->performClick();
    EXPECT_EQ(restarts, 1);
    // descriptionText() works from the record alone, and the command must appear in that text as
    // well as in its own field.
    EXPECT_TRUE(ZTDiskAccessVC::descriptionText(c).contains(c.sandbox.grantCommand()));
    writeTestOutput(vc.view()->renderToImage(2.0), QStringLiteral("diskaccess-grant-access-view-sandbox.png"));
}

TEST(GrantAccessView, SecondConfiguratorReplacesTheHelpPaneAndAStillImageDropsIt)
{
    ZTDiskAccessVC vc;
    vc.setConfigurator(configurator(false));
    ui::View* first = vc.leftView();
    vc.setConfigurator(configurator(false));
    EXPECT_EQ(vc.helpPanesMade(), 2);
    EXPECT_NE(vc.leftView(), first);
    // Finding the new pane once shows that it was added, and a container size of one shows that
    // the old pane was removed. Otherwise panes would pile up with every setConfigurator().
    int panes = 0;
    for (ui::View* v : vc.customScreenshotContainerView()->subviews())
        panes += v == vc.leftView() ? 1 : 0;
    EXPECT_EQ(panes, 1);
    EXPECT_EQ(vc.customScreenshotContainerView()->subviews().size(), 1u) << "the first pane left the container";

    auto still = configurator(false);
    // A still image takes the place of the help pane, although the record also carries a pane
    // configuration.
    still.leftContainerImageViewContent = AlertApplicationIcon::image();
    vc.setConfigurator(still);
    EXPECT_EQ(vc.grantAccessHelpViewController(), nullptr);
    EXPECT_EQ(vc.leftView(), nullptr);
    EXPECT_FALSE(vc.leftContainerImageView()->isHidden());
    EXPECT_EQ(vc.geometry().descriptionTop, 277);

    auto hidden = configurator(false);
    hidden.hideLinkButton = true;
    hidden.hideActionButton = true;
    vc.setConfigurator(hidden);
    EXPECT_TRUE(vc.instructionBtn()->isHidden());
    EXPECT_TRUE(vc.actionBtn()->isHidden());
    EXPECT_TRUE(vc.geometry().actionButtonTopSecondaryActive);
}

TEST(GrantAccessView, ActionAndLinkWithoutTheirPartsDoNothing)
{
    ZTDiskAccessVC vc;
    vc.actionButtonPressed(); // no configurator
    auto c = configurator(false);
    // Without a URL the link press below has nothing to open, while the action is still called
    // once.
    c.linkBtnURL.reset();
    int actions = 0;
    c.actionBtnAction = [&] { ++actions; };
    vc.setConfigurator(c);
    vc.linkButtonPressed();
    vc.actionButtonPressed();
    EXPECT_EQ(actions, 1);
    // The record sets no link text, so the button shows the localized title.
    EXPECT_EQ(vc.instructionBtn()->linkTitle(), ZTDiskAccessLocalizable::linkTitleReadDetailedInstruction());
}
