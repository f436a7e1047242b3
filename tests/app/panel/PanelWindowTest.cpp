/*
 * Tests the panel window from the outside: where it is placed beside the tray icon, when it opens,
 * closes, docks and detaches, what it shows, and how its sections share the height. Most tests
 * build a fixture, send the panel the call or event the program would send, drain or advance the
 * fixture's hand-driven queue, and then read the panel's state. Showing goes through that queue,
 * so a check made before the drain would see the old state, while closing takes effect at once.
 * The animation test also takes over the shared animation clock and has to give it back.
 */
#include "app/panel/PanelWindow.h"
#include "diskusage/controls/ZTCustomDisclosureButton.h"

#include <gtest/gtest.h>

#include "platform/core/NotificationCenter.h"
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "app/panel/ClickableTextfield.h"
#include "app/panel/DraggableWindow.h"
#include "app/panel/MemoryUsageAFM.h"
#include "app/panel/MemoryUsageDiagram.h"
#include "app/panel/PanelBottomSection.h"
#include "app/panel/PanelPlacement.h"
#include "app/panel/PanelScrollView.h"
#include "app/panel/PanelWindowDelegate.h"
#include "app/panel/PanelWindowInfoLabel.h"
#include "diskusage/progress/AnimatedFreeUpButton.h"
#include "diskusage/progress/FreeUpButton.h"
#include "diskusage/progress/FreeUpProgresssBarContainer.h"
#include "memory/figures/MemoryReading.h"
#include "platform/ui/layers/AnimationClock.h"
#include "preferences/strings/PanelWindowLocalizable.h"
#include "tests/app/PanelFixture.h"

using namespace memory;
using namespace preferences;
using namespace diskusage;
using namespace app;

using namespace apptest;

namespace {

// The sources for the position are tried in order: the icon's geometry, then the click, then the
// top-right corner of the screen. A geometry that is present but empty counts as unknown, so the
// click case passes an empty rectangle and not a missing one.
TEST(PanelPlacementTest, UnderTheItemByTheFallbackChainAndAlwaysOnScreen)
{
    const QSize panel(300, 500);
    const QRect screen(0, 0, 1920, 1080);
    const int m = PanelPlacement::kScreenMargin;
    struct Case {
        const char* name;
        std::optional<QRect> tray;
        std::optional<QPoint> click;
        std::vector<QRect> screens;
        QPoint expected;
    };
    // The expected points follow from centring the 300-wide window on the icon and leaving 5
    // pixels between them. The icon at (1700, 2) has its centre at 1710, so x is 1710 - 150 = 1560
    // and y is 2 + 22 + 5 = 29. A click works out like a 22-pixel icon centred on it: at (1000,
    // 12) that gives a centre of 999, so x is 849, and y is 1 + 22 + 5 = 28. At 1800 the window
    // would reach 1960, past the screen's 1920, so it is pushed back to the margin.
    const Case cases[] = {
        // At the very end of the edge the window keeps its margin too.
        {"icon at the left", QRect(4, 0, 22, 22), std::nullopt, {screen}, QPoint(m, 27)},
        {"icon at the right", QRect(1890, 0, 22, 22), std::nullopt, {screen}, QPoint(1920 - m - 300, 27)},
        {"icon near the right", QRect(1800, 0, 22, 22), std::nullopt, {screen}, QPoint(1920 - m - 300, 27)},
        {"icon near the top right", QRect(1700, 2, 22, 22), std::nullopt, {screen}, QPoint(1560, 29)},
        {"empty tray geometry: the click", QRect(), QPoint(1000, 12), {screen}, QPoint(849, 28)},
        {"nothing known: the top-right corner", std::nullopt, std::nullopt, {screen}, QPoint(1920 - m - 300, 27)},
        {"tray at the bottom: above it", QRect(1000, 1058, 22, 22), std::nullopt, {screen}, QPoint(860, 553)},
        {"second screen to the right", QRect(2500, 0, 22, 22), std::nullopt, {screen, QRect(1920, 0, 1280, 1024)},
            QPoint(2360, 27)},
        {"second screen, icon at its far edge", QRect(3190, 0, 10, 22), std::nullopt,
            {screen, QRect(1920, 0, 1280, 1024)}, QPoint(3200 - m - 300, 27)},
    };
    for (const Case& c : cases) {
        PanelPlacement p;
        p.trayGeometry = c.tray;
        p.clickPosition = c.click;
        p.screens = c.screens;
        EXPECT_EQ(p.topLeft(panel), c.expected) << c.name;
    }
    // With an empty list of screens there is nothing to clamp to, and the result is empty, not a
    // default point. Callers have to test it before use.
    PanelPlacement none;
    EXPECT_FALSE(none.topLeft(panel)) << "no screen at all";
}

// Trays on every edge of a 1440 x 900 screen, the icon at the end and in the middle of the edge,
// with the tray's strut taken from the work area: the window is beside the icon inside the work
// area, its arrow on the side that faces the icon at the icon's centre, and it never covers it.
TEST(PanelPlacementTest, BesideTheIconOnEveryTrayEdgeInsideTheWorkArea)
{
    // The full screen and the work area are given separately. The difference between them is the
    // tray's strut, and in the cases named "no strut" the two are equal, so the edge has to come
    // from the icon's place alone.
    const QRect full(0, 0, 1440, 900);
    const int m = PanelPlacement::kScreenMargin;
    struct Case {
        const char* name;
        QRect icon;
        QRect workArea;
        QSize window;
        TrayEdge edge;
    };
    // The windows for the side trays are 308 wide and those for top and bottom trays 300.
    const Case cases[] = {
        {"top, at the right end", QRect(1410, 5, 22, 22), QRect(0, 32, 1440, 868), QSize(300, 560), TrayEdge::Top},
        {"top, in the middle", QRect(709, 5, 22, 22), QRect(0, 32, 1440, 868), QSize(300, 560), TrayEdge::Top},
        {"bottom, at the right end", QRect(1410, 873, 22, 22), QRect(0, 0, 1440, 868), QSize(300, 560),
            TrayEdge::Bottom},
        {"bottom, in the middle", QRect(709, 873, 22, 22), QRect(0, 0, 1440, 868), QSize(300, 560), TrayEdge::Bottom},
        {"right, half-way down", QRect(1413, 439, 22, 22), QRect(0, 0, 1408, 900), QSize(308, 560), TrayEdge::Right},
        {"right, at the bottom end", QRect(1413, 873, 22, 22), QRect(0, 0, 1408, 900), QSize(308, 560),
            TrayEdge::Right},
        {"left, at the top end", QRect(5, 5, 22, 22), QRect(32, 0, 1408, 900), QSize(308, 560), TrayEdge::Left},
        {"top, no strut, at the right end", QRect(1410, 5, 22, 22), full, QSize(300, 560), TrayEdge::Top},
        {"right, no strut, half-way down", QRect(1413, 439, 22, 22), full, QSize(308, 560), TrayEdge::Right},
    };
    for (const Case& c : cases) {
        PanelPlacement p;
        p.trayGeometry = c.icon;
        p.screens = {c.workArea};
        p.fullScreens = {full};
        EXPECT_EQ(p.edge(), c.edge) << c.name;
        const auto place = p.place(c.window);
        // The place is optional and is dereferenced from here on, so a missing one has to end the
        // test.
        ASSERT_TRUE(place) << c.name;
        const QRect window(place->topLeft, c.window);
        EXPECT_EQ(place->edge, c.edge) << c.name;
        EXPECT_TRUE(c.workArea.contains(window)) << c.name << ": " << window.x() << "," << window.y();
        EXPECT_FALSE(window.intersects(c.icon)) << c.name << ": the window covers the icon";
        // The window keeps the margin from the work area's edges; the arrow's tip, on the side
        // that faces the icon, lands on the icon.
        EXPECT_TRUE(c.workArea.adjusted(m, 0, -m, 0).contains(window)
            || !(c.edge == TrayEdge::Top || c.edge == TrayEdge::Bottom))
            << c.name;
        // An implication written as an "or": the margin above and below is asked for with a tray
        // at the left or right, and the check before this one asks for the side margins with a
        // tray at the top or bottom. Towards the tray itself no margin is asked: with a bottom
        // tray the window may end right where the work area ends.
        EXPECT_TRUE(
            c.workArea.adjusted(0, m, 0, -m).contains(window) || c.edge == TrayEdge::Top || c.edge == TrayEdge::Bottom)
            << c.name;
        const QPoint centre = c.icon.center();
        switch (c.edge) {
        case TrayEdge::Top:
            // The arrow's centre is counted from the window's left side, so adding the window's
            // left gives a screen position. The 4 pixels of play are for icons at the end of the
            // edge, where the window is clamped and the arrow has to stay clear of its corner.
            EXPECT_LE(std::abs(window.left() + place->arrowCentre - centre.x()), 4) << c.name;
            // QRect::bottom() is the last row inside the rectangle, y + height - 1, hence the + 1
            // to reach the first row below the icon. For an icon at y 5 that is 27, and the gap is
            // added to it.
            EXPECT_EQ(window.top(), c.icon.bottom() + 1 + PanelPlacement::kGap) << c.name;
            break;
        case TrayEdge::Bottom:
            EXPECT_LE(std::abs(window.left() + place->arrowCentre - centre.x()), 4) << c.name;
            // The window ends at the gap above the icon or at the end of the work area, whichever
            // is higher up, so a thick panel pushes it further than the icon alone would.
            EXPECT_EQ(window.bottom() + 1, std::min(c.icon.top() - PanelPlacement::kGap, c.workArea.bottom() + 1))
                << c.name;
            break;
        case TrayEdge::Left:
        case TrayEdge::Right:
            // For the side trays the arrow's centre is counted from the window's top. It may miss
            // the icon's centre by up to half the icon's height, 11 pixels here, which still
            // leaves the tip on the icon.
            EXPECT_LE(std::abs(window.top() + place->arrowCentre - centre.y()), c.icon.height() / 2) << c.name;
            EXPECT_GE(window.top(), c.workArea.top()) << c.name;
            EXPECT_LE(window.bottom() + 1, c.workArea.bottom() + 1) << c.name;
            break;
        }
    }
    // An icon in the middle keeps the window off the screen's edges; so does one at the very end
    // of the edge, where the arrow moves towards it and stays off the window's rounded corners.
    PanelPlacement middle;
    // The icon's centre is 1310, so a centred window would span 1160 to 1460 and leave the
    // 1440-wide screen. It is moved left until the margin is kept.
    middle.trayGeometry = QRect(1300, 5, 22, 22);
    middle.screens = {QRect(0, 32, 1440, 868)};
    ASSERT_TRUE(middle.place(QSize(300, 400)));
    EXPECT_EQ(middle.place(QSize(300, 400))->topLeft.x(), 1440 - m - 300);
    PanelPlacement corner;
    corner.trayGeometry = QRect(1435, 5, 4, 22);
    corner.screens = {QRect(0, 32, 1440, 868)};
    const auto place = corner.place(QSize(300, 400));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->topLeft.x(), 1440 - m - 300);
    // The icon's centre at 1436 is closer to the window's right side than the arrow may go, so the
    // arrow stops at its inset from that side and does not follow the icon further.
    EXPECT_EQ(place->arrowCentre, 300 - PanelPlacement::kArrowInset);
    // Room for the window's height: to the far edge of the work area, less the margin.
    EXPECT_EQ(corner.room(), 900 - m - (27 + PanelPlacement::kGap));
}

