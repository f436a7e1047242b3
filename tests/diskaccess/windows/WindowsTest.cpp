/*
 * Exercises the windows that ask for disk access: the alert and the instruction popup behind their
 * presenters, the full and the compact access windows, the general panel and the preferences tab.
 * Access comes from a fake check whose flag the tests flip, and polling runs on executors that
 * move only when drained or advanced, so each step happens at a known point. A polled change
 * travels from the timer queue to the main queue and then to the screen, which closes or switches
 * its face. Two of the windows instead check again when the application becomes active.
 */
#include "tests/diskaccess/DiskAccessTestSupport.h"

#include "alerts/alert/AlertApplicationIcon.h"
#include "controls/windows/CustomPresentableWindowSheet.h"
#include "diskaccess/help/GAStyles.h"
#include "diskaccess/poll/ZTDiskAccessTimer.h"
#include "diskaccess/strings/FullDiskAccessWindowLocalizable.h"
#include "diskaccess/strings/ZTDiskAccessAlertLocalizable.h"
#include "diskaccess/strings/ZTDiskAccessInstructionPopupLocalizable.h"
#include "diskaccess/strings/ZTDiskAccessLocalizable.h"
#include "diskaccess/views/DiskAccessLooks.h"
#include "diskaccess/views/ZTDiskAccessTabVC.h"
#include "diskaccess/views/ZTGrantAccessVC.h"
#include "diskaccess/windows/ZTDiskAccessAlertPresenterImpl.h"
#include "diskaccess/windows/ZTDiskAccessInstructionPopupPresenterImpl.h"
#include "diskaccess/windows/ZTDiskAccessWC.h"
#include "diskaccess/windows/ZTFullDiskAccessWC.h"
#include "diskaccess/windows/ZTGrantAccessWC.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/views/DragSession.h"
#include "styles/TagweaveBridge.h"
#include "windows/text/ZTUnsmoothableTextViewContainer.h"

#include <gtest/gtest.h>

#include <QDrag>
#include <QMimeData>

using namespace diskaccess_test;
using platform::dispatch::ManualExecutor;

