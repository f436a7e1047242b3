/*
 * Drives a real PanelWindow and its helpers through the public calls that clicks, focus changes,
 * settings and free-ups make. The tests cover placement under the tray icon, the docked and
 * detached states, the labels, the expandable section, the free-up corner and the bottom slot.
 * Most build a PanelFixture, call the panel and then drain or advance the manual queue, since
 * opening and timed changes go through it. Fades and the progress bar run on the separate, shared
 * animation clock. The placement, window and text field rules are also tested alone, without a
 * panel.
 */
#include "app/panel/PanelWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>

#include "app/controller/MemoryReading.h"
#include "app/panel/ClickableTextfield.h"
#include "app/panel/DraggableWindow.h"
#include "app/panel/MemoryUsageAFM.h"
#include "app/panel/MemoryUsageDiagram.h"
#include "app/panel/PanelBottomSection.h"
#include "app/panel/PanelPlacement.h"
#include "app/panel/PanelWindowDelegate.h"
#include "app/panel/PanelWindowInfoLabel.h"
#include "diskusage/progress/AnimatedFreeUpButton.h"
#include "diskusage/progress/FreeUpButton.h"
#include "diskusage/progress/FreeUpProgresssBarContainer.h"
#include "platform/ui/layers/AnimationClock.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "tests/app/PanelFixture.h"

using namespace apptest;