// Without the icon's geometry (a status-notifier host before any click), the tray is found from
// what the desktop keeps along the screen's edges: a panel's strut, else the work area's inset;
// the pointer on that panel, or in a menu that hangs from it, says where along it; a click, and
// then an earlier click, wins over both.
TEST(PanelPlacementTest, WithoutTheIconTheDesktopsPanelsAndThePointerTellWhereTheTrayIs)
{
    // The work area in each case is this screen less what the panels reserve. The bottom panel,
    // for one, starts at 856 and leaves a work area of 856 rows.
    const QRect full(0, 0, 1440, 900);
    const QSize window(308, 300);
    const QRect topBar(0, 0, 1440, 32);
    const QRect bottomPanel(0, 856, 1440, 44);
    struct Case {
        const char* name;
        QRect workArea;
        std::vector<QRect> panels;
        std::optional<QPoint> pointer;
        std::optional<QPoint> lastActivation;
        std::optional<QPoint> click;
        TrayEdge edge;
        QPoint topLeft;
    };
    // Pointer and clicks give figures that fit a 22-pixel icon centred on them. The earlier click
    // at (400, 20) has its centre at 399, so x is 399 - 154 = 245 and y is 9 + 22 + 5 = 36. The
    // click at (1000, 12) would give y 28, but the work area starts at 32 and the window is held
    // to it. With no position along the edge the window goes to the far end, 8 pixels from the
    // side: 1440 - 308 - 8 = 1124.
    const Case cases[] = {
        {"top bar, known by the work area only", QRect(0, 32, 1440, 868), {}, {}, {}, {}, TrayEdge::Top,
            QPoint(1124, 32)},
        {"bottom panel's strut", QRect(0, 0, 1440, 856), {bottomPanel}, {}, {}, {}, TrayEdge::Bottom,
            QPoint(1124, 556)},
        {"left panel: the foot of it", QRect(48, 0, 1392, 900), {QRect(0, 0, 48, 900)}, {}, {}, {}, TrayEdge::Left,
            QPoint(48, 592)},
        {"a short panel half-way down the right edge", QRect(0, 0, 1408, 900), {QRect(1408, 400, 32, 100)}, {}, {}, {},
            TrayEdge::Right, QPoint(1099, 457)},
        {"pointer on the bottom panel", QRect(0, 0, 1440, 856), {bottomPanel}, QPoint(700, 880), {}, {},
            TrayEdge::Bottom, QPoint(545, 556)},
        {"pointer in a menu above the bottom panel", QRect(0, 0, 1440, 856), {bottomPanel}, QPoint(1000, 700), {}, {},
            TrayEdge::Bottom, QPoint(845, 556)},
        {"pointer far from every panel", QRect(0, 0, 1440, 856), {bottomPanel}, QPoint(700, 300), {}, {},
            TrayEdge::Bottom, QPoint(1124, 556)},
        {"top and bottom panels: the tray is on the top one", QRect(0, 28, 1440, 824),
            {QRect(400, 852, 640, 48), QRect(0, 0, 1440, 28)}, {}, {}, {}, TrayEdge::Top, QPoint(1124, 29)},
        {"pointer in a menu under the top one of two", QRect(0, 28, 1440, 824),
            {QRect(400, 852, 640, 48), QRect(0, 0, 1440, 28)}, QPoint(700, 200), {}, {}, TrayEdge::Top,
            QPoint(545, 29)},
        {"an earlier click wins over the panels and the pointer", QRect(0, 32, 1440, 868), {topBar}, QPoint(1300, 10),
            QPoint(400, 20), {}, TrayEdge::Top, QPoint(245, 36)},
        {"the click now wins over an earlier one", QRect(0, 32, 1440, 868), {topBar}, {}, QPoint(400, 20),
            QPoint(1000, 12), TrayEdge::Top, QPoint(845, 32)},
    };
    for (const Case& c : cases) {
        PanelPlacement p;
        // An empty rectangle, not a missing one, so the placement has to notice that the geometry
        // is of no use.
        p.trayGeometry = QRect(); // the host tells no geometry
        p.screens = {c.workArea};
        p.fullScreens = {full};
        p.trayPanels = c.panels;
        p.menuPointer = c.pointer;
        p.lastActivation = c.lastActivation;
        p.clickPosition = c.click;
        EXPECT_EQ(p.edge(), c.edge) << c.name;
        const auto place = p.place(window);
        ASSERT_TRUE(place) << c.name;
        EXPECT_EQ(place->topLeft, c.topLeft) << c.name;
        EXPECT_TRUE(c.workArea.contains(QRect(place->topLeft, window))) << c.name;
    }
}

