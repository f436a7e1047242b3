/*
 * Drives the disk access screens shown at startup through one manager, with the access check
 * replaced by a flag the tests set. The alert can lead to the instruction popup, and closing the
 * popup without access leads back to the alert; access arriving, or the alert's button for going
 * on, ends the sequence and runs the completion. The fixture gathers what the manager reports as
 * pairs of event and label, and the tests compare these with the path taken. Smaller tests cover
 * the labels, the consent window and the shared preferences opener.
 */
#include "tests/diskaccess/DiskAccessTestSupport.h"

#include "diskaccess/poll/ZTDiskAccessTimer.h"
#include "diskaccess/sequence/PreferencesOpener.h"
#include "diskaccess/sequence/ZTInitialAlertsManager.h"
#include "diskaccess/windows/ZTDiskAccessAlertPresenterImpl.h"
#include "diskaccess/windows/ZTDiskAccessInstructionPopupPresenterImpl.h"
#include "platform/ui/app/Window.h"

#include <gtest/gtest.h>

using namespace diskaccess_test;

namespace {

using Track = std::pair<QString, QString>;

// Shows no window; it keeps the completion so that a test can play the user's answer by calling it
// with true or false.
struct FakeConsent final : diskaccess::ConsentPresenter {
    std::function<void(bool)> completion;
    void show(std::function<void(bool)> c) override { completion = std::move(c); }
};

// Members are built in the order written, so check and the fields captured through this exist
// before the manager that uses them. The consent pointer owns nothing: the manager receives the
// object, and each call of the factory points it at the newest one.
struct SequenceFixture : ::testing::Test {
    std::shared_ptr<FakeAccessCheck> check = std::make_shared<FakeAccessCheck>();
    std::vector<Track> tracked;
    FakeConsent* consent = nullptr;
    int completions = 0;
    std::unique_ptr<ui::Window> parent = std::make_unique<ui::Window>(ui::Rect(0, 0, 800, 600));
    std::unique_ptr<ZTInitialAlertsManager> manager = std::make_unique<ZTInitialAlertsManager>(
        [this](const QString& event, const std::optional<QString>& label) {
            // A missing label is stored as an empty string, so a pair with an empty second part
            // can mean either no label or an empty one.
            tracked.emplace_back(event, label.value_or(QString()));
        },
        [this](const diskaccess::ConsentConfigurator&) {
            auto c = std::make_unique<FakeConsent>();
            consent = c.get();
            return c;
        },
        check);

    SequenceFixture() { parent->makeKeyAndOrderFront(); }
    ~SequenceFixture() override
    {
        // The manager goes first, then the main queue is emptied while tracked and completions
        // still exist, since callbacks left in the queue may write to them through this.
        manager.reset();
        pumpMainQueue();
    }
    void showAlert()
    {
        manager->showAccessAlert({}, {}, parent.get(), [this] { ++completions; });
    }
    // Dereferences without a check, so call it only while the alert is present, which
    // diskAccessAlert() tells by not being null.
    ZTDiskAccessAlertPresenterImpl& alert() { return *manager->diskAccessAlert(); }
    ZTDiskAccessInstructionPopupPresenterImpl& popup() { return *manager->diskAccessInstructionPopup(); }
};

} // namespace