namespace {

// Title and button texts are left unset here, and the test then expects the localized ones on the
// window.
ZTDiskAccessAlertWC::Configurator alertLook()
{
    ZTDiskAccessAlertWC::Configurator c;
    c.message = QStringLiteral("Some of your folders cannot be read, so the junk found there is left out of the "
                               "total. <a>Which folders?</a>");
    c.titleLabelStyle = DiskAccessLooks::textStyle(17, true);
    c.messageTextStyle = DiskAccessLooks::textStyle(13);
    c.backgroundColor = DiskAccessLooks::windowBackgroundColor();
    c.mainBorderColor = ui::Color::fromRGBA8(0xd6, 0xdb, 0xe4);
    c.mainBorderWidth = 1;
    c.alertImage = AlertApplicationIcon::image();
    return c;
}

// Gives the styles of the steps but not their texts; firstStepText() supplies the first one with
// its number in front.
ZTDiskAccessInstructionPopupWC::Configurator popupLook()
{
    ZTDiskAccessInstructionPopupWC::Configurator c;
    c.newSystemsInstructionImage = GAStyles::image(QStringLiteral("disk_access_steps"));
    c.titleLabelStyle = DiskAccessLooks::textStyle(20, true);
    c.descriptionLabelStyle
        = DiskAccessLooks::textStyle(13, false, ui::TextAlignment::Natural, DiskAccessLooks::secondaryTextColor());
    c.descriptionString = QStringLiteral("Virelle measures the junk in your home, cache, download and trash "
                                         "folders. Some of them cannot be read yet.");
    c.firstStepInstructionTextStyle = {DiskAccessLooks::textStyle(13), DiskAccessLooks::decorations()};
    c.otherStepsInstructionTextStyle = {DiskAccessLooks::textStyle(13), DiskAccessLooks::decorations()};
    c.backgroundColor = DiskAccessLooks::windowBackgroundColor();
    c.mainBorderColor = ui::Color::fromRGBA8(0xd6, 0xdb, 0xe4);
    c.mainBorderWidth = 1;
    c.gradientBg = ui::Gradient::make(ui::Color::fromRGBA8(0xe9, 0xf0, 0xfd), ui::Color::fromRGBA8(0xf6, 0xf9, 0xff));
    c.gradientAngle = 90;
    c.dragIconLabelStyle
        = DiskAccessLooks::textStyle(12, false, ui::TextAlignment::Natural, DiskAccessLooks::secondaryTextColor());
    c.helpUrl = QUrl(QStringLiteral("https://virelle.example/help/disk-access"));
    return c;
}

// Timers made by poll() use this check and these two queues, so a test changes the outcome by
// setting granted and then runs the queues by hand. No waiting for real time is needed.
struct ScreenFixture : ::testing::Test {
    std::shared_ptr<FakeAccessCheck> check = std::make_shared<FakeAccessCheck>();
    ManualExecutor timerQueue{QStringLiteral("poll")};
    ManualExecutor mainQueue{QStringLiteral("main")};
    std::unique_ptr<ZTDiskAccessTimer> poll()
    {
        return std::make_unique<ZTDiskAccessTimer>(check, timerQueue, mainQueue);
    }
};

// Keeps the actions in the order reported, so a test can compare the whole history and spot a
// repeated close.
struct RecordingAlertDelegate final : ZTDiskAccessAlertDelegate {
    std::vector<ZTDiskAccessAlertAction> actions;
    void diskAccessAlert(const ZTDiskAccessAlertAction& a) override { actions.push_back(a); }
};

// Stores the action without its source, since the tests here show the popup on its own.
struct RecordingPopupDelegate final : ZTDiskAccessInstructionPopupDelegate {
    std::vector<ZTDiskAccessInstructionPopupAction> actions;
    void instructionPopup(const ZTDiskAccessInstructionPopupAction& a, ZTDiskAccessInstructionPopupSource) override
    {
        actions.push_back(a);
    }
};

} // namespace

TEST_F(ScreenFixture, AlertPollsOnlyWhileShownAndClosesWhenAccessArrives)
{
    // The presenter takes over the window controller, so after the move it is reached through
    // alertWC() and wc is null. The record is set before that.
    auto wc = std::make_unique<ZTDiskAccessAlertWC>(poll());
    wc->setConfigurator(alertLook());
    ZTDiskAccessAlertPresenterImpl presenter(std::move(wc));
    RecordingAlertDelegate delegate;
    presenter.setDelegate(&delegate);
    EXPECT_FALSE(presenter.alertWC().diskAccessTimer().isRunning()) << "no poll before the alert shows";
    ui::Window parent(ui::Rect(0, 0, 800, 600));
    parent.makeKeyAndOrderFront();
    // Presenting is what starts the poll. The queues are not drained until granted is set, so the
    // alert stays up while its contents are compared.
    presenter.present(&parent);
    EXPECT_TRUE(presenter.alertWC().diskAccessTimer().isRunning());
    EXPECT_EQ(presenter.alertWC().alertTitle()->stringValue(),
        ZTDiskAccessAlertLocalizable::fullDiskAccessNotProvidedAlertTitle());
    EXPECT_EQ(presenter.alertWC().grantAccessButton()->title(),
        ZTDiskAccessAlertLocalizable::openSettingsToGrantAccessButtonTitle());
    EXPECT_EQ(presenter.alertWC().showNotificationsButton()->title(),
        ZTDiskAccessAlertLocalizable::proceedWithNotificationsButtonTitle());
    EXPECT_EQ(presenter.alertWC().textContainerWidth(), ZTDiskAccessAlertWC::kTextContainerWidth);
    writeTestOutput(
        presenter.alertWC().window()->contentView()->renderToImage(2.0), QStringLiteral("diskaccess-alert.png"));

    // A link in the message reports readMore and is left for the text view to open.
    EXPECT_FALSE(presenter.alertWC().onZTTextViewContainerClickedOnLink(
        *presenter.alertWC().messageTextView(), QUrl(QStringLiteral("https://virelle.example"))));
    check->granted = true;
    // The order matters: the timer queue runs the check and puts its result on the main queue,
    // which then closes the alert. Drained the other way round, the main queue would have nothing
    // to deliver yet and the alert would still be open.
    timerQueue.drain();
    mainQueue.drain();
    EXPECT_FALSE(presenter.alertWC().diskAccessTimer().isRunning());
    // The count is exact, unlike in the popup's test, so a second shown or a second close would
    // fail here.
    ASSERT_EQ(delegate.actions.size(), 3u);
    EXPECT_TRUE(delegate.actions[0] == ZTDiskAccessAlertAction::shown());
    EXPECT_TRUE(delegate.actions[1] == ZTDiskAccessAlertAction::readMore());
    EXPECT_TRUE(delegate.actions[2] == ZTDiskAccessAlertAction::close(ZTDiskAccessAlertCloseReason::accessReceived));
}