// The visible area runs from y 40 to 1040. A window of 1200 starting at 0 sticks out at both ends,
// so it gets the area's origin and height while its x is left alone. One that fits comes back
// unchanged, and so does the tall one when the last argument is true.
TEST(DraggableWindowTest, TallerThanTheVisibleAreaIsCutToIt)
{
    const ui::Rect visible(0, 40, 1920, 1000);
    const ui::Rect tall(100, 0, 300, 1200);
    const ui::Rect cut = DraggableWindow::constrainFrameRect(tall, visible, false);
    EXPECT_EQ(cut.origin.y, 40);
    EXPECT_EQ(cut.size.height, 1000);
    EXPECT_EQ(cut.origin.x, 100);
    const ui::Rect small(100, 300, 300, 400);
    EXPECT_EQ(DraggableWindow::constrainFrameRect(small, visible, false), small);
    EXPECT_EQ(DraggableWindow::constrainFrameRect(tall, visible, true), tall);
}

// The threshold lies just above 0.60 and is tested on the fraction itself, not on the percentage
// shown: 0.6001 still reads "60%" but is already orange, while 0.60 is not. A change that compared
// the rounded number would fail on that pair.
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
        // The expected size repeats the conversion used for the argument above, so both sides drop
        // the same fraction of a byte and can be compared exactly.
        EXPECT_EQ(*diagram.segment(MemoryUsageCategory::Used)->size(), qint64(double(total) * c.fraction));
        // The two segments together have to make up the total, so the free part was updated along
        // with the used one.
        EXPECT_EQ(diagram.overallSize(), total);
    }
}

// Nobody sees a hidden panel: a tick changes none of its views, and showing it brings the
// figures of the last tick before its first frame.
TEST(PanelWindowTest, HiddenPanelDoesNoWorkForATickAndIsUpToDateWhenShown)
{
    PanelFixture f;
    ASSERT_FALSE(f.panel->isVisible());
    const QString before = f.panel->ramUsedLabel()->stringValue();
    // The segment may have no size yet. The -1 stands for that state and cannot be mistaken for a
    // real size.
    const qint64 usedBefore = f.panel->diagram().controller().segment(MemoryUsageCategory::Used)->size().value_or(-1);
    MemoryReading reading;
    reading.totalPages = (16ull << 30) / reading.pageSize;
    // Dividing before multiplying gives whole pages: with pages of 4096 bytes the total is
    // 4194304, a quarter is 1048576 and the used part 3145728, exactly 75%.
    reading.usedPages = reading.totalPages / 4 * 3;
    // Requests pile up in this list until a test delivers an answer, so its length tells whether
    // the tick asked for processes.
    const size_t fetches = f.processes->waiting.size();
    f.panel->memoryFiguresChanged(reading, false);
    // Draining before the checks matters: work that the tick had merely put off would otherwise go
    // unseen.
    f.queue.drain();
    EXPECT_EQ(f.panel->ramUsedLabel()->stringValue(), before);
    EXPECT_EQ(f.panel->diagram().controller().segment(MemoryUsageCategory::Used)->size().value_or(-1), usedBefore);
    EXPECT_EQ(f.processes->waiting.size(), fetches) << "no process list for a hidden panel";

    f.panel->processActionOfStatusItem(false);
    f.queue.drain();
    ASSERT_TRUE(f.panel->isVisible());
    EXPECT_EQ(f.panel->ramUsedLabel()->stringValue(), QStringLiteral("75%"));
    // The reading given while the panel was hidden is kept and applied on showing. No second
    // reading is passed in between.
    EXPECT_EQ(*f.panel->diagram().controller().segment(MemoryUsageCategory::Used)->size(), reading.usedBytes());

    // Shown, each tick is shown at once.
    reading.usedPages = reading.totalPages / 2;
    // There is no drain after this call, so the visible panel has to take in the figures within
    // the call itself.
    f.panel->memoryFiguresChanged(reading, false);
    EXPECT_EQ(f.panel->ramUsedLabel()->stringValue(), QStringLiteral("50%"));
    f.panel->close();
}