TEST_F(SequenceFixture, AccessAlreadyThereOrNoRecordSkipsTheScreensAtOnce)
{
    check->granted = true;
    showAlert();
    EXPECT_EQ(completions, 1);
    // The count rises during the call itself, with no queue pumped, so a caller must be ready for
    // its completion to run before showInstructionPopup() returns.
    manager->showInstructionPopup({}, [this] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(manager->diskAccessAlert(), nullptr);
    EXPECT_EQ(manager->diskAccessInstructionPopup(), nullptr);
    check->granted = false;
    ZTInitialAlertsManager bare({}, {}, check);
    int bareDone = 0;
    bare.presentAccessAlertIfNeeded(parent.get()); // no record, no completion set: nothing happens
    bare.showInstructionPopup({}, [&] { ++bareDone; });
    EXPECT_EQ(bareDone, 0) << "a popup record was given, so the popup shows";
    EXPECT_TRUE(tracked.empty());
}

TEST_F(SequenceFixture, AlertToPopupAndBackWhileAccessIsMissing)
{
    showAlert();
    ASSERT_NE(manager->diskAccessAlert(), nullptr);
    EXPECT_TRUE(alert().alertWC().diskAccessTimer().isRunning());
    // This one press reports OpenSettingsBtn and swaps the alert for the popup, without running
    // the completion.
    alert().alertWC().grantAccessButtonPressed();
    ASSERT_NE(manager->diskAccessInstructionPopup(), nullptr);
    EXPECT_EQ(popup().source(), ZTDiskAccessInstructionPopupSource::alert);
    EXPECT_TRUE(popup().popupWC().draggableLogoView()->isAnimating()) << "from the alert the icon bounces at once";
    popup().popupWC().closeButtonPressed();
    ASSERT_NE(manager->diskAccessAlert(), nullptr) << "the alert comes back";
    EXPECT_FALSE(alert().isShownFreeStanding());
    EXPECT_EQ(completions, 0);
    // The popup has no Shown entry because it was opened from the alert, while the alert is
    // reported again on its return: Shown, OpenSettingsBtn, CloseWithRoundBtn, Shown.
    const std::vector<Track> expected{{QStringLiteral("WarningAlertFDA"), QStringLiteral("Shown")},
        {QStringLiteral("WarningAlertFDA"), QStringLiteral("OpenSettingsBtn")},
        {QStringLiteral("InstructionPopupFDA"), QStringLiteral("CloseWithRoundBtn")},
        {QStringLiteral("WarningAlertFDA"), QStringLiteral("Shown")}};
    EXPECT_EQ(tracked, expected);
    alert().alertWC().showNotificationsButtonPressed();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tracked.back().second, QStringLiteral("CloseWithLabelBtn"));
}

TEST_F(SequenceFixture, AccessArrivingInThePopupEndsTheSequenceOnce)
{
    showAlert();
    alert().alertWC().grantAccessButtonPressed();
    check->granted = true;
    // Called directly, so the test needs no running timer to reach the popup's closing path.
    popup().popupWC().diskAccessTimerDidDetectAccess();
    EXPECT_EQ(manager->diskAccessAlert(), nullptr);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tracked.back(), Track(QStringLiteral("InstructionPopupFDA"), QStringLiteral("CloseWithFDA")));
    int shown = 0;
    for (const Track& t : tracked)
        shown += t.second == QLatin1String("Shown") ? 1 : 0;
    EXPECT_EQ(shown, 1) << "a popup opened from the alert reports no showing of its own";
}

TEST_F(SequenceFixture, ParentWindowGoneShowsTheScreensOnTheirOwn)
{
    showAlert();
    alert().alertWC().grantAccessButtonPressed();
    parent.reset(); // the window that carried the sheets is gone
    popup().popupWC().closeButtonPressed();
    ASSERT_NE(manager->diskAccessAlert(), nullptr);
    EXPECT_TRUE(alert().isShownFreeStanding()) << "never reported shown while nobody sees it";
    EXPECT_TRUE(alert().alertWC().window()->isVisible());
    EXPECT_TRUE(alert().alertWC().diskAccessTimer().isRunning());
    // A QPointer turns null if closing deletes the window, so the last check accepts both a
    // deleted window and a hidden one.
    QPointer<ui::Window> window = alert().alertWC().window();
    alert().alertWC().onCloseBtnPressed();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(window && window->isVisible());
}

