/*
 * Checks how View frames, which have y up unless the parent is flipped, map to Qt geometry with y
 * down, and what follows from that: point conversion, autoresizing, hit testing, embedded widgets
 * and subview order. Further tests cover moves between superviews and windows, and deferred
 * layout. Most tests build a small tree, change one thing such as the parent's size, and compare
 * both frame and geometry, since the frame can stay the same while the Qt position changes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>

#include "platform/ui/views/View.h"

using ui::Point;
using ui::Rect;
using ui::Size;
using ui::View;

namespace {

class FlippedView : public View {
public:
    using View::View;
    bool isFlipped() const override { return true; }
};

std::unique_ptr<View> makeParent(bool flipped, const Rect& frame)
{
    if (flipped)
        return std::make_unique<FlippedView>(frame);
    return std::make_unique<View>(frame);
}

struct PlacementCase {
    bool flipped;
    Rect childFrame;
    QRect qtGeometry; // in a 200×100 parent
    QRect qtAfterTallerParent; // after the parent grows to 200×150
};

TEST(ViewGeometry, FramesMapToQtGeometryForFlippedAndUnflippedParents)
{
    // In an unflipped parent the Qt top is the parent height minus y minus the child height:
    // 100-0-20=80, then 150-0-20=130 once the parent has grown. Fractions are rounded in the Qt
    // geometry, so 5.4 gives 5 and 10.6 gives 11.
    const PlacementCase cases[] = {
        // y up: a frame at y=0 sits at the bottom, and follows the bottom when the parent grows.
        {false, Rect(10, 0, 50, 20), QRect(10, 80, 50, 20), QRect(10, 130, 50, 20)},
        {false, Rect(0, 80, 200, 20), QRect(0, 0, 200, 20), QRect(0, 50, 200, 20)},
        // flipped: y measured from the top, unaffected by the parent's height.
        {true, Rect(10, 0, 50, 20), QRect(10, 0, 50, 20), QRect(10, 0, 50, 20)},
        {true, Rect(5.4, 10.6, 20, 20), QRect(5, 11, 20, 20), QRect(5, 11, 20, 20)},
    };
    for (const auto& c : cases) {
        auto parent = makeParent(c.flipped, Rect(0, 0, 200, 100));
        auto* child = new View(c.childFrame);
        parent->addSubview(child);
        EXPECT_EQ(child->geometry(), c.qtGeometry) << "flipped=" << c.flipped;
        // Empty mask: the frame stays, but the Qt position still follows the new height.
        parent->setFrameSize(Size(200, 150));
        // The frame keeps its exact fractions even where the Qt geometry was rounded.
        EXPECT_EQ(child->frame(), c.childFrame);
        EXPECT_EQ(child->geometry(), c.qtAfterTallerParent) << "flipped=" << c.flipped;
    }
}

TEST(ViewGeometry, ConvertsPointsBetweenFlippedAndUnflippedViews)
{
    View root(Rect(0, 0, 300, 200));
    auto* flipped = new FlippedView(Rect(50, 50, 100, 100)); // Qt y = 200 - 150 = 50
    root.addSubview(flipped);
    auto* inner = new View(Rect(10, 10, 40, 40)); // flipped parent: Qt top = 10
    flipped->addSubview(inner);

    // The inner view's origin (its bottom-left) is, in root's y-up space: x 60, y 200-50-10-40 = 100.
    EXPECT_EQ(inner->convertPointToView(Point(0, 0), &root), Point(60, 100));
    EXPECT_EQ(root.convertPointToView(Point(60, 100), inner), Point(0, 0));
    // In the flipped view the same point is 10 right and 50 down.
    EXPECT_EQ(inner->convertPointToView(Point(0, 0), flipped), Point(10, 50));
    // The window's coordinates are y up from the bottom of the top-level widget.
    EXPECT_EQ(inner->convertPointToView(Point(0, 40), nullptr), Point(60, 140));
    const Rect r = inner->convertRectToView(inner->bounds(), &root);
    // The rect keeps its size across the flipped view in between, and its origin is still the
    // bottom-left corner in root.
    EXPECT_EQ(r, Rect(60, 100, 40, 40));
}

TEST(ViewGeometry, BoundsOriginShiftsSubviews)
{
    FlippedView root(Rect(0, 0, 100, 100));
    auto* child = new View(Rect(0, 50, 10, 10));
    root.addSubview(child);
    root.setBoundsOrigin(Point(0, 20));
    // The bounds origin is subtracted from the child's position: 50-20=30.
    EXPECT_EQ(child->geometry().top(), 30);
}

struct MaskCase {
    unsigned mask;
    Rect expected; // child starts at (10, 10, 50, 30) in a 100×60 parent grown to 160×90
};

TEST(ViewGeometry, AutoresizingMasksShareTheSizeChange)
{
    // The parent grows by 60 in width and 30 in height. A sizable width takes all 60 (50 to 110),
    // and a flexible left margin moves x from 10 to 70. With both margins flexible, the left one
    // gets 60*10/50=12, so x is 22.
    const MaskCase cases[] = {
        {View::NotSizable, Rect(10, 10, 50, 30)},
        {View::WidthSizable, Rect(10, 10, 110, 30)},
        {View::WidthSizable | View::HeightSizable, Rect(10, 10, 110, 60)},
        {View::MinXMargin, Rect(70, 10, 50, 30)},
        {View::MinYMargin, Rect(10, 40, 50, 30)},
        // Both margins flexible: the change is shared in proportion to the margins (10 and 40).
        {View::MinXMargin | View::MaxXMargin, Rect(22, 10, 50, 30)},
    };
    for (const auto& c : cases) {
        View parent(Rect(0, 0, 100, 60));
        auto* child = new View(Rect(10, 10, 50, 30));
        child->setAutoresizingMask(c.mask);
        parent.addSubview(child);
        parent.setFrameSize(Size(160, 90));
        EXPECT_EQ(child->frame(), c.expected) << "mask " << c.mask;
    }
}

TEST(ViewGeometry, AutoresizingStaysPinnedToTheTopInAYUpParent)
{
    // MinYMargin (flexible bottom) keeps the distance to the top: the Qt top stays put.
    View parent(Rect(0, 0, 100, 100));
    auto* child = new View(Rect(0, 70, 100, 30));
    child->setAutoresizingMask(View::MinYMargin | View::WidthSizable);
    parent.addSubview(child);
    EXPECT_EQ(child->geometry().top(), 0);
    parent.setFrameSize(Size(120, 180));
    // The extra height of 80 goes into the bottom margin, 70+80=150, and the extra width of 20
    // into the view.
    EXPECT_EQ(child->frame(), Rect(0, 150, 120, 30));
    EXPECT_EQ(child->geometry(), QRect(0, 0, 120, 30));
}

TEST(ViewGeometry, PlainParentWidgetCountsAsUnflippedAndResizesItsView)
{
    QWidget host;
    host.resize(200, 100);
    auto* content = new View(Rect(0, 0, 200, 100));
    content->setAutoresizingMask(View::WidthSizable | View::HeightSizable);
    auto* bottom = new View(Rect(0, 0, 20, 10));
    content->addSubview(bottom);
    // Attached with plain setParent rather than addSubview, so the view must follow its host's
    // size without a superview.
    content->setParent(&host);
    // Qt holds back resize events for hidden widgets until they are shown, so the host is shown
    // before the resize being tested.
    host.show();
    host.resize(300, 160);
    EXPECT_EQ(content->frame(), Rect(0, 0, 300, 160));
    // The content is now 160 high, so a view of height 10 at its bottom has its Qt top at 150.
    EXPECT_EQ(bottom->geometry(), QRect(0, 150, 20, 10));
}

TEST(ViewGeometry, HitTestFindsTheDeepestVisibleViewWithHalfOpenEdges)
{
    View root(Rect(0, 0, 100, 100));
    auto* a = new View(Rect(10, 10, 50, 50));
    auto* b = new View(Rect(0, 0, 10, 10)); // in a: covers root (10..20, 10..20)
    root.addSubview(a);
    a->addSubview(b);
    EXPECT_EQ(root.hitTest(Point(15, 15)), b);
    EXPECT_EQ(root.hitTest(Point(10, 10)), b) << "min edges are inside";
    EXPECT_EQ(root.hitTest(Point(20, 15)), a) << "max edge of b is outside";
    EXPECT_EQ(root.hitTest(Point(60, 30)), &root) << "max edge of a is outside";
    // The point is on the root's own max edge, so not even root is hit.
    EXPECT_EQ(root.hitTest(Point(100, 50)), nullptr);
    b->setHidden(true);
    EXPECT_EQ(root.hitTest(Point(15, 15)), a) << "hidden views are skipped";
}

TEST(ViewGeometry, HitTestInsideAFlippedSubview)
{
    View root(Rect(0, 0, 100, 100));
    auto* flipped = new FlippedView(Rect(0, 0, 100, 100));
    auto* top = new View(Rect(0, 0, 100, 10)); // top strip in the flipped view
    root.addSubview(flipped);
    flipped->addSubview(top);
    // In the flipped view y-up 95 becomes 5, within the strip from 0 to 10.
    EXPECT_EQ(root.hitTest(Point(50, 95)), top) << "y-up 95 is near the top";
    EXPECT_EQ(root.hitTest(Point(50, 5)), flipped);
}

TEST(ViewGeometry, HierarchyAndLifecycle)
{
    struct Recorder : View {
        int moved = 0;
        int superviewChanges = 0;
        void viewDidMoveToWindow() override { ++moved; }
        void viewDidMoveToSuperview() override { ++superviewChanges; }
    };
    View a(Rect(0, 0, 50, 50)), b(Rect(0, 0, 50, 50));
    auto* child = new Recorder();
    a.addSubview(child);
    EXPECT_EQ(child->superview(), &a);
    EXPECT_EQ(a.subviews().size(), 1u);
    b.addSubview(child);
    EXPECT_EQ(child->superview(), &b);
    EXPECT_TRUE(a.subviews().empty()) << "adding moves the view from its old superview";
    // Going straight from one superview to another counts as one change, not as a removal plus an
    // addition.
    EXPECT_EQ(child->superviewChanges, 2);
    EXPECT_GE(child->moved, 2) << "the top-level widget changed twice";
    child->removeFromSuperview();
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_FALSE(child->isVisible());
    // After removal no parent owns the child any more, so the test must delete it.
    delete child;
    b.addSubview(&b); // refused: no cycles
    EXPECT_TRUE(b.subviews().empty());
}

TEST(ViewGeometry, OrderingOfSubviews)
{
    View root(Rect(0, 0, 10, 10));
    auto* x = new View();
    auto* y = new View();
    auto* z = new View();
    root.addSubview(x);
    root.addSubview(y);
    // Below puts the view just before its sibling in the list, and Above just after it.
    root.addSubview(z, View::Ordering::Below, y);
    std::vector<View*> expected{x, z, y};
    EXPECT_EQ(root.subviews(), expected);
    // Adding a view that is already a subview moves it and leaves no second entry.
    root.addSubview(x, View::Ordering::Above, z);
    expected = {z, x, y};
    EXPECT_EQ(root.subviews(), expected);
}

TEST(ViewGeometry, ZeroNegativeAndNaNFramesAreSafe)
{
    View root(Rect(0, 0, 100, 100));
    auto* v = new View(Rect(10, 10, -20, std::numeric_limits<double>::quiet_NaN()));
    root.addSubview(v);
    // A width of -20 moves the origin from 10 to -10 and becomes 20, while the NaN height becomes
    // 0.
    EXPECT_EQ(v->frame(), Rect(-10, 10, 20, 0));
    v->setFrame(Rect(0, 0, 0, 0));
    EXPECT_EQ(v->geometry().size(), QSize(0, 0));
    // With half-open edges an empty view contains no point, not even its own origin.
    EXPECT_EQ(v->hitTest(Point(0, 0)), nullptr);
    EXPECT_TRUE(v->visibleRect().isEmpty());
}

TEST(ViewGeometry, EmbeddedWidgetsSitInFlippedHosts)
{
    View root(Rect(0, 0, 200, 100));
    auto* edit = new QLineEdit();
    View* host = root.embedWidget(edit, Rect(10, 10, 100, 24));
    EXPECT_TRUE(host->isFlipped());
    EXPECT_EQ(edit->parentWidget(), host);
    // The host stretches with the root, from 100 to 200, and keeps its margins. The editor's size
    // is checked after the show, by when Qt has delivered the resizes held back while hidden.
    root.setFrameSize(Size(300, 100));
    root.show();
    EXPECT_EQ(host->frame(), Rect(10, 10, 200, 24));
    EXPECT_EQ(edit->geometry(), QRect(0, 0, 200, 24));
}

} // namespace

#include "platform/ui/app/Window.h"

namespace {

TEST(ViewWindowLink, ViewsFindTheirWindowAndHearWhenTheyMove)
{
    struct Recorder : View {
        using View::View;
        int moves = 0;
        ui::Window* seen = nullptr;
        void viewDidMoveToWindow() override
        {
            ++moves;
            // Records what window() returns during the callback, so the link to the window must be
            // in place before the view is told.
            seen = window();
        }
    };
    ui::Window window(Rect(0, 0, 200, 100));
    auto* content = new View(Rect(0, 0, 200, 100));
    auto* plain = new QWidget(content); // a plain widget between two views
    auto* nested = new Recorder(Rect(0, 0, 10, 10));
    // The chain of parents is built before the content joins the window, and the plain widget
    // isn't a View, so both the window lookup and the notice have to pass through it.
    nested->setParent(plain);
    window.setContentView(content);
    EXPECT_EQ(content->window(), &window);
    EXPECT_EQ(nested->window(), &window);
    EXPECT_GE(nested->moves, 1);
    EXPECT_EQ(nested->seen, &window);
    // The window's coordinates are y up from its bottom edge.
    auto* corner = new View(Rect(0, 90, 10, 10));
    content->addSubview(corner);
    // The corner view's top edge is at 90+10=100, the full height of the window.
    EXPECT_EQ(corner->convertPointToView(Point(0, 10), nullptr), Point(0, 100));
}

} // namespace

#include <QApplication>
#include <QTest>

namespace {

TEST(ViewLayout, NeedsLayoutRunsOnePassTopDown)
{
    // Static because the member functions of a local struct can't use the enclosing function's
    // automatic variables. It outlives the test run, hence the clear that follows.
    static std::vector<std::string> order;
    order.clear();
    struct Laid : View {
        Laid(std::string n) : name(std::move(n)) {}
        std::string name;
        void layout() override
        {
            order.push_back(name);
            View::layout();
        }
    };
    Laid root("root");
    auto* child = new Laid("child");
    root.addSubview(child);
    root.show(); // a hidden view waits for its show (ViewLayoutTest)
    QApplication::processEvents();
    // Drops the layout passes caused by showing the window.
    order.clear();
    // The child is marked first and again after the root, yet the expected order is root, then
    // child, once each.
    child->setNeedsLayout(true);
    root.setNeedsLayout(true);
    child->setNeedsLayout(true);
    EXPECT_TRUE(order.empty()) << "deferred to the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !root.needsLayout() && !child->needsLayout(); }, 1000));
    // Gives a surplus second pass the chance to run and show up in the order.
    QApplication::processEvents();
    const std::vector<std::string> expected{"root", "child"};
    EXPECT_EQ(order, expected);
    child->setNeedsLayout(true);
    // Lays out at once, so the flag is already clear below without a turn of the event loop.
    child->layoutSubtreeIfNeeded();
    EXPECT_EQ(order.back(), "child");
    EXPECT_FALSE(child->needsLayout());
}

} // namespace