// The label switches between two texts, told apart by its tag: 1 is the used size and 2 the result
// of the last free-up.
TEST(PanelWindowTest, InfoLabelIgnoresClicksUntilAFreeUpThenShowsTheCleanedTextFor30Seconds)
{
    PanelFixture f;
    f.panel->fillInfoPanel(0.5, 8ll << 30, 16ll << 30);
    ClickableTextfield* label = f.panel->memoryInfoLabel();
    EXPECT_TRUE(label->isDisabled());
    EXPECT_EQ(label->text(), f.panel->usedSizeString());

    // The text is stored before the free-up is reported, because the report switches the label to
    // whatever cleaned text is there.
    f.panel->fillLastCleanedLabel(300ll << 20, QStringLiteral("10:42"));
    f.panel->onPurgedMemory();
    EXPECT_EQ(f.panel->infoLabelTag(), 2);
    EXPECT_EQ(label->text(), f.panel->cleanedSizeString());
    EXPECT_TRUE(label->text().contains(QStringLiteral("10:42")));
    // The two steps stop just short of 30 s and just past it, at 29.9 and 30.1, which pins the
    // delay down to a fifth of a second.
    f.queue.advance(29.9);
    EXPECT_EQ(f.panel->infoLabelTag(), 2);
    f.queue.advance(0.2);
    EXPECT_EQ(f.panel->infoLabelTag(), 1);
    EXPECT_EQ(label->text(), f.panel->usedSizeString());

    // A click within the 30 s returns at once and cancels the timed return.
    f.panel->subtitleLabelClicked();
    EXPECT_EQ(f.panel->infoLabelTag(), 2);
    f.queue.advance(5);
    f.panel->subtitleLabelClicked();
    EXPECT_EQ(f.panel->infoLabelTag(), 1);
    // This goes well beyond the 30 s counted from the first click. A timer that was still running
    // would fire here, and the tag has to stay as the second click left it.
    f.queue.advance(40);
    EXPECT_EQ(f.panel->infoLabelTag(), 1);

    // Zero bytes is a real result and still gets a text with its time; a negative size means there
    // is none to show and leaves the text empty.
    f.panel->fillLastCleanedLabel(0, QStringLiteral("10:42"));
    EXPECT_TRUE(f.panel->cleanedSizeString().contains(QStringLiteral("10:42"))) << "a press that freed nothing";
    f.panel->fillLastCleanedLabel(-1, QStringLiteral("10:42"));
    EXPECT_TRUE(f.panel->cleanedSizeString().isEmpty());
}

// The argument tells a click on the item (true) from a request to show (false). A click toggles a
// docked panel, a request leaves an open one open.
TEST(PanelWindowTest, StatusItemClicksAndShowRequests)
{
    PanelFixture f;
    ASSERT_TRUE(f.panel->isLocked()) << "a first start is docked";
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    ASSERT_TRUE(f.panel->isVisible());
    // The stored position is optional and is dereferenced on the next line.
    ASSERT_TRUE(f.panel->lastPlacedTopLeft());
    EXPECT_EQ(f.panel->lastPlacedTopLeft()->y(), 27);
    f.panel->processActionOfStatusItem(true);
    // No drain is needed before this check, since closing does not go through the queue.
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
    // Closing a detached panel docks it again, which is why the next opening takes place under the
    // item and not where it was dragged.
    EXPECT_TRUE(f.panel->isLocked());
}

// Three losses of focus in a row, with one condition changed at a time: first the application is
// still active, then it is inactive but the panel is detached, and last both conditions for
// closing hold.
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
    // This docks the panel again, so the same call that was ignored two lines above now closes it.
    f.panel->showTriangle(true);
    f.panel->windowDidResignKey();
    EXPECT_FALSE(f.panel->isVisible());
}