namespace {

// The panel is centred on the icon with a gap of 5 and then kept within the screen. For the icon
// at 1700 the integer centre is 1710, so left is 1710 - 150 = 1560 and top is 2 + 22 + 5 = 29.
TEST(PanelPlacementTest, UnderTheItemByTheFallbackChainAndAlwaysOnScreen)
{
    const QSize panel(300, 500);
    const QRect screen(0, 0, 1920, 1080);
    struct Case {
        const char* name;
        std::optional<QRect> tray;
        std::optional<QPoint> click;
        std::vector<QRect> screens;
        QPoint expected;
    };
    // An icon at the left would give a negative x, so 0 is used; at the right x stops at 1920 -
    // 300 = 1620. Above a bottom tray the top is 1058 - 500 - 5 = 553. The click row works out as
    // a 22-wide square around the click: centre 999, so x is 849, and bottom 23, so y is 28. On
    // the second screen the limit is 1920 + 1280 - 300 = 2900, not the first screen's edge.
    const Case cases[] = {
        {"icon at the left", QRect(4, 0, 22, 22), std::nullopt, {screen}, QPoint(0, 27)},
        {"icon at the right", QRect(1890, 0, 22, 22), std::nullopt, {screen}, QPoint(1620, 27)},
        {"icon near the top right", QRect(1700, 2, 22, 22), std::nullopt, {screen}, QPoint(1560, 29)},
        {"empty tray geometry: the click", QRect(), QPoint(1000, 12), {screen}, QPoint(849, 28)},
        {"nothing known: the top-right corner", std::nullopt, std::nullopt, {screen}, QPoint(1620, 27)},
        {"tray at the bottom: above it", QRect(1000, 1058, 22, 22), std::nullopt, {screen}, QPoint(860, 553)},
        {"second screen to the right", QRect(2500, 0, 22, 22), std::nullopt, {screen, QRect(1920, 0, 1280, 1024)},
            QPoint(2360, 27)},
        {"second screen, icon at its far edge", QRect(3190, 0, 10, 22), std::nullopt,
            {screen, QRect(1920, 0, 1280, 1024)}, QPoint(2900, 27)},
    };
    for (const Case& c : cases) {
        PanelPlacement p;
        p.trayGeometry = c.tray;
        p.clickPosition = c.click;
        p.screens = c.screens;
        EXPECT_EQ(p.topLeft(panel), c.expected) << c.name;
    }
    PanelPlacement none;
    EXPECT_FALSE(none.topLeft(panel)) << "no screen at all";
}

TEST(DraggableWindowTest, TallerThanTheVisibleAreaIsCutToIt)
{
    const ui::Rect visible(0, 40, 1920, 1000);
    const ui::Rect tall(100, 0, 300, 1200);
    // The frame is moved to the start of the visible area and cut to its height of 1000, while x
    // is left alone. The calls below show the two ways out: a frame that already fits, and a last
    // argument of true, both of which return the frame unchanged.
    const ui::Rect cut = DraggableWindow::constrainFrameRect(tall, visible, false);
    EXPECT_EQ(cut.origin.y, 40);
    EXPECT_EQ(cut.size.height, 1000);
    EXPECT_EQ(cut.origin.x, 100);
    const ui::Rect small(100, 300, 300, 400);
    EXPECT_EQ(DraggableWindow::constrainFrameRect(small, visible, false), small);
    EXPECT_EQ(DraggableWindow::constrainFrameRect(tall, visible, true), tall);
}

// Orange starts strictly above 0.6 and is decided on the fraction itself, not on the rounded text:
// 0.60 and 0.6001 both read "60%", yet only the second is orange.
TEST(PanelWindowTest, FiguresAndTheOrangeThreshold)
{
    PanelFixture f;
    struct Case {
        double fraction;
        bool orange;
        const char* text;
    };
    const Case cases[] = {{0.0, false, "0%"}, {0.59, false, "59%"}, {0.60, false, "60%"}, {0.6001, true, "60%"},
        {0.61, true, "61%"}, {1.0, true, "100%"}};
    for (const Case& c : cases) {
        const qint64 total = 16ll << 30;
        f.panel->fillInfoPanel(c.fraction, qint64(double(total) * c.fraction), total);
        EXPECT_EQ(f.panel->isRamUsedOrange(), c.orange) << c.fraction;
        EXPECT_EQ(f.panel->ramUsedLabel()->stringValue(), QString::fromLatin1(c.text)) << c.fraction;
        EXPECT_TRUE(f.panel->usedSizeString().contains(QStringLiteral("16"))) << qPrintable(f.panel->usedSizeString());
        auto& diagram = f.panel->diagram().controller();
        // Repeats the truncating cast used for the call above, so the comparison can be exact to
        // the byte.
        EXPECT_EQ(*diagram.segment(MemoryUsageCategory::Used)->size(), qint64(double(total) * c.fraction));
        EXPECT_EQ(diagram.overallSize(), total);
    }
}

TEST(PanelWindowTest, InfoLabelIgnoresClicksUntilAFreeUpThenShowsTheCleanedTextFor30Seconds)
{
    PanelFixture f;
    f.panel->fillInfoPanel(0.5, 8ll << 30, 16ll << 30);
    ClickableTextfield* label = f.panel->memoryInfoLabel();
    // Before the first free-up there is no cleaned text to switch to, so the label takes no
    // clicks.
    EXPECT_TRUE(label->isDisabled());
    EXPECT_EQ(label->text(), f.panel->usedSizeString());

    // The text is filled in first, because onPurgedMemory switches the label to it. Tag 2 stands
    // for the cleaned text and tag 1 for the used size.
    f.panel->fillLastCleanedLabel(300ll << 20, QStringLiteral("10:42"));
    f.panel->onPurgedMemory();
    EXPECT_EQ(f.panel->infoLabelTag(), 2);
    EXPECT_EQ(label->text(), f.panel->cleanedSizeString());
    EXPECT_TRUE(label->text().contains(QStringLiteral("10:42")));
    f.queue.advance(29.9);
    EXPECT_EQ(f.panel->infoLabelTag(), 2);
    // 29.9 + 0.2 s passes the 30 s limit, which brings the used size back without a click.
    f.queue.advance(0.2);
    EXPECT_EQ(f.panel->infoLabelTag(), 1);
    EXPECT_EQ(label->text(), f.panel->usedSizeString());

    // A click within the 30 s returns at once and cancels the timed return.
    f.panel->subtitleLabelClicked();
    EXPECT_EQ(f.panel->infoLabelTag(), 2);
    f.queue.advance(5);
    f.panel->subtitleLabelClicked();
    EXPECT_EQ(f.panel->infoLabelTag(), 1);
    // Runs well past the moment at which the cancelled return would have come, to show that the
    // label stays where the click put it.
    f.queue.advance(40);
    EXPECT_EQ(f.panel->infoLabelTag(), 1);

    // A free-up that released nothing leaves no cleaned text, even though a time is given.
    f.panel->fillLastCleanedLabel(0, QStringLiteral("10:42"));
    EXPECT_TRUE(f.panel->cleanedSizeString().isEmpty());
}

// The argument tells a click from a request to show. A click toggles the panel; a request can only
// open it, so repeating it on an open panel changes nothing.
TEST(PanelWindowTest, StatusItemClicksAndShowRequests)
{
    PanelFixture f;
    ASSERT_TRUE(f.panel->isLocked()) << "a first start is docked";
    f.panel->processActionOfStatusItem(true);
    // Opening goes through the main queue, so the panel is checked for being visible after a
    // drain. The docked panel's closing further down is checked straight after the click.
    f.queue.drain();
    ASSERT_TRUE(f.panel->isVisible());
    ASSERT_TRUE(f.panel->lastPlacedTopLeft());
    // The fixture's icon ends at 22, plus the gap of 5.
    EXPECT_EQ(f.panel->lastPlacedTopLeft()->y(), 27);
    f.panel->processActionOfStatusItem(true);
    EXPECT_FALSE(f.panel->isVisible()) << "a click closes a docked panel";

    f.panel->processActionOfStatusItem(false);
    f.queue.drain();
    EXPECT_TRUE(f.panel->isVisible());
    f.panel->processActionOfStatusItem(false);
    f.queue.drain();
    EXPECT_TRUE(f.panel->isVisible()) << "a show request never closes it";

    // Dragged away: detached; a click closes and docks it, the next opens it under the item.
    f.panel->windowDragged();
    EXPECT_FALSE(f.panel->isLocked());
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    EXPECT_FALSE(f.panel->isVisible());
    EXPECT_TRUE(f.panel->isLocked());
}

// Takes the conditions apart one by one: docked with an active application stays open, detached
// with an inactive one stays open, and docked with an inactive one closes.
TEST(PanelWindowTest, ClosesOnFocusLossOnlyWhenDockedAndTheApplicationIsInactive)
{
    PanelFixture f;
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    f.appActive = true;
    f.panel->windowDidResignKey();
    EXPECT_TRUE(f.panel->isVisible());
    f.appActive = false;
    f.panel->windowDragged(); // detached
    f.panel->windowDidResignKey();
    EXPECT_TRUE(f.panel->isVisible());
    // Docks the panel again, which leaves the inactive application as the deciding condition for
    // the next call.
    f.panel->showTriangle(true);
    f.panel->windowDidResignKey();
    EXPECT_FALSE(f.panel->isVisible());
}

TEST(PanelWindowTest, DetachedPanelReturnsToItsPlaceOrUnderTheItemWhenThatIsOffEveryScreen)
{
    PanelFixture f;
    // Detaching comes first, because showWindowIfNotLocked leaves a docked panel hidden, as the
    // end of this test shows.
    f.panel->windowDragged();
    // Saved positions use the ui coordinates, not Qt's, so the point is converted on the way in
    // and the frame converted back before comparing.
    f.panelDefaults.saveTopLeft(ui::Screen::fromQtGlobal(QPointF(200, 300)));
    f.panel->showWindowIfNotLocked();
    ASSERT_TRUE(f.panel->isVisible());
    const QRectF there = ui::Screen::toQtGlobal(f.panel->frame());
    EXPECT_NEAR(there.left(), 200, 1);
    EXPECT_NEAR(there.top(), 300, 1);
    f.panel->close();

    f.panelDefaults.saveTopLeft(ui::Screen::fromQtGlobal(QPointF(-5000, -5000)));
    f.panel->showWindowIfNotLocked();
    const QRectF back = ui::Screen::toQtGlobal(f.panel->frame());
    bool onScreen = false;
    // Uses the screens Qt really has, not the fixture's 1920 x 1080 one. Any overlap with an
    // available area is enough, as the exact spot depends on the machine.
    for (QScreen* s : QGuiApplication::screens())
        onScreen = onScreen || QRectF(s->availableGeometry()).intersects(back);
    EXPECT_TRUE(onScreen) << back.left() << "," << back.top();

    PanelFixture docked;
    docked.panel->showWindowIfNotLocked();
    EXPECT_FALSE(docked.panel->isVisible()) << "a docked panel stays hidden at start";
}

TEST(PanelWindowTest, ExpandAndCollapseStoreTheStateOnlyWhenDone)
{
    PanelFixture f;
    ASSERT_EQ(f.panel->expandableHeight(), PanelWindow::kExpandedHeight);
    // Measured while the section is open, which is how fresh settings start; the collapsed height
    // below is checked against it.
    const double expandedHeight = f.panel->frame().size.height;
    f.panel->disclosureMemoryUsageBtnPressed();
    EXPECT_TRUE(f.settings.shell.isMemoryUsageSectionExpanded()) << "not before the animation ends";
    // Takes the animation to its end at once, so the test needs no clock. Before this call the
    // stored state must still be the old one.
    f.panel->finishExpandAnimation();
    EXPECT_FALSE(f.settings.shell.isMemoryUsageSectionExpanded());
    EXPECT_EQ(f.panel->expandableHeight(), 0);
    // Closing the section takes away a further 7 beside its own height.
    EXPECT_NEAR(f.panel->frame().size.height, expandedHeight - PanelWindow::kExpandedHeight - 7, 0.5);
    f.panel->disclosureMemoryUsageBtnPressed();
    f.panel->finishExpandAnimation();
    EXPECT_TRUE(f.settings.shell.isMemoryUsageSectionExpanded());
}

struct PreferencesRequest : PanelWindowDelegate {
    int asked = 0;
    void panelWindowWantsToOpenPreferences(PanelWindow&) override { ++asked; }
};

// The plain comma goes first to show that the key alone is not enough. sendEvent delivers before
// it returns, so the counter can be read right away.
TEST(PanelWindowTest, CtrlCommaAsksForThePreferences)
{
    PanelFixture f;
    PreferencesRequest delegate;
    f.panel->setPanelWindowDelegate(&delegate);
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QCoreApplication::sendEvent(f.panel.get(), &plain);
    EXPECT_EQ(delegate.asked, 0);
    QKeyEvent withCtrl(QEvent::KeyPress, Qt::Key_Comma, Qt::ControlModifier, QStringLiteral(","));
    QCoreApplication::sendEvent(f.panel.get(), &withCtrl);
    EXPECT_EQ(delegate.asked, 1);
}

TEST(PanelWindowTest, AutoFreeRowFollowsTheSettingBothWays)
{
    PanelFixture f;
    MemoryUsageAFMViewController& row = f.panel->autoFreeRow().viewController();
    EXPECT_FALSE(row.afmButton()->isOn());
    // First direction: a change in the model has to move the switch.
    f.settings.model.autoFreeUpMemory()->setValue(true);
    EXPECT_TRUE(row.afmButton()->isOn());
    // Second direction: flipping the switch has to reach the model, and the value stored under
    // AutoFree must agree with it.
    row.afmButton()->toggle();
    EXPECT_FALSE(f.settings.model.autoFreeUpMemory()->value());
    EXPECT_FALSE(f.settings.defaults->object(QStringLiteral("AutoFree")).toBool());
    // Another setting leaves the switch alone.
    f.settings.model.memoryUsageLimitToAutofree()->setValue(0.5);
    EXPECT_FALSE(row.afmButton()->isOn());
}

TEST(PanelWindowTest, FreeUpButtonAndProgress)
{
    PanelFixture f;
    // The fixture's callback merely counts the request and starts no purge, so the purge calls
    // below are made by hand.
    f.panel->freeUpButton()->performClick();
    EXPECT_EQ(f.freeUps, 1);
    f.panel->purgeStarted();
    EXPECT_FALSE(f.panel->freeUpButton()->isEnabled());
    f.panel->purgeProgress(0.4f);
    // 0.4 has no exact binary form and the float differs slightly from the double, hence the
    // tolerance.
    EXPECT_NEAR(f.panel->purgeProgressShown(), 0.4, 1e-6);
    f.panel->purgeEnded();
    EXPECT_TRUE(f.panel->freeUpButton()->isEnabled());
}

// The corner as a free-up drives it: the cleaning button and the bar fade in over 0.1 s, the bar
// follows the progress in 0.45 s steps, and once it is full everything fades back over 0.5 s.
TEST(PanelWindowTest, FreeUpCornerFadesInFollowsTheProgressAndFadesOutOnceTheBarIsFull)
{
    // The clock is shared by the whole process. It is made manual before the panel exists, so no
    // animation runs on real time, and handed back at the end for the tests that follow.
    ui::AnimationClock& clock = ui::AnimationClock::shared();
    clock.setManual(true);
    clock.setTime(1000);
    auto advance = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            clock.advance(std::min(0.05, seconds - t));
        QCoreApplication::processEvents();
    };
    PanelFixture f;
    // Frames are needed before the bar's full width can be read; the later fill checks are all
    // fractions of it.
    f.panel->relayout();
    FreeUpButton* button = f.panel->freeUpButton();
    AnimatedFreeUpButton* cleaning = f.panel->animatedFreeUpButton();
    FreeUpProgresssBarContainer* bar = f.panel->progressBarContainer();
    ASSERT_TRUE(button && cleaning && bar);
    // The bar grows through a width constraint, so its frame is out of date until a layout has
    // run. Reading it without forcing one would return an older width.
    auto fill = [&] {
        f.panel->contentView()->layoutSubtreeIfNeeded();
        return bar->progressBarView()->frame().size.width;
    };
    const double full = bar->frame().size.width;
    ASSERT_GT(full, 100);
    EXPECT_DOUBLE_EQ(cleaning->alphaValue(), 0);
    EXPECT_DOUBLE_EQ(bar->alphaValue(), 0);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(cleaning->frame(), button->frame());
    // The transparent cleaning button lies under the free-up button and takes none of its clicks.
    const auto siblings = button->superview()->subviews();
    // Earlier in the list of subviews means further back, so this order is what lets clicks reach
    // the free-up button.
    EXPECT_LT(
        std::find(siblings.begin(), siblings.end(), cleaning), std::find(siblings.begin(), siblings.end(), button));