TEST_F(ScreenFixture, PopupCompletionRunsOnceAndThePollStopsWithIt)
{
    auto wc = std::make_unique<ZTDiskAccessInstructionPopupWC>(poll());
    wc->setConfigurator(popupLook());
    ZTDiskAccessInstructionPopupPresenterImpl presenter(std::move(wc));
    RecordingPopupDelegate delegate;
    presenter.setDelegate(&delegate);
    int completions = 0;
    // The popup is shown without a parent window, and its completion is held until the popup
    // closes.
    presenter.show([&] { ++completions; });
    EXPECT_TRUE(presenter.popupWC().diskAccessTimer().isRunning());
    auto& popup = presenter.popupWC();
    EXPECT_EQ(popup.grantAccessButton()->title(), ZTDiskAccessInstructionPopupLocalizable::openSystemSettings());
    EXPECT_EQ(popup.continueButton()->title(), ZTDiskAccessInstructionPopupLocalizable::continueWithLimitedAccess());
    EXPECT_EQ(popup.helpButton()->toolTip(), ZTDiskAccessInstructionPopupLocalizable::helpButtonTooltip());
    EXPECT_TRUE(ZTDiskAccessInstructionPopupWC::firstStepText().startsWith(QStringLiteral("<b>«n»1.«/n»</b> ")));
    writeTestOutput(
        popup.window()->contentView()->renderToImage(2.0), QStringLiteral("diskaccess-instruction-popup.png"));
    // Besides starting the logo's bounce, this press is remembered, and the close action later
    // carries it as didClickOpenSettings.
    popup.grantAccessButtonPressed();
    EXPECT_TRUE(popup.draggableLogoView()->isAnimating());
    popup.closeButtonPressed();
    popup.closeButtonPressed(); // a second close cannot run the completion again
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(popup.diskAccessTimer().isRunning());
    // The next lines index the first three entries, so this assertion stops the test before it
    // could read past the end.
    ASSERT_GE(delegate.actions.size(), 3u);
    EXPECT_EQ(delegate.actions[0].kind, ZTDiskAccessInstructionPopupAction::Kind::firstShown);
    EXPECT_EQ(delegate.actions[1].kind, ZTDiskAccessInstructionPopupAction::Kind::openSettings);
    EXPECT_EQ(delegate.actions[2].kind, ZTDiskAccessInstructionPopupAction::Kind::close);
    EXPECT_TRUE(delegate.actions[2].didClickOpenSettings);
}