// Escape counts when no modifier is held; with Shift it is passed over. The events are delivered
// inside sendEvent, which does not take ownership, so they can live on the stack and their effect
// can be checked at once.
TEST(PanelWindowTest, EscapeClosesThePanelAtOnce)
{
    PanelFixture f;
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    ASSERT_TRUE(f.panel->isVisible());
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
    QCoreApplication::sendEvent(f.panel.get(), &shifted);
    EXPECT_TRUE(f.panel->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(f.panel.get(), &escape);
    EXPECT_FALSE(f.panel->isVisible());
    EXPECT_TRUE(f.panel->isLocked());
}

TEST(PanelWindowTest, TheNewsWindowKeepsThePanelOpenAndAClickHidesIt)
{
    PanelFixture f;
    bool newsVisible = true;
    int newsHidden = 0;
    // The fixture's dependencies with a news window added.
    PanelWindow::Dependencies d;
    // This panel shares the fixture's settings and queue, so draining the fixture's queue drives
    // it as well. It is declared after the flags its callbacks capture by reference, and so is
    // destroyed before them.
    d.preferences = &f.settings.model;
    d.shellDefaults = &f.settings.shell;
    d.panelDefaults = &f.panelDefaults;
    d.processes = f.processes;
    d.mainQueue = &f.queue;
    d.placement = [&f] { return f.placement; };
    // The application is reported as inactive throughout, so with a docked panel the news window
    // alone decides whether losing the focus closes it.
    d.isApplicationActive = [] { return false; };
    d.isMouseDownOnStatusItem = [] { return false; };
    d.isNewsWindowVisible = [&] { return newsVisible; };
    // Hiding has to clear the flag too. The last loss of focus in this test closes the panel
    // because the news window is then reported as gone.
    d.hideNewsWindow = [&] {
        ++newsHidden;
        newsVisible = false;
    };
    PanelWindow panel(d);
    panel.processActionOfStatusItem(true);
    f.queue.drain();
    ASSERT_TRUE(panel.isVisible());
    panel.windowDidResignKey();
    EXPECT_TRUE(panel.isVisible()) << "the news window is open";
    // A show request on the open panel hides the news window and nothing else.
    panel.processActionOfStatusItem(false);
    f.queue.drain();
    EXPECT_EQ(newsHidden, 1);
    EXPECT_TRUE(panel.isVisible());
    panel.windowDidResignKey();
    EXPECT_FALSE(panel.isVisible());
}

// The request reaches the panel as a notification, so whoever posts it needs no pointer to the
// panel but has to use the exact name.
TEST(PanelWindowTest, CloseMainWindowIfNotActiveClosesOnlyADockedPanelThatIsNotKey)
{
    PanelFixture f;
    const QString notice = PanelWindow::CloseMainWindowIfNotActiveNotificationName();
    // The name is compared with a literal because it is the whole link between poster and panel;
    // renaming one side would break it without an error.
    EXPECT_EQ(notice, QStringLiteral("CloseMainWindowIfNotActive"));
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    ASSERT_TRUE(f.panel->isVisible());
    f.panel->windowDragged();
    platform::NotificationCenter::defaultCenter().post(notice);
    EXPECT_TRUE(f.panel->isVisible()) << "a detached panel stays";
    f.panel->showTriangle(true);
    // Whether the window has received the keyboard focus depends on the desktop the test runs on.
    // The state is read before posting and taken as the expected result: a key panel stays, one
    // that is not key closes.
    const bool key = f.panel->isKeyWindow();
    platform::NotificationCenter::defaultCenter().post(notice);
    EXPECT_EQ(f.panel->isVisible(), key);
}

TEST(PanelWindowTest, DraggingTheBackgroundMovesAndDetachesThePanelWithoutClosingIt)
{
    PanelFixture f;
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    ASSERT_TRUE(f.panel->isVisible());
    ASSERT_TRUE(f.panel->isLocked());
    // The mouse events go to the native window, so they pass through Qt's own delivery to the
    // widgets as a real press would.
    QWindow* handle = f.panel->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPoint before = f.panel->pos();
    // The background beside the title, left of every control.
    const QPoint grab(6, 30);
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    EXPECT_TRUE(f.panel->isVisible()) << "a press on the background closed the panel";
    EXPECT_TRUE(f.panel->isLocked()) << "a press alone does not detach";
    // The pointer moves on the screen; the window under it moves too.
    const auto at = [&](QPoint offset) { return before + grab + offset - f.panel->pos(); };
    // Positions are given relative to the window, which follows the pointer, so each is worked out
    // from where the window is now. Once it has moved by (-20, 15), the pointer at offset (-40,
    // 30) is at (-14, 45) in the window. With fixed local points the drag would not match the path
    // meant on the screen.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(handle, at(QPoint(-20 * step, 15 * step)));
    // The release is at the place of the last step, 5 * (-20, 15) = (-100, 75), and so adds no
    // movement of its own.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(QPoint(-100, 75)));
    EXPECT_TRUE(f.panel->isVisible());
    EXPECT_FALSE(f.panel->isLocked()) << "a drag detaches the panel";
    EXPECT_EQ(f.panel->pos(), before + QPoint(-100, 75)) << "it stays where it was dropped";
    f.appActive = false;
    f.panel->windowDidResignKey();
    EXPECT_TRUE(f.panel->isVisible()) << "a detached panel stays open without the focus";
}

// The place is stored in the toolkit's coordinates, with y growing upwards, while the test thinks
// in Qt's, with y growing downwards. It converts on the way in and on the way out.
TEST(PanelWindowTest, DetachedPanelReturnsToItsPlaceOrUnderTheItemWhenThatIsOffEveryScreen)
{
    PanelFixture f;
    f.panel->windowDragged();
    // Detaching comes first: the stored place is used for a detached panel, and a docked one would
    // not be shown by the next call at all.
    f.panelDefaults.saveTopLeft(ui::Screen::fromQtGlobal(QPointF(200, 300)));
    f.panel->showWindowIfNotLocked();
    ASSERT_TRUE(f.panel->isVisible());
    const QRectF there = ui::Screen::toQtGlobal(f.panel->frame());
    EXPECT_NEAR(there.left(), 200, 1);
    EXPECT_NEAR(there.top(), 300, 1);
    f.panel->close();

    // A place like this can remain after a screen is unplugged. It must not be used as it is, or
    // the panel would open where nobody can reach it.
    f.panelDefaults.saveTopLeft(ui::Screen::fromQtGlobal(QPointF(-5000, -5000)));
    f.panel->showWindowIfNotLocked();
    const QRectF back = ui::Screen::toQtGlobal(f.panel->frame());
    bool onScreen = false;
    // Touching one of the connected screens is enough; the exact place is not checked, as the
    // screens differ between machines.
    for (QScreen* s : QGuiApplication::screens())
        onScreen = onScreen || QRectF(s->availableGeometry()).intersects(back);
    EXPECT_TRUE(onScreen) << back.left() << "," << back.top();

    // A second fixture, because the first one has been detached and this check needs the state of
    // a fresh start.
    PanelFixture docked;
    docked.panel->showWindowIfNotLocked();
    EXPECT_FALSE(docked.panel->isVisible()) << "a docked panel stays hidden at start";
}

TEST(PanelWindowTest, AFirstStartStoresTheDockedStateAndEveryMoveStoresThePlace)
{
    PanelFixture f;
    // Nothing was stored before the panel was made; the docked state is now.
    EXPECT_EQ(f.settings.defaults->object(QStringLiteral("main_window:state:lock")), QVariant(true));

    // Placed under the item by the program, not dragged: the place is stored all the same.
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    ASSERT_TRUE(f.panel->isVisible());
    const ui::Rect placed = f.panel->frame();
    const auto afterShow = f.panelDefaults.storedTopLeft();
    ASSERT_TRUE(afterShow.has_value());
    EXPECT_NEAR(afterShow->x, placed.x(), 0.5);
    // The stored point is the top-left corner. As y grows upwards, its y is the frame's highest
    // value, not the frame's origin.
    EXPECT_NEAR(afterShow->y, placed.maxY(), 0.5);

    // The origin is the bottom-left corner, but the size stays the same, so the stored top moves
    // down by the same 30.
    f.panel->setFrameOrigin(ui::Point(placed.x() - 40, placed.y() - 30));
    const auto moved = f.panelDefaults.storedTopLeft();
    ASSERT_TRUE(moved.has_value());
    EXPECT_NEAR(moved->x, placed.x() - 40, 0.5);
    EXPECT_NEAR(moved->y, placed.maxY() - 30, 0.5);
    EXPECT_TRUE(f.panel->isLocked()) << "a move by the program does not detach";
}

// The section starts open. A press starts the animation, and the new state is written when it
// finishes, so in between the stored setting still gives the old one.
TEST(PanelWindowTest, ExpandAndCollapseStoreTheStateOnlyWhenDone)
{
    PanelFixture f;
    ASSERT_EQ(f.panel->expandableHeight(), PanelWindow::kExpandedHeight);
    const double expandedHeight = f.panel->frame().size.height;
    f.panel->disclosureMemoryUsageBtnPressed();
    EXPECT_TRUE(f.settings.shell.isMemoryUsageSectionExpanded()) << "not before the animation ends";
    // Finishes the animation by hand, so the test does not wait for real time to pass.
    f.panel->finishExpandAnimation();
    EXPECT_FALSE(f.settings.shell.isMemoryUsageSectionExpanded());
    EXPECT_EQ(f.panel->expandableHeight(), 0);
    // The window gives up 7 points more than the section's own height.
    EXPECT_NEAR(f.panel->frame().size.height, expandedHeight - PanelWindow::kExpandedHeight - 7, 0.5);
    f.panel->disclosureMemoryUsageBtnPressed();
    f.panel->finishExpandAnimation();
    EXPECT_TRUE(f.settings.shell.isMemoryUsageSectionExpanded());
}

// Title and triangle drive the same section, and each has to carry the other along. The triangle
// shows its new direction from the moment of the press, before either animation has ended.
TEST(PanelWindowTest, MemorySectionTriangleTurnsWithTheSection)
{
    PanelFixture f;
    ZTCustomDisclosureButton* triangle = f.panel->memoryDisclosure();
    ASSERT_NE(triangle, nullptr);
    EXPECT_TRUE(triangle->isExpanded()) << "shows the stored state";

    // The title's click: the section closes and the triangle turns with it.
    f.panel->disclosureMemoryUsageBtnPressed();
    EXPECT_FALSE(triangle->isExpanded());
    // The triangle and the section are animated apart from each other, so the test ends both by
    // hand, the triangle's first.
    triangle->animationDidStop();
    f.panel->finishExpandAnimation();
    EXPECT_FALSE(triangle->isExpanded());

    // A press of the triangle itself opens the section again.
    triangle->onBtnPressed();
    triangle->animationDidStop();
    f.panel->finishExpandAnimation();
    EXPECT_TRUE(f.settings.shell.isMemoryUsageSectionExpanded());
    EXPECT_TRUE(triangle->isExpanded());
    EXPECT_EQ(f.panel->expandableHeight(), PanelWindow::kExpandedHeight);
}

// Counts the requests, so a test can tell none from one and would also notice a shortcut that
// fires twice.
struct PreferencesRequest : PanelWindowDelegate {
    int asked = 0;
    void panelWindowWantsToOpenPreferences(PanelWindow&) override { ++asked; }
};

// The plain comma goes first to show that the key alone does nothing; the Ctrl modifier makes the
// difference, even though both events carry the same text.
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

// The model and the switch follow each other. Setting the model turns the switch, and toggling the
// switch writes to the model and on to the stored defaults.
TEST(PanelWindowTest, AutoFreeRowFollowsTheSettingBothWays)
{
    PanelFixture f;
    MemoryUsageAFMViewController& row = f.panel->autoFreeRow().viewController();
    EXPECT_FALSE(row.afmButton()->isOn());
    f.settings.model.autoFreeUpMemory()->setValue(true);
    EXPECT_TRUE(row.afmButton()->isOn());
    row.afmButton()->toggle();
    EXPECT_FALSE(f.settings.model.autoFreeUpMemory()->value());
    EXPECT_FALSE(f.settings.defaults->object(QStringLiteral("AutoFree")).toBool());
    // Another setting leaves the switch alone.
    f.settings.model.memoryUsageLimitToAutofree()->setValue(0.5);
    // The row has to tell which setting has changed: a handler that reacted to any change as if it
    // were its own would turn the switch here.
    EXPECT_FALSE(row.afmButton()->isOn());
}

// The button is disabled from the start of a free-up to its end, which keeps a second one from
// being started by it meanwhile.
TEST(PanelWindowTest, FreeUpButtonAndProgress)
{
    PanelFixture f;
    f.panel->freeUpButton()->performClick();
    EXPECT_EQ(f.freeUps, 1);
    f.panel->purgeStarted();
    EXPECT_FALSE(f.panel->freeUpButton()->isEnabled());
    f.panel->purgeProgress(0.4f);
    // The progress is a float, and 0.4f is not exactly 0.4 as a double, hence the small tolerance.
    EXPECT_NEAR(f.panel->purgeProgressShown(), 0.4, 1e-6);
    f.panel->purgeEnded();
    EXPECT_TRUE(f.panel->freeUpButton()->isEnabled());
}

// The corner as a free-up drives it: the cleaning button and the bar fade in over 0.1 s, the bar
// follows the progress in 0.45 s steps, and once it is full everything fades back over 0.5 s.
TEST(PanelWindowTest, FreeUpCornerFadesInFollowsTheProgressAndFadesOutOnceTheBarIsFull)
{
    ui::AnimationClock& clock = ui::AnimationClock::shared();
    // The clock is shared by the whole process, so taking it over stops animations everywhere
    // until it is handed back at the end of the test.
    clock.setManual(true);
    clock.setTime(1000);
    auto advance = [&](double seconds) { advanceAnimations(clock, seconds); };
    PanelFixture f;
    f.panel->relayout();
    FreeUpButton* button = f.panel->freeUpButton();
    AnimatedFreeUpButton* cleaning = f.panel->animatedFreeUpButton();
    FreeUpProgresssBarContainer* bar = f.panel->progressBarContainer();
    ASSERT_TRUE(button && cleaning && bar);
    // The bar's width comes from a constraint, so a new value shows in the frame once layout has
    // run. Reading the frame without it would give the width of the previous step.
    auto fill = [&] {
        f.panel->contentView()->layoutSubtreeIfNeeded();
        return bar->progressBarView()->frame().size.width;
    };
    const double full = bar->frame().size.width;
    // A bar of almost no width would let the comparisons with half and full pass for nothing.
    ASSERT_GT(full, 100);
    EXPECT_DOUBLE_EQ(cleaning->alphaValue(), 0);
    EXPECT_DOUBLE_EQ(bar->alphaValue(), 0);
    EXPECT_TRUE(bar->isHidden());
    // Both buttons share one frame, so one can fade over the other without anything moving.
    EXPECT_EQ(cleaning->frame(), button->frame());
    // The transparent cleaning button lies under the free-up button and takes none of its clicks.
    const auto siblings = button->superview()->subviews();
    // Later subviews lie above earlier ones, so the cleaning button has to come before the free-up
    // button in the list.
    EXPECT_LT(
        std::find(siblings.begin(), siblings.end(), cleaning), std::find(siblings.begin(), siblings.end(), button));

    f.panel->purgeStarted();
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isTrackingEnable());
    EXPECT_EQ(cleaning->title(), PanelWindowLocalizable::cleaningBtnTitle());
    EXPECT_FALSE(bar->isHidden());
    // Half of the 0.1 s fade, so the opacity has to be strictly between the ends; a jump to full
    // would fail.
    advance(0.05);
    EXPECT_GT(cleaning->alphaValue(), 0);
    EXPECT_LT(cleaning->alphaValue(), 1);
    advance(0.1);
    EXPECT_DOUBLE_EQ(cleaning->alphaValue(), 1);
    EXPECT_DOUBLE_EQ(bar->alphaValue(), 1);

    f.panel->purgeProgress(0.5f);
    // At 0.2 s the 0.45 s step is under way and the fill lies between nothing and half. The 0.3 s
    // that follow take it past the end, to half the full width.
    advance(0.2);
    EXPECT_GT(fill(), 0);
    EXPECT_LT(fill(), full / 2);
    advance(0.3);
    EXPECT_NEAR(fill(), full / 2, 0.5);

    f.panel->purgeEnded();
    // The button can be used again at once, although it stays hidden until the bar has run to its
    // end.
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->title(), PanelWindowLocalizable::freeUpBtnTitle());
    // The bar still has its other half to fill, which takes one more 0.45 s step. The fade back
    // starts after that, so the 0.25 s below fall in the middle of its 0.5 s.
    advance(0.5);
    EXPECT_NEAR(fill(), full, 0.5);
    advance(0.25);
    EXPECT_FALSE(button->isHidden());
    EXPECT_GT(cleaning->alphaValue(), 0);
    EXPECT_LT(cleaning->alphaValue(), 1);
    EXPECT_FALSE(button->isTrackingEnable()) << "tracking comes back when the fade has ended";
    // Together with the 0.25 s before, this makes 0.65 s, past the end of the fade. The bar is
    // then hidden as well as transparent.
    advance(0.4);
    EXPECT_DOUBLE_EQ(cleaning->alphaValue(), 0);
    EXPECT_DOUBLE_EQ(bar->alphaValue(), 0);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(button->isTrackingEnable());

    // The next free-up starts from an empty bar.
    f.panel->purgeStarted();
    // The constant is checked beside the drawn width, because the constraint is what the next
    // progress step starts from. A value left over from the last run would show a full bar at the
    // start.
    EXPECT_DOUBLE_EQ(bar->progressBarWidthConstraint()->constant(), 0);
    EXPECT_FALSE(bar->barFinishedProgress());
    EXPECT_DOUBLE_EQ(fill(), 0);
    // Puts the shared clock back on real time; otherwise animations in later tests would stand
    // still.
    clock.setManual(false);
}

} // namespace