    f.panel->purgeStarted();
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isTrackingEnable());
    EXPECT_EQ(cleaning->title(), PanelWindowLocalizable::cleaningBtnTitle());
    EXPECT_FALSE(bar->isHidden());
    // Half of the 0.1 s fade, so the opacity must lie strictly between the ends. The next step
    // brings the total to 0.15 s, past the end.
    advance(0.05);
    EXPECT_GT(cleaning->alphaValue(), 0);
    EXPECT_LT(cleaning->alphaValue(), 1);
    advance(0.1);
    EXPECT_DOUBLE_EQ(cleaning->alphaValue(), 1);
    EXPECT_DOUBLE_EQ(bar->alphaValue(), 1);

    f.panel->purgeProgress(0.5f);
    // 0.2 of the 0.45 s step: the bar is moving but has not reached half. After a further 0.3 s
    // the step is over and half the width is filled.
    advance(0.2);
    EXPECT_GT(fill(), 0);
    EXPECT_LT(fill(), full / 2);
    advance(0.3);
    EXPECT_NEAR(fill(), full / 2, 0.5);

    f.panel->purgeEnded();
    // The button accepts use as soon as the purge ends, although it is shown again only when the
    // bar has filled up.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->title(), PanelWindowLocalizable::freeUpBtnTitle());
    // Enough for the last 0.45 s step from half to full. The fade out starts once the bar is full,
    // so the 0.25 s that follow end in the middle of it.
    advance(0.5);
    EXPECT_NEAR(fill(), full, 0.5);
    advance(0.25);
    EXPECT_FALSE(button->isHidden());
    EXPECT_GT(cleaning->alphaValue(), 0);
    EXPECT_LT(cleaning->alphaValue(), 1);
    EXPECT_FALSE(button->isTrackingEnable()) << "tracking comes back when the fade has ended";
    // Takes the fade past its 0.5 s. Only then is the bar hidden and tracking on again.
    advance(0.4);
    EXPECT_DOUBLE_EQ(cleaning->alphaValue(), 0);
    EXPECT_DOUBLE_EQ(bar->alphaValue(), 0);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(button->isTrackingEnable());

    // The next free-up starts from an empty bar.
    f.panel->purgeStarted();
    // The constraint is checked as well as the drawn width, because leftover progress from the
    // last run would make the bar start full and count as finished.
    EXPECT_DOUBLE_EQ(bar->progressBarWidthConstraint()->constant(), 0);
    EXPECT_FALSE(bar->barFinishedProgress());
    EXPECT_DOUBLE_EQ(fill(), 0);
    // Later tests would otherwise find a clock that stands still.
    clock.setManual(false);
}

} // namespace