TEST_F(ScreenFixture, LogoDragRefusedOrDroppedNowhereEndsDefinedly)
{
    // Puts a shared access check in place for this test, separate from the fixture's. The poll
    // uses the fixture's check, while the end of a drag goes by this one, which is why the grant
    // further down is made on scope.check.
    SharedCheckScope scope;
    auto wc = std::make_unique<ZTDiskAccessInstructionPopupWC>(poll());
    wc->setConfigurator(popupLook());
    ZTDiskAccessInstructionPopupPresenterImpl presenter(std::move(wc));
    RecordingPopupDelegate delegate;
    presenter.setDelegate(&delegate);
    presenter.show();
    ZTJumpingDraggableLogoView* logo = presenter.popupWC().draggableLogoView();
    QList<QUrl> carried;
    Qt::DropActions offered;
    // Replaces the real drag loop, which would wait for the mouse. The lambda captures carried and
    // offered by reference, so it has to be removed before this test ends; setting an empty runner
    // does that.
    ui::DragSession::setRunnerForTesting([&](QDrag& drag, Qt::DropActions o) {
        carried = drag.mimeData()->urls();
        offered = o;
        return Qt::IgnoreAction; // the target refuses
    });
    // A refusal by the target comes back from startDrag() as DragOperationNone, yet the drag is
    // still reported to the delegate as dragIcon.
    EXPECT_EQ(logo->startDrag(), unsigned(ui::DragOperationNone));
    EXPECT_EQ(offered, Qt::DropActions(Qt::LinkAction));
    ASSERT_EQ(carried.size(), 1);
    EXPECT_TRUE(carried.first().isLocalFile());
    EXPECT_EQ(delegate.actions.back().kind, ZTDiskAccessInstructionPopupAction::Kind::dragIcon);
    EXPECT_TRUE(presenter.popupWC().diskAccessTimer().isRunning()) << "still missing: the popup stays";
    scope.check->granted = true; // a drag that ends after the grant closes the popup
    // The runner refuses again, so the close comes from access being found when the drag ends and
    // not from a successful drop. The queues stay undrained, so the poll cannot be the cause
    // either.
    logo->startDrag();
    ui::DragSession::setRunnerForTesting({});
    EXPECT_EQ(delegate.actions.back().kind, ZTDiskAccessInstructionPopupAction::Kind::close);
    EXPECT_EQ(delegate.actions.back().reason, ZTDiskAccessInstructionPopupCloseReason::accessReceived);
}

TEST(GrantAccessWindows, CloseOnActivationOnlyWithAccessAndOnePanelAtATime)
{
    auto check = std::make_shared<FakeAccessCheck>();
    ZTDiskAccessWC wc;
    wc.setAccessCheck(check);
    wc.setConfigurator(
        GrantAccessWindowBase::Configurator{12, nullptr, 14, 14, DiskAccessLooks::windowBackgroundColor(),
            ZTDiskAccessLocalizable::tabName(), DiskAccessLooks::textStyle(13, true, ui::TextAlignment::Center)});
    ZTDiskAccessVC::Configurator panel;
    panel.appName = QStringLiteral("Virelle");
    panel.titleString = QStringLiteral("Allow reading your folders");
    panel.titleStyle = DiskAccessLooks::textStyle(18, true);
    panel.descriptionStyle = {DiskAccessLooks::textStyle(13), DiskAccessLooks::decorations()};
    panel.hideLogoView = true;
    panel.grantAccessHelpViewConfig = GrantAccessHelpViewConfig::make(
        GrantAccessHelpViewType::displaySteps, panel.appName, AlertApplicationIcon::image(), true, 0.63);
    panel.unreadableFolders = {QStringLiteral("/home/user/.cache")};
    wc.setupDiskAccessVC(panel);
    ZTDiskAccessVC* first = wc.diskAccessVC();
    // Installing a second panel must detach the first, or both would lie on top of each other in
    // the container.
    wc.setupDiskAccessVC(panel);
    EXPECT_NE(wc.diskAccessVC(), first);
    EXPECT_EQ(wc.contentContainer()->subviews().size(), 1u) << "the first panel left the window";
    EXPECT_EQ(wc.title()->stringValue(), ZTDiskAccessLocalizable::tabName());
    EXPECT_EQ(wc.cornersFixer()->backgroundColor(), wc.windowBGColoredView()->backgroundColor());
    writeTestOutput(
        wc.window()->contentView()->renderToImage(2.0), QStringLiteral("diskaccess-grant-access-window.png"));

    int closeNotices = 0;
    // Listens for this window alone, as its object is given to addObserver(). The callback holds
    // closeNotices by reference, so the token is removed before that variable goes away.
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        ZTShouldBeClosedNotification, wc.window(), [&](const platform::Notification&) { ++closeNotices; });
    // Activation is posted by hand, as if the user had come back from another application. The
    // window checks access at that moment: the first post finds none and the second finds it,
    // which gives a single notice.
    platform::NotificationCenter::defaultCenter().post(ui::ApplicationDidBecomeActiveNotification, nullptr);
    EXPECT_EQ(closeNotices, 0) << "still missing: the window stays";
    check->granted = true;
    platform::NotificationCenter::defaultCenter().post(ui::ApplicationDidBecomeActiveNotification, nullptr);
    EXPECT_EQ(closeNotices, 1);
    platform::NotificationCenter::defaultCenter().removeObserver(token);

    // Without a way to show it, presenting shows nothing and drops the completion.
    bool completed = false;
    // The completion is not run here, whereas the compact window's showWindow() runs its
    // completion when the parent is null. A caller cannot swap one for the other without minding
    // that.
    wc.present(nullptr, true, [&] { completed = true; });
    EXPECT_FALSE(completed);
}