namespace {

// Hovering lifts the field by one point, from 20 to 21, but just when a resting origin has been
// set, since that is the place it returns to on leaving.
TEST(ClickableTextfieldTest, HoverPressAndDisabledRules)
{
    ClickableTextfield field(ui::Rect(10, 20, 100, 17));
    int clicks = 0;
    field.setClickAction([&] { ++clicks; });
    // One event serves for entering, leaving and pressing, because the handlers are called
    // directly and nothing is dispatched by its type.
    const ui::Event event = ui::Event::mouse(ui::EventType::LeftMouseDown, ui::Point(), 0, 1);
    field.mouseEntered(event);
    EXPECT_TRUE(field.isHovered());
    EXPECT_EQ(field.frame().origin.y, 20) << "no resting origin: it never moves";
    field.mouseExited(event);
    field.setOriginY(20);
    field.mouseEntered(event);
    EXPECT_EQ(field.frame().origin.y, 21);
    field.mouseExited(event);
    EXPECT_EQ(field.frame().origin.y, 20);
    // Switching tracking off stops the hover effect but not the clicks; disabling the field,
    // further down, is what stops those.
    field.setTrackingEnabled(false);
    field.mouseEntered(event);
    EXPECT_FALSE(field.isHovered());
    EXPECT_EQ(field.frame().origin.y, 20);
    field.mouseDown(event);
    EXPECT_EQ(clicks, 1);
    field.setDisabled(true);
    field.mouseDown(event);
    EXPECT_EQ(clicks, 1) << "a disabled field swallows presses";

    // The info label has a resting origin without setOriginY having been called here, and it
    // reports the press.
    PanelWindowInfoLabel label;
    label.mouseDown(event);
    EXPECT_EQ(label.pressesTold(), 1);
    EXPECT_TRUE(label.originY().has_value());
}

} // namespace