TEST_F(SequenceFixture, PopupAloneReportsShownOnceAndEndsOnAnyClose)
{
    manager->showInstructionPopup({}, [this] { ++completions; });
    ASSERT_NE(manager->diskAccessInstructionPopup(), nullptr);
    EXPECT_TRUE(popup().isShownFreeStanding());
    popup().popupWC().grantAccessButtonPressed();
    popup().popupWC().logoDragDidBegin();
    // Once the settings button has been pressed, later labels gain the suffix AfterOpenSettings:
    // DragIcon becomes DragIconAfterOpenSettings, and the close label changes in the same way.
    popup().popupWC().continueButtonPressed();
    const std::vector<Track> expected{{QStringLiteral("InstructionPopupFDA"), QStringLiteral("Shown")},
        {QStringLiteral("InstructionPopupFDA"), QStringLiteral("OpenSettingsBtn")},
        {QStringLiteral("InstructionPopupFDA"), QStringLiteral("DragIconAfterOpenSettings")},
        {QStringLiteral("InstructionPopupFDA"), QStringLiteral("CloseWithLabelBtnAfterOpenSettings")}};
    EXPECT_EQ(tracked, expected);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceFixture, ConsentIsTrackedOnlyWhenAccepted)
{
    std::vector<bool> decisions;
    manager->showPrivacyPolicy({}, [&](bool a) { decisions.push_back(a); });
    ASSERT_NE(consent, nullptr);
    // Refusing reaches the caller but leaves tracked empty, which is why one entry remains after
    // two answers.
    consent->completion(false);
    manager->showPrivacyPolicy({}, [&](bool a) { decisions.push_back(a); });
    consent->completion(true);
    EXPECT_EQ(decisions, (std::vector<bool>{false, true}));
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked.front(), Track(QStringLiteral("AcceptPrivacyPolicy"), QString()));
}

TEST(StartupSequenceLabels, EveryActionHasItsLabel)
{
    using A = ZTDiskAccessAlertAction;
    using R = ZTDiskAccessAlertCloseReason;
    EXPECT_EQ(ZTInitialAlertsManager::alertLabel(A::close(R::accessReceived)), QStringLiteral("CloseWithFDA"));
    EXPECT_EQ(ZTInitialAlertsManager::alertLabel(A::close(R::closeBtnClicked)), QStringLiteral("CloseWithRoundBtn"));
    EXPECT_EQ(ZTInitialAlertsManager::alertLabel(A::readMore()), QStringLiteral("ReadMoreBtn"));
    using P = ZTDiskAccessInstructionPopupAction;
    using PR = ZTDiskAccessInstructionPopupCloseReason;
    // Access received ignores the settings flag: with true it still gives CloseWithFDA, whereas
    // the round button with true gains the suffix.
    EXPECT_EQ(ZTInitialAlertsManager::popupLabel(P::close(true, PR::accessReceived)), QStringLiteral("CloseWithFDA"));
    EXPECT_EQ(ZTInitialAlertsManager::popupLabel(P::close(true, PR::closeBtnClicked)),
        QStringLiteral("CloseWithRoundBtnAfterOpenSettings"));
    EXPECT_EQ(ZTInitialAlertsManager::popupLabel(P::dragIcon(false)), QStringLiteral("DragIcon"));
    EXPECT_EQ(ZTInitialAlertsManager::popupLabel(P::firstShown()), QStringLiteral("Shown"));
}

TEST(StartupSequenceConsent, WithoutAStandInTheSharedConsentWindowShows)
{
    auto check = std::make_shared<FakeAccessCheck>();
    ZTInitialAlertsManager manager({}, {}, check);
    bool called = false;
    manager.showPrivacyPolicy({}, [&](bool) { called = true; });
    EXPECT_NE(manager.privacyPolicyPopup(), nullptr);
    EXPECT_FALSE(called) << "the decision waits for the user";
}

TEST(PreferencesOpenerTest, ScreensReachTheAccessTabOnlyThroughTheWiredOpener)
{
    struct Opener final : diskaccess::PreferencesOpener {
        int opened = 0;
        void openDiskAccessTab() override { ++opened; }
    } opener;
    EXPECT_FALSE(diskaccess::PreferencesOpener::openShared());
    diskaccess::PreferencesOpener::setShared(&opener);
    EXPECT_TRUE(diskaccess::PreferencesOpener::openShared());
    // The opener lives on this test's stack, so the shared pointer is cleared before it goes out
    // of scope.
    diskaccess::PreferencesOpener::setShared(nullptr);
    EXPECT_EQ(opener.opened, 1);
}