TEST(GrantAccessWindows, GeneralPanelLayoutsKeepOneWidth)
{
    ZTGrantAccessVC vc;
    ZTGrantAccessVC::Configurator c;
    c.titleString = QStringLiteral("Allow reading your folders");
    c.titleStringSimplified = QStringLiteral("Allow reading");
    c.descriptionString = QStringLiteral("Some folders cannot be read.");
    c.linkString = ZTDiskAccessLocalizable::linkTitleReadDetailedInstruction();
    c.btnTitle = ZTDiskAccessLocalizable::btnTitleOpenSettingsToGrantAccess();
    c.titleStyle = DiskAccessLooks::textStyle(18, true);
    c.descriptionStyle = DiskAccessLooks::textStyle(13);
    c.hideLogoView = true;
    c.grantAccessHelpViewConfig = GrantAccessHelpViewConfig::make(
        GrantAccessHelpViewType::displaySteps, QStringLiteral("Virelle"), AlertApplicationIcon::image(), true, 0.63);
    c.linkBtnStyle = DiskAccessLooks::textStyle(12, false, ui::TextAlignment::Left, DiskAccessLooks::accentColor());
    c.layoutConfigurator.rightContainerWidth = 300;
    vc.setConfigurator(c);
    EXPECT_NE(vc.grantAccessHelpViewController(), nullptr);
    EXPECT_EQ(vc.rightContainerWidth(), 300);
    // The same panel is configured twice, with 300 and then 340. Adding a width constraint each
    // time without dropping the old one would leave two that contradict each other.
    c.layoutConfigurator.rightContainerWidth = 340;
    vc.setConfigurator(c);
    EXPECT_EQ(vc.rightContainerWidth(), 340) << "the later width wins, no conflict";
    writeTestOutput(vc.view()->renderToImage(2.0), QStringLiteral("diskaccess-general-grant-access-panel.png"));

    struct Case {
        bool hideAction;
        double top;
        bool descriptionHidden, linkCentered;
    };
    // Keeping the action button gives a top distance of 46, hides the description and centres the
    // link. Hiding the button gives 37, shows the description and leaves the link uncentred. The
    // title is centred in both cases.
    for (const Case& k : {Case{false, 46, true, true}, Case{true, 37, false, false}}) {
        ZTGrantAccessVC simple;
        auto s = c;
        s.useSimplifiedLayout = true;
        s.hideActionButton = k.hideAction;
        // The copy drops the width of 340 set earlier, so the simplified layout is given none from
        // outside, while c itself keeps it.
        s.layoutConfigurator.rightContainerWidth.reset();
        simple.setConfigurator(s);
        EXPECT_EQ(simple.layout().rightContainerTopDistance, k.top);
        EXPECT_EQ(simple.layout().activeButtonWidth, 304);
        EXPECT_EQ(simple.layout().linkBtnLeadingDistance, 231);
        EXPECT_EQ(simple.descriptionField()->isHidden(), k.descriptionHidden);
        EXPECT_EQ(simple.isLinkButtonCentered(), k.linkCentered);
        EXPECT_TRUE(simple.isTitleCentered());
        EXPECT_EQ(simple.titleField()->stringValue(), QStringLiteral("Allow reading"));
        EXPECT_EQ(simple.grantAccessHelpViewController(), nullptr) << "the simplified layout makes no pane";
    }
}