namespace {

// With an empty geometry the panel does not open at once but asks again a limited number of times,
// as a tray may learn the icon's place late. Half a second covers all the retries, and then the
// corner is used.
TEST(PanelWindowTest, ATrayWithoutGeometryIsWaitedForBrieflyThenTheCornerIsUsed)
{
    PanelFixture f;
    f.placement.trayGeometry = QRect(); // the tray says nothing (StatusNotifierItem hosts)
    f.panel->processActionOfStatusItem(false);
    f.queue.drain();
    // The drain has run what was due, and the panel is still closed: it is waiting for the next
    // try.
    EXPECT_FALSE(f.panel->isVisible());
    f.queue.advance(0.5);
    EXPECT_TRUE(f.panel->isVisible());
    EXPECT_EQ(f.panel->placementRetries(), PanelPlacement::kMaxRetries);
    ASSERT_TRUE(f.panel->lastPlacedTopLeft());
    EXPECT_EQ(f.panel->lastPlacedTopLeft()->x(), 1920 - PanelPlacement::kScreenMargin - int(PanelWindow::kWidth));
}

// Stands in for the disk section with a height the test can change at will. Setting it tells
// nobody, so a relayout has to follow before the panel takes it into account.
struct FakeDiskSection : PanelBottomSection {
    ui::View* v = new ui::View(ui::Rect(0, 0, 10, 10));
    int scans = 0, rescans = 0;
    ui::View* view() override { return v; }
    double h = 120;
    double height() const override { return h; }
    void startScanOpenApp() override { ++scans; }
    void rescan() override { ++rescans; }
};

TEST(PanelWindowTest, TheHeaderStaysInTheWindowAndTheProcessTableGivesUpHeightFirst)
{
    PanelFixture f;
    f.placement.screens = {QRect(0, 0, 1280, 660)};
    f.placement.trayGeometry = QRect(1200, 0, 22, 22);
    auto section = std::make_unique<FakeDiskSection>();
    // The panel takes ownership in setBottomSection, so the plain pointer is fetched before the
    // move, when the unique_ptr still holds the object.
    FakeDiskSection* disk = section.get();
    f.panel->setBottomSection(std::move(section));
    const double fullTable = f.panel->processTableHeight();
    // These two checks secure the starting point: a table tall enough to give something up, and a
    // panel that fits in the 660 - 27 = 633 points below the icon.
    ASSERT_GT(fullTable, 100);
    const double roomy = f.panel->frame().size.height;
    ASSERT_LE(roomy, 660 - 27);

    struct Case {
        double diskHeight;
        bool tableShrinks;
    };
    // An opened disk row makes the section taller: the panel grows until the screen ends, then
    // the table gives up its rows down to two, then the content under the header scrolls; the
    // header never leaves the window.
    for (const Case c : {Case{120, false}, Case{180, true}, Case{300, true}, Case{700, true}}) {
        disk->h = c.diskHeight;
        f.panel->relayout();
        const ui::Rect frame = f.panel->frame();
        // Docked, it hangs below the item, never covers it and keeps off the screen's edge.
        EXPECT_LE(frame.size.height, 660 - 27 - PanelPlacement::kScreenMargin + 0.5) << c.diskHeight;
        // The sections of 120 and 180 lie on either side of the point where the room runs out: the
        // first leaves the table whole, the second takes rows from it.
        EXPECT_EQ(f.panel->processTableHeight() < fullTable, c.tableShrinks) << c.diskHeight;
        // The table keeps at least two rows of 26, so 52 points.
        EXPECT_GE(f.panel->processTableHeight(), 2 * 26) << c.diskHeight;
        PanelScrollView* scroll = f.panel->contentScroll();
        // At 180 the table alone makes up for the lack of room. From 300 on it has nothing more to
        // give and the content scrolls.
        EXPECT_EQ(scroll->isScrollable(), c.diskHeight >= 300) << c.diskHeight;
        // Scrolled to its end, the disk section's last row is in the clip.
        scroll->setScrollOffset(scroll->maxScrollOffset());
        const ui::Rect diskOnScreen = disk->v->convertRectToScreen(disk->v->bounds());
        const ui::Rect clip = scroll->convertRectToScreen(scroll->bounds());
        // With y growing upwards, the lower edge is the origin. The section's lower edge must not
        // lie below that of the clip, or its last row could not be scrolled into view.
        EXPECT_GE(diskOnScreen.origin.y, clip.origin.y - 0.5) << "the last row stays out of reach at " << c.diskHeight;
        // Back to the top, so the next height starts from the same state.
        scroll->setScrollOffset(0);
        const ui::Rect gear = f.panel->settingsButton()->convertRectToScreen(f.panel->settingsButton()->bounds());
        EXPECT_LE(gear.origin.y + gear.size.height, frame.origin.y + frame.size.height + 0.5)
            << "the header left the window at a disk section of " << c.diskHeight;
        EXPECT_GE(gear.origin.y, frame.origin.y) << c.diskHeight;
    }

    // Shown: the same on the screen it really is on.
    const QRect real = QGuiApplication::primaryScreen()->availableGeometry();
    // Up to here the panel was hidden and the screen made up. A visible window belongs to a real
    // screen, so the placement is given that one to agree with it.
    f.placement.screens = {real};
    f.placement.trayGeometry = QRect(real.right() - 80, real.top(), 22, 22);
    disk->h = 300;
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    ASSERT_TRUE(f.panel->isVisible());
    // Far more than the room left on an ordinary screen, so that the table is down to its least
    // height and the content has to scroll.
    disk->h = 2000;
    f.panel->relayout();
    const ui::Rect frame = f.panel->frame();
    const ui::Rect visible = f.panel->screen()->visibleFrame();
    EXPECT_GE(frame.origin.y, visible.origin.y - 0.5);
    EXPECT_LE(frame.origin.y + frame.size.height, visible.origin.y + visible.size.height + 0.5);
    const ui::Rect gear = f.panel->settingsButton()->convertRectToScreen(f.panel->settingsButton()->bounds());
    EXPECT_LE(gear.origin.y + gear.size.height, frame.origin.y + frame.size.height + 0.5);
    EXPECT_EQ(f.panel->processTableHeight(), 2 * 26);
    EXPECT_TRUE(f.panel->contentScroll()->isScrollable());
    // Where no compositor runs the window is cut to what it draws: the header is inside the cut.
    const QPoint gearInWindow = f.panel->mapFromGlobal(
        ui::Screen::toQtGlobal(ui::Point(gear.origin.x + gear.size.width / 2, gear.origin.y + gear.size.height / 2))
            .toPoint());
    // An empty mask means that the window is not cut at all. Otherwise the mask is in the window's
    // own coordinates, which is why the gear's centre was mapped into them.
    EXPECT_TRUE(f.panel->mask().isEmpty() || f.panel->mask().contains(gearInWindow))
        << "the header is drawn outside the window's outline";
}

// Putting the section in starts its scan at once. The window grows by the section's height of 120
// and 12 more, and a rescan of the panel is passed on to the section.
TEST(PanelWindowTest, TheDiskSectionSitsInTheBottomSlot)
{
    PanelFixture f;
    const double before = f.panel->frame().size.height;
    auto section = std::make_unique<FakeDiskSection>();
    FakeDiskSection* disk = section.get();
    f.panel->setBottomSection(std::move(section));
    EXPECT_EQ(disk->scans, 1);
    EXPECT_NEAR(f.panel->frame().size.height, before + 120 + 12, 0.5);
    EXPECT_EQ(disk->v->frame().size.height, 120);
    f.panel->rescan();
    EXPECT_EQ(disk->rescans, 1);
}

} // namespace