namespace {

TEST(ClickableTextfieldTest, HoverPressAndDisabledRules)
{
    ClickableTextfield field(ui::Rect(10, 20, 100, 17));
    int clicks = 0;
    field.setClickAction([&] { ++clicks; });
    // The handlers are called directly, so this one event serves for entering, leaving and
    // pressing alike.
    const ui::Event event = ui::Event::mouse(ui::EventType::LeftMouseDown, ui::Point(), 0, 1);
    field.mouseEntered(event);
    EXPECT_TRUE(field.isHovered());
    EXPECT_EQ(field.frame().origin.y, 20) << "no resting origin: it never moves";
    field.mouseExited(event);
    // Sets the resting position. From here on, hovering lifts the field by 1, from 20 to 21, and
    // leaving puts it back.
    field.setOriginY(20);
    field.mouseEntered(event);
    EXPECT_EQ(field.frame().origin.y, 21);
    field.mouseExited(event);
    EXPECT_EQ(field.frame().origin.y, 20);
    // Turning tracking off stops the hover effect but not presses, which is why the click below
    // still counts. Only setDisabled stops those.
    field.setTrackingEnabled(false);
    field.mouseEntered(event);
    EXPECT_FALSE(field.isHovered());
    EXPECT_EQ(field.frame().origin.y, 20);
    field.mouseDown(event);
    EXPECT_EQ(clicks, 1);
    field.setDisabled(true);
    field.mouseDown(event);
    EXPECT_EQ(clicks, 1) << "a disabled field swallows presses";

    // Unlike the plain field, the info label has a resting origin from the start, and it counts a
    // press even with no click action set.
    PanelWindowInfoLabel label;
    label.mouseDown(event);
    EXPECT_EQ(label.pressesTold(), 1);
    EXPECT_TRUE(label.originY().has_value());
}

} // namespace