TEST(GrantAccessWindows, CompactWindowNamesTheAppAndShowsOnlyOverAParent)
{
    auto check = std::make_shared<FakeAccessCheck>();
    ZTFullDiskAccessWC wc(false, true);
    wc.setAccessCheck(check);
    ZTFullDiskAccessWC::Configurator c;
    c.titleStyle = DiskAccessLooks::textStyle(18, true, ui::TextAlignment::Center);
    c.generalTextStyle = DiskAccessLooks::textStyle(13);
    c.subtitleStyle
        = DiskAccessLooks::textStyle(12, false, ui::TextAlignment::Center, DiskAccessLooks::secondaryTextColor());
    c.showSubtitle = true;
    c.showLinkButton = true;
    c.logoContainerConfig = {ui::Color::fromRGBA8(0xee, 0xf2, 0xfa), 18, ui::Color::fromRGBA8(0xd6, 0xdb, 0xe4), 1};
    wc.setConfigurator(c);
    EXPECT_EQ(wc.titleLabel()->stringValue(), FullDiskAccessWindowLocalizable::windowTitle());
    // appName() gets the same bundle as the window, so the expected name is found in the same way
    // and need not be written out here.
    EXPECT_TRUE(wc.textView()->text().string().contains(ZTFullDiskAccessWC::appName(c.bundle)));
    bool completed = false;
    // With no parent there is nothing to show the window over, so the completion runs at once and
    // the caller is not left waiting.
    wc.showWindow(nullptr, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(wc.isAnimating()) << "nothing shown without a parent";
    ui::Window parent(ui::Rect(100, 100, 800, 600));
    parent.makeKeyAndOrderFront();
    wc.showWindow(&parent, {});
    // The repeated call must leave the window visible and animating, just as a single call would.
    wc.showWindow(&parent, {});
    EXPECT_TRUE(wc.isAnimating());
    EXPECT_TRUE(wc.window()->isVisible());
    writeTestOutput(wc.window()->contentView()->renderToImage(2.0), QStringLiteral("diskaccess-compact-window.png"));
    platform::NotificationCenter::defaultCenter().post(ui::ApplicationDidBecomeActiveNotification, nullptr);
    EXPECT_TRUE(wc.window()->isVisible());
    check->granted = true;
    // Activation checks access anew each time. The earlier post found none and left the window up;
    // this one hides it directly, with no poll queue involved.
    platform::NotificationCenter::defaultCenter().post(ui::ApplicationDidBecomeActiveNotification, nullptr);
    EXPECT_FALSE(wc.window()->isVisible());
}

TEST(PreferencesTab, ChecksOnlyWhileOnScreenAndSwitchesFacesBothWays)
{
    auto check = std::make_shared<FakeAccessCheck>();
    ManualExecutor timerQueue{QStringLiteral("tab")};
    ManualExecutor mainQueue{QStringLiteral("main")};
    // Both queues are passed in by the test, so the check interval passes only when advance() is
    // called.
    ZTDiskAccessTabVC tab(check, timerQueue, mainQueue);
    ZTDiskAccessTabVC::Configurator c;
    c.titleLabelStyle = DiskAccessLooks::textStyle(18, true);
    c.descriptionLabelStyle
        = DiskAccessLooks::textStyle(13, false, ui::TextAlignment::Natural, DiskAccessLooks::secondaryTextColor());
    c.descriptionString = QStringLiteral("Virelle reads your home, cache, download and trash folders.");
    c.firstStepInstructionTextStyle = {DiskAccessLooks::textStyle(13), DiskAccessLooks::decorations()};
    c.otherStepsInstructionTextStyle = {DiskAccessLooks::textStyle(13), DiskAccessLooks::decorations()};
    c.dragIconLabelStyle = DiskAccessLooks::textStyle(12);
    c.accessGrantedTitleStyle = DiskAccessLooks::textStyle(18, true);
    c.accessGrantedDescriptionStyle = DiskAccessLooks::textStyle(13);
    c.accessGrantedDescriptionString = QStringLiteral("Every folder the disk section measures can be read.");
    c.linkStyle = DiskAccessLooks::textStyle(12, false, ui::TextAlignment::Left, DiskAccessLooks::accentColor());
    // This height is for the granted face alone. The steps face has none and gets priority 400, so
    // the picture can decide, while the granted face gets 180 at priority 999.
    c.leftPanelGrantedHeight = 180;
    // The picture follows the second argument, which tells whether access is granted; the first is
    // ignored.
    c.getScreenshotImage = [](bool, bool granted) -> std::optional<ui::Image> {
        return GAStyles::image(granted ? QStringLiteral("pref_ga_granted_check") : QStringLiteral("disk_access_steps"));
    };
    tab.setConfigurator(c);
    EXPECT_FALSE(tab.instructionContainer()->isHidden());
    EXPECT_TRUE(tab.accessGrantedContainer()->isHidden());
    EXPECT_EQ(tab.leftViewHeightPriority(), 400) << "no height for this state: the picture's own";
    EXPECT_FALSE(tab.isHeightResizable());
    EXPECT_EQ(tab.heightRestoreIdentifier(), QStringLiteral("ZTDiskAccessTabVCView"));
    writeTestOutput(tab.view()->renderToImage(2.0), QStringLiteral("diskaccess-preferences-tab-steps.png"));

    EXPECT_FALSE(tab.isChecking());
    tab.viewDidAppear();
    EXPECT_TRUE(tab.isChecking());
    check->granted = true;
    // Advancing by one interval runs the check on the timer queue and leaves its result for the
    // main queue; without the drain the faces would not change yet.
    timerQueue.advance(ZTDiskAccessTabVC::kCheckInterval);
    mainQueue.drain();
    EXPECT_TRUE(tab.instructionContainer()->isHidden());
    EXPECT_FALSE(tab.accessGrantedContainer()->isHidden());
    EXPECT_FALSE(tab.instructionTextBottomActive());
    EXPECT_EQ(tab.leftViewHeight(), 180);
    EXPECT_EQ(tab.leftViewHeightPriority(), 999);
    EXPECT_TRUE(tab.accessGrantedTitle()->stringValue().startsWith(QStringLiteral("Disk access enabled for ")));
    writeTestOutput(tab.view()->renderToImage(2.0), QStringLiteral("diskaccess-preferences-tab-granted.png"));
    check->granted = false; // taken away again: the steps come back
    timerQueue.advance(ZTDiskAccessTabVC::kCheckInterval);
    mainQueue.drain();
    EXPECT_FALSE(tab.instructionContainer()->isHidden());

    tab.grantAccessButtonPressed();
    EXPECT_TRUE(tab.draggableLogoView()->isAnimating());
    // Leaving the screen has to stop both the checks and the bounce that the button press started,
    // or they would go on for a tab no one sees.
    tab.viewDidDisappear();
    EXPECT_FALSE(tab.isChecking());
    EXPECT_FALSE(tab.draggableLogoView()->isAnimating());
    // The count is taken after the tab has gone, so any check during the advance that follows
    // would raise it.
    const int calls = check->calls;
    timerQueue.advance(2.0);
    EXPECT_EQ(check->calls, calls) << "no checks while hidden";
}