namespace {

// A press anywhere outside the program's windows closes a docked panel: on the bare desktop, on
// an empty part of a task bar. On the panel, or with the panel dragged away, it stays. A press on
// the tray's panel may be the click on the item that the host sends a moment later: that click
// closes, it does not open the panel again.
TEST(PanelWindowTest, APressOutsideClosesTheDockedPanel)
{
    PanelFixture f;
    // The work area starts 24 rows below the top of the full screen. That strip is the tray's
    // panel, and presses inside it are treated differently from those on the desktop.
    f.placement.screens = {QRect(0, 24, 1920, 1056)};
    f.placement.fullScreens = {QRect(0, 0, 1920, 1080)};
    // Opens with a show request, which does not toggle, so the panel ends up open whatever its
    // state was.
    auto open = [&] {
        f.panel->processActionOfStatusItem(false);
        f.queue.drain();
        return f.panel->isVisible();
    };
    ASSERT_TRUE(open());
    const QRect panel = ui::Screen::toQtGlobal(f.panel->frame()).toAlignedRect();
    f.panel->pointerPressedAt(panel.center());
    EXPECT_TRUE(f.panel->isVisible()) << "a press on the panel";

    {
        QMenu menu;
        menu.addAction(QStringLiteral("Settings…"));
        menu.popup(QPoint(panel.left() + 20, panel.top() + 40));
        // A popup becomes active through the event loop, so the test waits for it; pressing
        // earlier would test the panel without a menu.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        f.panel->pointerPressedAt(QPoint(500, 700));
        EXPECT_TRUE(f.panel->isVisible()) << "a press outside the gear's menu closes the menu alone";
    }
    // The menu went away with the block above, so the same press at the same point now closes the
    // panel.
    f.panel->pointerPressedAt(QPoint(500, 700));
    EXPECT_FALSE(f.panel->isVisible()) << "a press on the desktop";
    // That press was on the desktop, not in the tray's strip, so it cannot belong to a click on
    // the item, and this click opens the panel without any wait.
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    EXPECT_TRUE(f.panel->isVisible()) << "the next click on the item opens it";

    // The point lies in the strip, so this press and the click that follows count as one action.
    // Otherwise the press would close the panel and the click would open it again straight away.
    f.panel->pointerPressedAt(QPoint(1711, 11));
    EXPECT_FALSE(f.panel->isVisible()) << "a press on the item";
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    EXPECT_FALSE(f.panel->isVisible()) << "the click of that press opened the panel again";
    // One click is swallowed per press; the second opens the panel although no time has passed on
    // the queue.
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    EXPECT_TRUE(f.panel->isVisible());

    f.panel->pointerPressedAt(QPoint(900, 10));
    EXPECT_FALSE(f.panel->isVisible()) << "a press on the tray's panel";
    // Goes just past the grace period. A click that comes later is no longer taken for the end of
    // that press, so it opens the panel.
    f.queue.advance(PanelWindow::kOutsidePressGraceSeconds + 0.1);
    f.panel->processActionOfStatusItem(true);
    f.queue.drain();
    EXPECT_TRUE(f.panel->isVisible()) << "a later click is a click of its own";

    // Detaches the panel without a drag; the press that closed it on the desktop before now leaves
    // it open.
    f.panel->showTriangle(false);
    f.panel->pointerPressedAt(QPoint(500, 700));
    EXPECT_TRUE(f.panel->isVisible()) << "a detached panel stays";
}

} // namespace
