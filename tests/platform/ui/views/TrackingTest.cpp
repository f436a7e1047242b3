/*
 * Checks how pointer movement and mouse presses reach views: tracking areas with enter, move and
 * exit events, cursor rects, modifier and key code mapping, click counts, and passing unhandled
 * presses to the superview. Most tests share a fixture with a HoverView centred in a shown root;
 * they add an area, move the pointer with moveTo and then count the logged events. Pointer
 * positions are Qt coordinates with y down, while area rects and view points have y up, so many of
 * the numbers need converting.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

#include "platform/ui/views/Event.h"
#include "platform/ui/views/TrackingArea.h"
#include "platform/ui/views/View.h"

using namespace ui;

namespace {

// Records what its tracking areas report.
class HoverView : public View {
public:
    using View::View;
    std::vector<EventType> log;
    Point lastLocation;
    void mouseEntered(const Event& e) override
    {
        log.push_back(e.type());
        // Passing null as the source view means window coordinates, so this stores the point in
        // the view's own space.
        lastLocation = convertPointFromView(e.locationInWindow(), nullptr);
    }
    void mouseExited(const Event& e) override { log.push_back(e.type()); }
    void mouseMoved(const Event& e) override
    {
        log.push_back(e.type());
        lastLocation = convertPointFromView(e.locationInWindow(), nullptr);
    }
    int count(EventType t) const { return int(std::count(log.begin(), log.end(), t)); }
};

class TrackingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::make_unique<View>(Rect(0, 0, 200, 200));
        hover = new HoverView(Rect(50, 50, 100, 100));
        root->addSubview(hover);
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        // Parks the pointer outside the hover view, which covers 50 to 150 on both axes, so that
        // the first move into it counts as an entry.
        QTest::mouseMove(root.get(), QPoint(5, 5));
        QApplication::processEvents();
    }
    // Qt coordinates of the root (top-left).
    void moveTo(int x, int y)
    {
        QTest::mouseMove(root.get(), QPoint(x, y));
        QApplication::processEvents();
    }

    std::unique_ptr<View> root;
    HoverView* hover = nullptr;
};

TEST_F(TrackingFixture, EnteredMovedAndExited)
{
    // With InVisibleRect the area covers the visible part of the view, so the rect passed here can
    // be empty.
    hover->addTrackingArea(std::make_shared<TrackingArea>(Rect(),
        TrackingArea::MouseEnteredAndExited | TrackingArea::MouseMoved | TrackingArea::ActiveAlways
            | TrackingArea::InVisibleRect));
    moveTo(100, 100);
    EXPECT_EQ(hover->count(EventType::MouseEntered), 1);
    moveTo(110, 60);
    // The number of move events isn't fixed, so only a minimum is checked, whereas entries and
    // exits must be exact.
    EXPECT_GE(hover->count(EventType::MouseMoved), 1);
    // y up inside the view: Qt y 60 in root is 10 below the view's top edge (view top at 50).
    EXPECT_NEAR(hover->lastLocation.x, 60, 1);
    EXPECT_NEAR(hover->lastLocation.y, 90, 1);
    moveTo(190, 190);
    EXPECT_EQ(hover->count(EventType::MouseExited), 1);
    EXPECT_EQ(hover->count(EventType::MouseEntered), 1);
}

TEST_F(TrackingFixture, AreaSmallerThanTheViewReportsOnlyItsRect)
{
    // Bottom half of the view in its y-up coordinates: Qt rows 100…150 of the root.
    hover->addTrackingArea(std::make_shared<TrackingArea>(
        Rect(0, 0, 100, 50), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveAlways));
    // Row 70 is 20 below the view's top, so y-up 80, above the area's limit of 50. Row 120 gives
    // y-up 30, which is inside, and row 80 gives 70, which is outside again: an exit although the
    // pointer is still over the view.
    moveTo(100, 70);
    EXPECT_TRUE(hover->log.empty()) << "top half is outside the area";
    moveTo(100, 120);
    EXPECT_EQ(hover->count(EventType::MouseEntered), 1);
    moveTo(100, 80);
    EXPECT_EQ(hover->count(EventType::MouseExited), 1);
}

TEST_F(TrackingFixture, ChildViewsDoNotCauseAnExit)
{
    // In root's Qt coordinates the child covers columns 60 to 90 and rows 110 to 140, so the move
    // to (75, 125) lands in its middle.
    auto* child = new View(Rect(10, 10, 30, 30));
    hover->addSubview(child);
    hover->addTrackingArea(std::make_shared<TrackingArea>(
        Rect(), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveAlways | TrackingArea::InVisibleRect));
    moveTo(100, 100);
    moveTo(75, 125); // over the child
    EXPECT_EQ(hover->count(EventType::MouseExited), 0);
    EXPECT_TRUE(hover->isMouseOverView());
    moveTo(5, 5);
    EXPECT_EQ(hover->count(EventType::MouseExited), 1);
    EXPECT_FALSE(hover->isMouseOverView());
}

TEST_F(TrackingFixture, RemovedAreaReportsNothingAndHiddenViewExits)
{
    auto area = std::make_shared<TrackingArea>(
        Rect(), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveAlways | TrackingArea::InVisibleRect);
    hover->addTrackingArea(area);
    moveTo(100, 100);
    ASSERT_EQ(hover->count(EventType::MouseEntered), 1);
    // Hiding must produce the exit without any pointer movement.
    hover->setHidden(true);
    QApplication::processEvents();
    EXPECT_EQ(hover->count(EventType::MouseExited), 1) << "a hidden view is not hovered";
    hover->setHidden(false);
    hover->removeTrackingArea(area);
    // Drops the events logged while the area was still attached, so that the final check sees only
    // what comes after its removal.
    hover->log.clear();
    // Moves out first, so that the next move crosses the view's edge and would be reported if the
    // area were still in place.
    moveTo(5, 5);
    moveTo(100, 100);
    EXPECT_TRUE(hover->log.empty());
}

TEST_F(TrackingFixture, KeyWindowAreasWaitForActivation)
{
    hover->addTrackingArea(std::make_shared<TrackingArea>(
        Rect(), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveInKeyWindow | TrackingArea::InVisibleRect));
    // A second window takes the activation away from root, which leaves the hover view in an
    // inactive window.
    View other(Rect(0, 0, 50, 50));
    other.show();
    other.activateWindow();
    if (!QTest::qWaitFor([&] { return other.isActiveWindow(); }, 1000))
        GTEST_SKIP() << "this platform does not activate windows";
    moveTo(100, 100);
    EXPECT_EQ(hover->count(EventType::MouseEntered), 0) << "inactive window";
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->isActiveWindow(); }, 1000));
    EXPECT_EQ(hover->count(EventType::MouseEntered), 0) << "no entry made up on activation";
    // The pointer was already over the view when root became active, so it takes one more move to
    // produce the entry.
    moveTo(101, 101);
    EXPECT_EQ(hover->count(EventType::MouseEntered), 1);
}

TEST_F(TrackingFixture, CursorRectsSetTheViewsCursor)
{
    struct Linky : View {
        using View::View;
        void resetCursorRects() override { addCursorRect(bounds(), Cursor::pointingHand()); }
    };
    auto* link = new Linky(Rect(0, 0, 40, 40));
    root->addSubview(link);
    link->invalidateCursorRects();
    // The link view sits at the bottom left, y-up 0 to 40, which is Qt rows 160 to 200 of the
    // root.
    moveTo(20, 180);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
}

TEST(Events, ModifierFlagsMapCommandToCtrl)
{
    // Qt's Control maps to Command and Qt's Meta to Control, so the two must not be matched by
    // name.
    EXPECT_EQ(modifierFlagsFromQt(Qt::ControlModifier), unsigned(ModifierCommand));
    EXPECT_EQ(modifierFlagsFromQt(Qt::MetaModifier), unsigned(ModifierControl));
    EXPECT_EQ(modifierFlagsFromQt(Qt::AltModifier | Qt::ShiftModifier), unsigned(ModifierOption | ModifierShift));
    EXPECT_EQ(keyCodeFromQt(Qt::Key_Escape), keycode::Escape);
    // Zero is a real key code, that of A. A key without a mapping gives -1, so a test for zero
    // can't tell whether a key is known.
    EXPECT_EQ(keyCodeFromQt(Qt::Key_A), 0);
    EXPECT_EQ(keyCodeFromQt(Qt::Key_F35), -1);
}

TEST(Events, ClickCountsAndButtonsReachTheView)
{
    struct Clicky : View {
        using View::View;
        std::vector<int> clicks;
        int rightDowns = 0;
        void mouseDown(const Event& e) override { clicks.push_back(e.clickCount()); }
        void rightMouseDown(const Event&) override { ++rightDowns; }
    };
    View root(Rect(0, 0, 100, 100));
    auto* v = new Clicky(Rect(0, 0, 100, 100));
    root.addSubview(v);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(v, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(v, Qt::RightButton, {}, QPoint(10, 10));
    // The double click may add more than one press, so only the first and last counts are checked:
    // 1 for the single click, at least 2 at the end. The right click goes to its own handler and
    // adds nothing here.
    ASSERT_GE(v->clicks.size(), 2u);
    EXPECT_EQ(v->clicks.front(), 1);
    EXPECT_GE(v->clicks.back(), 2);
    EXPECT_EQ(v->rightDowns, 1);
}

TEST(Events, UnhandledMouseDownGoesToTheSuperview)
{
    struct Catcher : View {
        using View::View;
        int downs = 0;
        Point where;
        void mouseDown(const Event& e) override
        {
            ++downs;
            where = convertPointFromView(e.locationInWindow(), nullptr);
        }
    };
    Catcher root(Rect(0, 0, 100, 100));
    // Has no mouseDown of its own, so the press has to travel up to root, which converts the
    // location into its own coordinates.
    auto* plain = new View(Rect(0, 0, 50, 50));
    root.addSubview(plain);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(10, 40));
    EXPECT_EQ(root.downs, 1);
    // Qt (10, 40) in the child at the bottom-left is (10, 90) in root's Qt space: y-up 10.
    EXPECT_NEAR(root.where.x, 10, 1);
    EXPECT_NEAR(root.where.y, 10, 1);
}

} // namespace

namespace {

TEST_F(TrackingFixture, AnotherOwnerReceivesTheAreasEvents)
{
    struct Owner : TrackingOwner {
        int entered = 0, exited = 0;
        void mouseEntered(const Event&) override { ++entered; }
        void mouseExited(const Event&) override { ++exited; }
        void mouseMoved(const Event&) override {}
    } owner;
    // The last argument names the receiver, which gets the events in place of the view that holds
    // the area.
    auto area = std::make_shared<TrackingArea>(
        Rect(), TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveAlways | TrackingArea::InVisibleRect, &owner);
    hover->addTrackingArea(area);
    moveTo(100, 100);
    moveTo(5, 5);
    EXPECT_EQ(owner.entered, 1);
    EXPECT_EQ(owner.exited, 1);
    EXPECT_TRUE(hover->log.empty()) << "the view itself hears nothing";
    // The owner is a local and dies before the fixture's views, so its area is taken off while it
    // still exists.
    hover->removeTrackingArea(area);
}

TEST_F(TrackingFixture, AreasOfADestroyedOwnerReportNothing)
{
    struct Owner : TrackingOwner {
        // Points to a counter outside the owner, so that the count can still be read after the
        // owner is destroyed.
        int* entered;
        explicit Owner(int* e) : entered(e) {}
        void mouseEntered(const Event&) override { ++*entered; }
        void mouseExited(const Event&) override {}
        void mouseMoved(const Event&) override {}
    };
    int entered = 0;
    auto owner = std::make_unique<Owner>(&entered);
    auto area = std::make_shared<TrackingArea>(Rect(),
        TrackingArea::MouseEnteredAndExited | TrackingArea::ActiveAlways | TrackingArea::InVisibleRect, owner.get());
    hover->addTrackingArea(area);
    // The area stays attached to the view; destroying the owner must clear the area's link to it,
    // so that later moves find no receiver.
    owner.reset();
    EXPECT_EQ(area->owner(), nullptr);
    moveTo(100, 100); // would call into freed memory
    EXPECT_EQ(entered, 0);
}

} // namespace
