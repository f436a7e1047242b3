/*
 * Drives the custom alert as a user would: an alert is made, given buttons, shown modally or as a
 * sheet, and answered by clicks on the views of its window. A modal run blocks, so its presses are
 * queued on the event loop beforehand; a sheet returns at once and answers through a handler. Two
 * shared objects tie the tests together: ZTAlertsManager keeps alerts alive from their making
 * until they are answered or ended, and SheetsManager queues the sheets of a parent window.
 * Modifier keys come from the fixture's `held`.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QTest>
#include <QTimer>

#include "alerts/alert/ZTAlert.h"
#include "alerts/alert/ZTCustomAlertWindowLocalizable.h"
#include "alerts/styles/AlertsStylesApplyer.h"
#include "alerts/window/ZTCustomAlertWindowImpl.h"
#include "controls/windows/SheetPresenter.h"
#include "controls/windows/SheetsManager.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"
#include "tests/alerts/AlertTestSupport.h"

using namespace controls;
using namespace alerts;

using alerts_test::AlertTest;
using Response = ZTAlertButtonType::Response;

namespace {

// A cast to a reference throws std::bad_cast on a window of another class, so callers have no null
// to check.
ZTCustomAlertWindowImpl& impl(const ZTAlert& alert)
{
    return dynamic_cast<ZTCustomAlertWindowImpl&>(alert.customAlertWindow());
}

// Indexes 0 and 1 give the first two buttons and any other index the third, so the fourth is out
// of reach here.
HoverCustomButton* button(const ZTAlert& alert, int index)
{
    ZTCustomAlertWindowImpl& w = impl(alert);
    return index == 0 ? w.firstButton() : index == 1 ? w.secondButton() : w.thirdButton();
}

// Runs the alert modally and presses what `press` presses once the run has begun.
int runPressing(ZTAlert& alert, std::function<void()> press)
{
    // Has to come before runModal, which returns only after an answer; the zero timer fires in the
    // loop that runModal runs.
    QTimer::singleShot(0, std::move(press));
    return alert.runModal();
}

std::unique_ptr<ui::Window> makeParent()
{
    auto w = std::make_unique<ui::Window>(ui::Rect(100, 100, 700, 400));
    w->setContentView(new ui::View(ui::Rect(0, 0, 700, 400)));
    return w;
}

// A sheet counts as shown once it is a child window of its parent. One still waiting in the queue
// is not.
bool isShownOver(ui::Window* sheet, ui::Window* parent)
{
    const auto children = parent->childWindows();
    return std::find(children.begin(), children.end(), sheet) != children.end();
}

// Compares addresses and does not dereference its argument, so it can be asked about an alert that
// has already been destroyed.
bool isRegistered(const ZTAlert* alert)
{
    for (const auto& a : ZTAlertsManager::shared().alerts())
        if (a.get() == alert)
            return true;
    return false;
}

} // namespace

class ZTAlertResponses : public AlertTest, public ::testing::WithParamInterface<int> {};

// Each of up to three buttons answers 1000 + its index; no button means one "OK" answering 1000.
TEST_P(ZTAlertResponses, ModalRunAnswersThePressedButtonsCode)
{
    const int count = GetParam();
    // With no buttons the loop still runs once, to press the default one. With three it presses 0,
    // 1 and 2, each on a fresh alert.
    for (int pressed = 0; pressed < std::max(count, 1); ++pressed) {
        auto alert = ZTAlert::make();
        for (int i = 0; i < count; ++i)
            alert->addButtonWithTitle(QStringLiteral("B%1").arg(i));
        const int code = runPressing(*alert, [&] { button(*alert, pressed)->performClick(); });
        EXPECT_EQ(code, 1000 + pressed) << count << " buttons";
        // The answer takes the alert out of the registry; the local pointer keeps it alive for the
        // checks that follow.
        EXPECT_FALSE(isRegistered(alert.get()));
        if (count == 0) {
            EXPECT_EQ(button(*alert, 0)->title(), ZTCustomAlertWindowLocalizable::okButtonTitle());
            // The default OK exists in the window only and is not added to the alert's own list.
            EXPECT_TRUE(alert->buttons().empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ZeroToThree, ZTAlertResponses, ::testing::Values(0, 1, 2, 3));

TEST_F(AlertTest, OnlyTheFirstThreeOfMoreButtonsShow)
{
    auto alert = ZTAlert::make();
    // Two more than the window shows, which also makes the count differ from three for the link
    // check below.
    alert->addButtons({"A", "B", "C", "D", "E"});
    alert->setLinkButtonTitle(QStringLiteral("More"));
    const int code = runPressing(*alert, [&] {
        EXPECT_FALSE(button(*alert, 2)->isHidden());
        EXPECT_EQ(button(*alert, 2)->title(), "C");
        // With a count other than three the link takes the first place.
        EXPECT_EQ(impl(*alert).linkButton(), impl(*alert).fourthButton());
        button(*alert, 2)->performClick();
    });
    // C has index 2, so the answer is 1000 + 2.
    EXPECT_EQ(code, 1002);
}

// One row of the key table. The order of the titles matters, since a button's index decides its
// code.
struct KeyCase {
    QStringList titles;
    bool escape;
    int expected; // -1: nothing answers
};

[[maybe_unused]] void PrintTo(const KeyCase& k, std::ostream* os)
{
    *os << k.titles.join(QLatin1Char('_')).toStdString() << (k.escape ? "_esc" : "_return");
}

class ZTAlertKeys : public AlertTest, public ::testing::WithParamInterface<KeyCase> {};

// Return answers the first button; Escape the Cancel-titled one, else the last of up to three.
TEST_P(ZTAlertKeys, ReturnAndEscapeFollowTheRules)
{
    const KeyCase k = GetParam();
    // The window is used alone, without a ZTAlert or a modal run. Its completion reports a button
    // index, to which the test adds 1000 to get the code an alert would answer.
    ZTCustomAlertWindowImpl window;
    std::vector<ZTAlertButton> buttons;
    for (const QString& t : k.titles)
        buttons.push_back({t, std::nullopt, 0});
    window.applyContent(QStringLiteral("m"), QStringLiteral("i"), buttons, Response::first);
    // Stays at -1 when no button takes the key.
    int answered = -1;
    window.setCompletion([&](Response r, bool) { answered = 1000 + int(r); });
    (k.escape ? window.escButton() : window.returnButton())->performClick();
    EXPECT_EQ(answered, k.expected) << k.titles.join(',').toStdString() << (k.escape ? " esc" : " return");
}

// The title wins over the position: Cancel in first place makes Escape answer 1000. Four buttons
// without a Cancel are beyond the last-of-three rule, so Escape answers nothing, while naming the
// second of four Cancel gives 1001.
INSTANTIATE_TEST_SUITE_P(Table, ZTAlertKeys,
    ::testing::Values(KeyCase{{"OK"}, false, 1000}, KeyCase{{"OK"}, true, 1000}, KeyCase{{"OK", "Cancel"}, true, 1001},
        KeyCase{{"Cancel", "OK"}, true, 1000}, KeyCase{{"Yes", "No", "Maybe"}, true, 1002},
        KeyCase{{"Yes", "No", "Maybe"}, false, 1000}, KeyCase{{"A", "B", "C", "D"}, true, -1},
        KeyCase{{"A", "Cancel", "C", "D"}, true, 1001}, KeyCase{{}, true, -1}));

TEST_F(AlertTest, ACustomEscapeBlockTakesTheKeyInsteadOfAButton)
{
    ZTCustomAlertWindowImpl window;
    window.applyContent("m", "i", {{"OK", std::nullopt, 0}, {"Cancel", std::nullopt, 0}}, Response::first);
    int blocks = 0;
    bool answered = false;
    // Without this block Escape would press Cancel, the second button, and `answered` would turn
    // true.
    window.setCustomEscButtonActionBlock([&] { ++blocks; });
    window.setCompletion([&](Response, bool) { answered = true; });
    window.escapePressed();
    EXPECT_EQ(blocks, 1);
    EXPECT_FALSE(answered);
}

TEST_F(AlertTest, AlternateTitlesFollowTheModifierKeysAndTheClickTimeState)
{
    auto alert = ZTAlert::make();
    alert->addButtonWithTitle("Quit");
    // Both modifier bits must be held for the alternate title. Option alone is not enough, and an
    // extra key such as Shift does not prevent the swap.
    alert->addButtonWithTitle("Free up", "Free up everything", ui::ModifierOption | ui::ModifierCommand);
    ZTCustomAlertWindowImpl& w = impl(*alert);
    bool alternated = false;
    int code = 0;
    // The whole script runs inside the modal loop and ends with the click that lets runModal
    // return.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(w.secondButton()->title(), "Free up");
        held = ui::ModifierOption; // one key of two: no swap
        // Moving `held` does not change a title by itself; the window reads the keys again when
        // told that the flags changed.
        w.flagsChanged();
        EXPECT_EQ(w.secondButton()->title(), "Free up");
        held = ui::ModifierOption | ui::ModifierCommand | ui::ModifierShift;
        w.flagsChanged();
        EXPECT_EQ(w.secondButton()->title(), "Free up everything");
        EXPECT_EQ(w.firstButton()->title(), "Quit");
        held = 0;
        w.flagsChanged();
        EXPECT_EQ(w.secondButton()->title(), "Free up");
        // The state at the click counts, not the last change seen.
        held = ui::ModifierOption | ui::ModifierCommand;
        w.secondButton()->performClick();
        alternated = alert->isResponseAlternated(1001);
    });
    code = alert->runModal();
    EXPECT_EQ(code, 1001);
    EXPECT_TRUE(alternated);
    // The keys are still held, so asking after the run gives the same result as asking during it.
    EXPECT_TRUE(alert->isResponseAlternated(1001));
    EXPECT_FALSE(alert->isResponseAlternated(1000)); // no mask, whatever is held
    // Codes below 1000 or past the last button name no button, so even matching keys give false.
    EXPECT_FALSE(alert->isResponseAlternated(999));
    EXPECT_FALSE(alert->isResponseAlternated(1003));
    held = 0;
    // With the keys released the same code is no longer alternated: the query reads the keys at
    // the time of asking and does not remember the click. A late question can therefore get a
    // different result.
    EXPECT_FALSE(alert->isResponseAlternated(1001));
}

TEST_F(AlertTest, SuppressionStateIsReadAfterTheRun)
{
    // Has to come before the alert is made, because an alert takes its styles at that point and
    // without them the check box stays hidden.
    AlertsStylesApplyer().applyStylesToAlers();
    auto alert = ZTAlert::make();
    alert->setShowsSuppressionButton(true);
    alert->suppressionButton()->setTitle(QStringLiteral("Never ask again"));
    ZTCustomAlertWindowImpl& w = impl(*alert);
    const int code = runPressing(*alert, [&] {
        EXPECT_FALSE(w.suppressionButton()->isHidden());
        EXPECT_EQ(w.suppressionButton()->titleLabel()->stringValue(), "Never ask again");
        w.suppressionButton()->performClick();
        w.firstButton()->performClick();
    });
    EXPECT_EQ(code, 1000);
    // The click made during the run left the box On, and the state can still be read once the
    // window is done.
    EXPECT_EQ(alert->suppressionButton()->state(), ui::ControlStateValue::On);
}

TEST_F(AlertTest, TheLinkRunsItsActionAndKeepsTheAlertOpen)
{
    auto alert = ZTAlert::make();
    alert->addButtons({"OK", "Cancel"});
    int linkRuns = 0;
    alert->setLinkButtonTitle(QStringLiteral("Learn more"));
    alert->setLinkButtonAction([&] { ++linkRuns; });
    ZTCustomAlertWindowImpl& w = impl(*alert);
    bool openAfterLink = false;
    const int code = runPressing(*alert, [&] {
        ASSERT_FALSE(w.linkButton()->isHidden());
        w.linkButton()->performClick();
        // Sampled between the two clicks, because the second one ends the modal run.
        openAfterLink = w.window()->isVisible() && ui::Application::shared().modalWindow() == w.window();
        w.secondButton()->performClick();
    });
    EXPECT_EQ(linkRuns, 1);
    EXPECT_TRUE(openAfterLink);
    EXPECT_EQ(code, 1001);
}

TEST_F(AlertTest, ASheetAnswersItsHandlerAndTheNextQueuedSheetFollows)
{
    auto parent = makeParent();
    std::vector<int> answers;
    // Watches the first alert's lifetime without prolonging it.
    std::weak_ptr<ZTAlert> firstAlive;
    ZTAlert* first = nullptr;
    ZTAlert* second = nullptr;
    {
        auto a = ZTAlert::make();
        a->addButtons({"OK", "Cancel"});
        a->beginSheetModalForWindow(parent.get(), [&](int r) { answers.push_back(r); });
        auto b = ZTAlert::make();
        b->addButtons({"Yes", "No"});
        // The offset of 10 tells the two handlers apart in one list: Yes on this alert is recorded
        // as 1000 + 10.
        b->beginSheetModalForWindow(parent.get(), [&](int r) { answers.push_back(r + 10); });
        first = a.get();
        second = b.get();
        firstAlive = a;
    } // the caller's references go: the registry keeps both alive
    ASSERT_FALSE(firstAlive.expired());
    EXPECT_TRUE(isShownOver(first->window(), parent.get()));
    // A parent shows one sheet at a time, so the second waits.
    EXPECT_FALSE(isShownOver(second->window(), parent.get()));

    impl(*first).secondButton()->performClick();
    // The handler has run by the time performClick returns; no wait is needed for the answer, only
    // for the next sheet.
    EXPECT_EQ(answers, std::vector<int>{1001});
    EXPECT_FALSE(isRegistered(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShownOver(second->window(), parent.get()); }));
    impl(*second).firstButton()->performClick();
    EXPECT_EQ(answers, (std::vector<int>{1001, 1010}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return SheetsManager::shared().queue(parent.get()).empty(); }));
    // The last reference to the first alert may go later than its answer, so its end is waited for
    // too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstAlive.expired(); }));
}

// One row: whether an alternate handler is given, whether the modifier is held at the click, and
// which handler must run.
struct AlternateCase {
    bool twoHandlers;
    bool heldWhenPressed;
    const char* expected; // "plain", "alternate"
};

[[maybe_unused]] void PrintTo(const AlternateCase& k, std::ostream* os)
{
    *os << (k.twoHandlers ? "two" : "one") << (k.heldWhenPressed ? "_held" : "_free");
}

class ZTAlertAlternateHandlers : public AlertTest, public ::testing::WithParamInterface<AlternateCase> {};

// A press with the alternate title showing goes to the alternate handler, or to the plain one
// when there is none: the answer is never lost.
TEST_P(ZTAlertAlternateHandlers, ASheetResponseReachesOneHandler)
{
    const AlternateCase k = GetParam();
    auto parent = makeParent();
    auto alert = ZTAlert::make();
    alert->addButtonWithTitle("Free up", "Free up all", ui::ModifierOption);
    QString got;
    int code = 0;
    auto plain = [&](int r) { got = "plain", code = r; };
    if (k.twoHandlers)
        alert->beginSheetModalForWindow(parent.get(), plain, [&](int r) { got = "alternate", code = r; });
    else
        alert->beginSheetModalForWindow(parent.get(), plain);
    // Set after the sheet is up but before the click, since the keys at the click choose the
    // handler.
    held = k.heldWhenPressed ? unsigned(ui::ModifierOption) : 0u;
    impl(*alert).firstButton()->performClick();
    EXPECT_EQ(got, QString::fromLatin1(k.expected));
    // The code is the button's own, 1000 for index 0, whichever handler receives it.
    EXPECT_EQ(code, 1000);
}

// The alternate handler runs only when it was given and the key is held, as in the last row. The
// second row has the key but a single handler, so the plain one gets the answer.
INSTANTIATE_TEST_SUITE_P(Table, ZTAlertAlternateHandlers,
    ::testing::Values(AlternateCase{false, false, "plain"}, AlternateCase{false, true, "plain"},
        AlternateCase{true, false, "plain"}, AlternateCase{true, true, "alternate"}));

TEST_F(AlertTest, ASheetWaitingOnAParentThatGoesAwayStillAnswers)
{
    auto parent = makeParent();
    std::vector<int> answers;
    auto a = ZTAlert::make();
    a->beginSheetModalForWindow(parent.get(), [&](int r) { answers.push_back(r); });
    auto b = ZTAlert::make();
    ZTAlert* waiting = b.get();
    b->beginSheetModalForWindow(parent.get(), [&](int r) { answers.push_back(r + 10); });
    // From here the registry keeps the waiting alert alive, and `waiting` serves only for the
    // address check below.
    b.reset();
    // Destroying the parent, with no click at all, triggers the queued sheet's answer, recorded as
    // 0 + 10.
    parent.reset();
    // The waiting one answers 0 and leaves the registry; the shown one can still be answered.
    ASSERT_EQ(answers, std::vector<int>{10});
    EXPECT_FALSE(isRegistered(waiting));
    impl(*a).firstButton()->performClick();
    EXPECT_EQ(answers, (std::vector<int>{10, 1000}));
}

TEST_F(AlertTest, NoParentWindowAnswersZeroAtOnce)
{
    auto alert = ZTAlert::make();
    // Starts at a value other than the expected 0, so a handler that did not run would be noticed.
    int answer = -1;
    alert->beginSheetModalForWindow(nullptr, [&](int r) { answer = r; });
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(isRegistered(alert.get()));
}

TEST_F(AlertTest, EndSheetModalReleasesWithoutAnAnswer)
{
    auto parent = makeParent();
    auto never = ZTAlert::make();
    never->endSheetModal(); // never shown: still leaves the registry
    EXPECT_FALSE(isRegistered(never.get()));

    auto shown = ZTAlert::make();
    auto waiting = ZTAlert::make();
    int answers = 0;
    shown->beginSheetModalForWindow(parent.get(), [&](int) { ++answers; });
    waiting->beginSheetModalForWindow(parent.get(), [&](int) { ++answers; });
    // The queued sheet is ended first and leaves the queue at once. The shown one needs the event
    // loop to go, hence the wait further down.
    waiting->endSheetModal();
    EXPECT_EQ(SheetsManager::shared().queue(parent.get()).size(), 1u);
    shown->endSheetModal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return SheetsManager::shared().queue(parent.get()).empty(); }));
    EXPECT_EQ(answers, 0);
    // Covers all three alerts: ending one takes it out of the registry without running its
    // handler.
    EXPECT_TRUE(ZTAlertsManager::shared().alerts().empty());
}

TEST_F(AlertTest, RegistryRemovesEveryEntryOfThatVeryAlert)
{
    auto a = ZTAlert::make();
    auto b = ZTAlert::make();
    auto& manager = ZTAlertsManager::shared();
    // make() has already registered both alerts, so this gives `a` a second entry: three entries
    // for two alerts.
    manager.addAlert(a);
    ASSERT_EQ(manager.alerts().size(), 3u);
    manager.removeAlert(a.get());
    // One call removes both entries of `a`, 3 - 2 = 1, and leaves `b` in place.
    ASSERT_EQ(manager.alerts().size(), 1u);
    EXPECT_EQ(manager.alerts().front(), b);
    manager.removeAlert(a.get()); // absent: nothing happens
    EXPECT_EQ(manager.alerts().size(), 1u);
}

TEST_F(AlertTest, StylesReachOnlyAlertsMadeAfterThem)
{
    // The order of these three steps is the point of the test: one alert is made before the styles
    // are set and one after.
    auto before = ZTAlert::make();
    AlertsStylesApplyer().applyStylesToAlers();
    auto after = ZTAlert::make();
    before->setMessageText("Hello");
    after->setMessageText("Hello");
    before->setShowsSuppressionButton(true);
    after->setShowsSuppressionButton(true);
    for (auto* alert : {before.get(), after.get()}) {
        alert->addButtonWithTitle("OK");
        // The null handler is accepted although the call fails for lack of a parent; there is
        // simply nobody to tell.
        alert->beginSheetModalForWindow(nullptr, nullptr); // applies the content, then fails at once
    }
    // No styles: the empty generators leave the labels blank and the check box hidden.
    EXPECT_EQ(impl(*before).messageTextLabel()->stringValue(), QString());
    EXPECT_TRUE(impl(*before).suppressionButton()->isHidden());
    EXPECT_EQ(impl(*after).messageTextLabel()->stringValue(), "Hello");
    EXPECT_FALSE(impl(*after).suppressionButton()->isHidden());
}

// A sheet over a narrow window at the screen's right edge opens wholly inside the screen, and a
// suppression title given as plain text is drawn once, in the box's label.
TEST_F(AlertTest, ASheetNearTheScreensEdgeOpensInsideItWithItsTitleOnce)
{
    AlertsStylesApplyer().applyStylesToAlers();
    const ui::Rect visible = ui::Screen::mainScreen()->visibleFrame();
    // The parent is 300 wide and touches the right edge of the visible area, so a wider sheet
    // centred over it would stick out. At a width of 400, for example, it would cross the edge by
    // 50.
    auto parent = std::make_unique<ui::Window>(
        ui::Rect(visible.maxX() - 300, visible.maxY() - 500, 300, 480), ui::WindowStyleMaskBorderless);
    parent->setContentView(new ui::View(ui::Rect(0, 0, 300, 480)));
    parent->makeKeyAndOrderFront();
    auto alert = ZTAlert::make();
    alert->setMessageText(QStringLiteral("App Name Update"));
    alert->setInformativeText(QStringLiteral("Rename the file?"));
    alert->addButtons({"Rename", "Later"});
    alert->setShowsSuppressionButton(true);
    // The default title first, then the same words as plain text, as a caller sets them.
    alert->suppressionButton()->setTitle(QStringLiteral("Do not show this message again"));
    // The same object seen through its base class: a title set this way must not leave a second
    // visible copy.
    ui::Button* plain = alert->suppressionButton();
    plain->setTitle(QStringLiteral("Do not show this message again"));
    alert->beginSheetModalForWindow(parent.get(), [](int) {});
    ui::Window* sheet = alert->window();
    // The position is read only once the sheet is over its parent, not while it may still be
    // waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShownOver(sheet, parent.get()); }));
    const ui::Rect f = sheet->frame();
    EXPECT_GE(f.minX(), visible.minX());
    EXPECT_LE(f.maxX(), visible.maxX());
    EXPECT_GE(f.minY(), visible.minY());
    EXPECT_LE(f.maxY(), visible.maxY());

    ZTCustomAlertSuppressionButton* box = alert->suppressionButton();
    EXPECT_EQ(box->titleLabel()->stringValue(), QStringLiteral("Do not show this message again"));
    const ui::AttributedString own = box->attributedTitle();
    // These two fatal checks guard the line that follows, which reads the first character's
    // attributes and dereferences its colour.
    ASSERT_GT(own.length(), 0);
    ASSERT_TRUE(own.attributesAt(0).foregroundColor.has_value());
    EXPECT_EQ(own.attributesAt(0).foregroundColor->toQColor().alpha(), 0) << "the button's own copy is invisible";
    // Answers the sheet before its parent is destroyed at the end of the test.
    impl(*alert).secondButton()->performClick();
}