namespace {

// An empty icon rectangle can mean that the tray is not ready yet, so the panel asks again before
// giving up. After the drain it is still hidden; within 0.5 s all the retries are used and it
// opens in the top-right corner.
TEST(PanelWindowTest, ATrayWithoutGeometryIsWaitedForBrieflyThenTheCornerIsUsed)
{
    PanelFixture f;
    f.placement.trayGeometry = QRect(); // the tray says nothing (StatusNotifierItem hosts)
    f.panel->processActionOfStatusItem(false);
    f.queue.drain();
    EXPECT_FALSE(f.panel->isVisible());
    f.queue.advance(0.5);
    EXPECT_TRUE(f.panel->isVisible());
    EXPECT_EQ(f.panel->placementRetries(), PanelPlacement::kMaxRetries);
    ASSERT_TRUE(f.panel->lastPlacedTopLeft());
    // With neither icon nor click known, the panel's right edge meets the right edge of the
    // 1920-wide screen.
    EXPECT_EQ(f.panel->lastPlacedTopLeft()->x(), 1920 - int(PanelWindow::kWidth));
}

struct FakeDiskSection : PanelBottomSection {
    // Made 10 high while height() says 120, so a height of 120 later on shows that the panel
    // resized the view.
    ui::View* v = new ui::View(ui::Rect(0, 0, 10, 10));
    int scans = 0, rescans = 0;
    ui::View* view() override { return v; }
    double height() const override { return 120; }
    void startScanOpenApp() override { ++scans; }
    void rescan() override { ++rescans; }
};

TEST(PanelWindowTest, TheDiskSectionSitsInTheBottomSlot)
{
    PanelFixture f;
    const double before = f.panel->frame().size.height;
    auto section = std::make_unique<FakeDiskSection>();
    // Kept because ownership moves to the panel in the next call; the pointer is good for as long
    // as the panel holds the section.
    FakeDiskSection* disk = section.get();
    f.panel->setBottomSection(std::move(section));
    // Putting the section in place starts one scan without a separate request.
    EXPECT_EQ(disk->scans, 1);
    // The section's own 120 plus a gap of 12.
    EXPECT_NEAR(f.panel->frame().size.height, before + 120 + 12, 0.5);
    EXPECT_EQ(disk->v->frame().size.height, 120);
    f.panel->rescan();
    EXPECT_EQ(disk->rescans, 1);
}

} // namespace
