/*
 * Checks where a hint bubble lands for a given target point, which way its arrow ends up turned,
 * and when it appears and closes. The placement tests set the arrow size, call the controller's
 * place() directly and compare the resulting bubble frame. The tests of showing, hiding and delays
 * go through the hint and move a manual queue forward by hand, so no real time has to pass. Y
 * grows upwards here, so a top arrow means that the bubble hangs below its target. Two tests look
 * at drawing: one measures the outline, the other writes an image to be looked at.
 */
#include <gtest/gtest.h>

#include "tests/windows/WindowsTestSupport.h"
#include "controls/views/ColoredView.h"
#include "platform/core/dispatch/ManualExecutor.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/layers/AnimationClock.h"
#include "windows/hints/ZTHint.h"

#include <QCoreApplication>

#include <memory>

namespace {

// A 400 × 300 window; bubbles of 120 × 40 content; arrows 16 wide at the base and 8 deep.
class Hints : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<ui::Window>(ui::Rect(100, 100, 400, 300), ui::WindowStyleMaskBorderless);
        // The view tree owns the target once it is added, so a plain pointer is enough. It fills
        // the content view from the origin, so a point in the target has the same coordinates in
        // the content view.
        target = new ui::View(ui::Rect(0, 0, 400, 300));
        window->contentView()->addSubview(target);
        hint = std::make_unique<ZTHint>(8, 16, ui::EventMask(0), new ui::View(ui::Rect(0, 0, 120, 40)), false, &queue);
        hint->setFillColor(ui::Color::white());
        hint->setCornerRadius(6);
    }
    // Top and bottom arrows stick out by the height; left and right ones by the width.
    void arrows(ZTHintArrowDirection d)
    {
        // A left arrow gets 8 × 16 and a top arrow 16 × 8. Assigning a size also clears an earlier
        // quarter turn, so a placement made through place() starts with unswapped metrics.
        const bool sideways = d == ZTHintArrowDirection::left || d == ZTHintArrowDirection::right;
        hint->setArrowWidth(sideways ? 8 : 16);
        hint->setArrowHeight(sideways ? 16 : 8);
    }
    // Places at once, without the queue and its delay. The arrow size has to be set first because
    // its depth is part of the bubble's size. The returned frame is the final one, after any flip,
    // slide or centring.
    ui::Rect place(ZTHintArrowDirection d, ui::Point t, double shift = 0, double px = 0, double py = 0)
    {
        arrows(d);
        hint->vc().setRelativeView(target);
        hint->vc().place(window.get(), target, d, true, t, shift, px, py);
        return bubble()->frame();
    }
    ZTHintContentView* bubble() const { return hint->vc().hintContentView(); }

    // Members are destroyed in reverse order: first the hint, then the window, and the queue last.
    // The hint holds a pointer to the queue, so the queue must stay declared above it.
    platform::dispatch::ManualExecutor queue;
    std::unique_ptr<ui::Window> window;
    ui::View* target = nullptr;
    std::unique_ptr<ZTHint> hint;
};

} // namespace

TEST(HintCollisions, TouchingAnEdgeIsNoCollision)
{
    const ui::Rect c(0, 0, 100, 100);
    EXPECT_TRUE(ZTHintVC::collisions(ui::Rect(0, 0, 100, 100), c).empty());
    // This rect reaches x = -1 and y = 110, so it crosses the left and top sides of the 100 × 100
    // container. The result is a vector, so the comparison also fixes the order: top or bottom
    // comes before left or right.
    EXPECT_EQ(ZTHintVC::collisions(ui::Rect(-1, 50, 10, 60), c),
        (std::vector<CollisionSide>{CollisionSide::top, CollisionSide::left}));
    EXPECT_EQ(ZTHintVC::collisions(ui::Rect(95, -5, 10, 10), c),
        (std::vector<CollisionSide>{CollisionSide::bottom, CollisionSide::right}));
}

TEST_F(Hints, AFittingBubbleKeepsShiftAndPaddings)
{
    const ui::Rect r = place(ZTHintArrowDirection::top, ui::Point(200, 150), 5, 3, 4);
    // The arrow's depth adds to the height only: 40 + 8 = 48.
    EXPECT_EQ(r.size, ui::Size(120, 48));
    // The origin is (138, 106). The shift moves the bubble left by 5 and the arrow right by 5 from
    // the middle, so the tip stays on the target apart from the padding: 138 + 60 + 5 = 203, which
    // is 200 + 3.
    EXPECT_EQ(r.origin, ui::Point(200 - 60 - 5 + 3, 150 - 48 + 4));
    EXPECT_EQ(bubble()->arrowShift(), 5);
    EXPECT_EQ(bubble()->arrowDirection(), ZTHintArrowDirection::top);
    EXPECT_EQ(bubble()->alphaValue(), 1);
    EXPECT_EQ(bubble()->superview(), window->contentView());
}

TEST_F(Hints, ABubbleThatCrossesLosesShiftAndPaddingsFirst)
{
    // The padding alone pushes it over the top edge.
    const ui::Rect r = place(ZTHintArrowDirection::top, ui::Point(200, 295), 20, 0, 10);
    // With the padding the top edge would be at 295 + 10 = 305, above the window's 300. Without it
    // the edge is at 295 and the bubble fits, so no flip is needed. The shift of 20 is dropped
    // along with the padding, which brings x back to 200 - 60 = 140.
    EXPECT_EQ(r.origin, ui::Point(140, 295 - 48));
    EXPECT_EQ(bubble()->arrowShift(), 0);
}

// One row of the edge table: the direction asked for and the target point go in, the direction
// shown and the state of the quarter turn come out. The name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct EdgeCase {
    const char* name;
    ZTHintArrowDirection asked;
    ui::Point target;
    ZTHintArrowDirection shown;
    bool swapped;
};

class HintEdges : public Hints, public ::testing::WithParamInterface<EdgeCase> {};

// Where the bubble ends for targets near each edge: inside the content view, its arrow turned as
// the rules say.
TEST_P(HintEdges, EndsInsideTheWindowWithTheRuledArrow)
{
    const EdgeCase& c = GetParam();
    const ui::Rect r = place(c.asked, c.target);
    EXPECT_EQ(bubble()->arrowDirection(), c.shown);
    EXPECT_EQ(hint->vc().isArrowMetricsSwapped(), c.swapped);
    // The frame is printed on failure, since the collision list alone would not show how far the
    // bubble stuck out.
    EXPECT_TRUE(ZTHintVC::collisions(r, window->contentView()->frame()).empty()) << r.minX() << "," << r.minY();
}

// A single crossed edge on the arrow's axis flips the arrow: a left arrow at x = 350 would reach
// 350 + 128 = 478, so the bubble goes to the other side and spans 222 to 350. A crossed edge
// beside the arrow only slides the bubble: at x = 30 a top arrow would start at 30 - 60 = -30. In
// a corner the arrow turns to the top. From bottom to top it stays on its axis, while from right
// to top it makes a quarter turn, so only that case has swapped metrics.
INSTANTIATE_TEST_SUITE_P(Targets, HintEdges,
    ::testing::Values(EdgeCase{"LeftArrowAtRightEdgeFlips", ZTHintArrowDirection::left, {350, 150},
                          ZTHintArrowDirection::right, false},
        EdgeCase{
            "RightArrowAtLeftEdgeFlips", ZTHintArrowDirection::right, {50, 150}, ZTHintArrowDirection::left, false},
        EdgeCase{
            "TopArrowAtBottomEdgeFlips", ZTHintArrowDirection::top, {200, 20}, ZTHintArrowDirection::bottom, false},
        EdgeCase{
            "BottomArrowAtTopEdgeFlips", ZTHintArrowDirection::bottom, {200, 280}, ZTHintArrowDirection::top, false},
        EdgeCase{"TopArrowAtLeftEdgeSlides", ZTHintArrowDirection::top, {30, 150}, ZTHintArrowDirection::top, false},
        EdgeCase{"LeftArrowAtTopEdgeSlides", ZTHintArrowDirection::left, {100, 281}, ZTHintArrowDirection::left, false},
        EdgeCase{"BottomArrowInTopLeftCornerTurnsToTop", ZTHintArrowDirection::bottom, {30, 280},
            ZTHintArrowDirection::top, false},
        EdgeCase{"RightArrowInTopLeftCornerTurnsToTop", ZTHintArrowDirection::right, {100, 290},
            ZTHintArrowDirection::top, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hints, SlidingStopsTenPointsInsideAndKeepsTheArrowOnItsSide)
{
    const ui::Rect r = place(ZTHintArrowDirection::top, ui::Point(30, 150));
    // Unmoved, the bubble would start at 30 - 60 = -30. It is not put flush with the edge at 0 but
    // 10 points inside.
    EXPECT_EQ(r.minX(), 10);
    // The arrow still points at the target, within the bubble's side.
    EXPECT_EQ(bubble()->arrowShift(), -(60 - 20));
    // The bubble's middle is now at 70 and the target at 30, so the shift is -40. The limit is
    // half the bubble's width less half the arrow's base, 60 - 8 = 52; beyond it the base would
    // stick out past the side.
    EXPECT_LE(std::abs(bubble()->arrowShift()), 60 - 8);
}

TEST_F(Hints, ATooLargeBubbleIsCentredWithItsArrowOnTop)
{
    auto* wide = new ui::View(ui::Rect(0, 0, 200, 40));
    hint->vc().setContent(wide);
    // Content and arrow make a bubble 208 wide. It is centred in the 400-point window, at x = 200,
    // and no longer follows the target at x = 390.
    const ui::Rect r = place(ZTHintArrowDirection::left, ui::Point(390, 150));
    EXPECT_EQ(bubble()->arrowDirection(), ZTHintArrowDirection::top);
    EXPECT_EQ(r.center().x, 200);
    // Centred by the height before the quarter turn, which added the arrow's depth.
    EXPECT_NEAR(r.center().y, 150, 8);
    EXPECT_TRUE(hint->vc().isArrowMetricsSwapped());
}

// Crossing three edges means the bubble is wider or taller than the window, so the size rule
// centres it first.
TEST_F(Hints, ThreeCrossedEdgesAreCentred)
{
    // The bubble, 170 wide, now spans -10 to 160 in a content view of 150, and the target at y =
    // 320 lies above the top edge of 300. That crosses left, right and top together.
    window->contentView()->setFrameSize(ui::Size(150, 300));
    hint->vc().setContent(new ui::View(ui::Rect(0, 0, 170, 30)));
    const ui::Rect r = place(ZTHintArrowDirection::top, ui::Point(75, 320));
    EXPECT_EQ(bubble()->arrowDirection(), ZTHintArrowDirection::top);
    EXPECT_EQ(r.center().x, 75);
}

TEST_F(Hints, AssigningAnArrowSizeUndoesTheQuarterTurn)
{
    // This is the corner case from the edge table that ends with a quarter turn, so the metrics
    // are known to be swapped before the assignment.
    place(ZTHintArrowDirection::right, ui::Point(100, 290));
    ASSERT_TRUE(hint->vc().isArrowMetricsSwapped());
    hint->setArrowHeight(16);
    EXPECT_FALSE(hint->vc().isArrowMetricsSwapped());
}

TEST_F(Hints, HidingDuringTheDelayShowsNothing)
{
    arrows(ZTHintArrowDirection::top);
    int closes = 0;
    hint->setActionOnClose([&] { ++closes; });
    hint->showHint(window.get(), target, ZTHintArrowDirection::top, ui::Point(200, 150), 0, 0, 0, 0.5, std::nullopt);
    hint->hideHint();
    // One second is well past the delay of 0.5, so a pending show that had survived hideHint()
    // would run here.
    queue.advance(1);
    EXPECT_EQ(bubble()->superview(), nullptr);
    // The close action runs once even though the bubble never became visible.
    EXPECT_EQ(closes, 1);
    // A hint that was hidden can be shown again, and the earlier hide does not cancel this new
    // show.
    hint->showHint(window.get(), target, ZTHintArrowDirection::top, ui::Point(200, 150), 0, 0, 0, 0.5, std::nullopt);
    queue.advance(1);
    EXPECT_EQ(bubble()->superview(), window->contentView());
    // Showing again for the same view does nothing.
    hint->showHint(window.get(), target, ZTHintArrowDirection::left, ui::Point(10, 10), 0, 0, 0, 0, std::nullopt);
    queue.advance(1);
    // A second show that took effect would have turned the arrow to the left.
    EXPECT_EQ(bubble()->arrowDirection(), ZTHintArrowDirection::top);
}

TEST_F(Hints, AHidingEventClosesAFifthOfASecondLater)
{
    int closes = 0;
    hint->setActionOnClose([&] { ++closes; });
    place(ZTHintArrowDirection::top, ui::Point(200, 150));
    hint->vc().hidingEventSeen();
    // The close is due at 0.2 seconds. The queue stands at 0.1 after this step and at 0.25 after
    // the next, so the two checks lie on either side of it.
    queue.advance(0.1);
    EXPECT_EQ(closes, 0);
    queue.advance(0.15);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(bubble()->superview(), nullptr);
}

TEST_F(Hints, ScrollingTheTargetOutOfSightClosesOnce)
{
    auto* scroll = new ui::ScrollView(ui::Rect(0, 0, 400, 300));
    window->contentView()->addSubview(scroll);
    auto* document = new ui::View(ui::Rect(0, 0, 400, 1200));
    scroll->setDocumentView(document);
    auto* row = new ui::View(ui::Rect(0, 1100, 400, 40));
    document->addSubview(row);
    window->orderFront();
    QCoreApplication::processEvents();
    int closes = 0;
    hint->setActionOnClose([&] { ++closes; });
    arrows(ZTHintArrowDirection::top);
    // The point is given in the row's coordinates. The row starts at y = 1100 in the document, so
    // the target is at (200, 1120) there, the point that the visibility checks below use.
    hint->showHint(window.get(), row, ZTHintArrowDirection::top, ui::Point(200, 20), 0, 0, 0, 0, std::nullopt);
    // Even with a delay of 0 the show goes through the queue, so it needs an advance before the
    // bubble is up.
    queue.advance(0.01);
    ASSERT_EQ(hint->vc().parentScrollView(), scroll);
    scroll->scrollRectToVisible(row->frame());
    ASSERT_TRUE(scroll->documentVisibleRect().containsPoint(ui::Point(200, 1120)));
    hint->vc().onScroll();
    EXPECT_EQ(closes, 0);
    scroll->scrollRectToVisible(ui::Rect(0, 0, 10, 10));
    ASSERT_FALSE(scroll->documentVisibleRect().containsPoint(ui::Point(200, 1120)));
    hint->vc().onScroll();
    // The first call closes the hint and lets go of the scroll view, so the second finds nothing
    // to close and the count stays at 1.
    hint->vc().onScroll();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(hint->vc().parentScrollView(), nullptr);
}

TEST_F(Hints, DestroyingAShownHintRunsNoCloseAction)
{
    int closes = 0;
    hint->setActionOnClose([&] { ++closes; });
    place(ZTHintArrowDirection::top, ui::Point(200, 150));
    QPointer<ZTHintContentView> view = bubble();
    hint.reset();
    EXPECT_EQ(closes, 0);
    // The QPointer turns null when its object is deleted. The hint therefore takes its bubble with
    // it, even while the bubble sits in the window's view tree.
    EXPECT_TRUE(view.isNull());
}

TEST_F(Hints, ATargetOutsideTheWindowStillGivesADefinedPlace)
{
    const ui::Rect r = place(ZTHintArrowDirection::top, ui::Point(-500, -500));
    EXPECT_TRUE(std::isfinite(r.minX()));
    EXPECT_FALSE(hint->vc().isPlacingHint());
    // A geometry change must also be survived when the target is no longer in a window. After its
    // removal no parent owns the target, so the test deletes it.
    target->removeFromSuperview();
    hint->vc().onWindowGeometryChanged();
    delete target;
}

TEST(HintDrawing, TheStrokeLiesHalfTheBorderInsideAndCustomCornersApply)
{
    ZTHintContentView view(ui::Rect(0, 0, 100, 60));
    view.setArrowDirection(ZTHintArrowDirection::left);
    view.setArrowWidth(8);
    view.setArrowHeight(16);
    view.setCornerRadius(6);
    view.setCustomCornersRadius({{ZTHintCorner::topRight, 12}});
    // A corner listed in the custom radii uses its own value, and the others fall back to the
    // common radius of 6.
    EXPECT_EQ(view.radius(ZTHintCorner::topRight), 12);
    EXPECT_EQ(view.radius(ZTHintCorner::bottomLeft), 6);
    EXPECT_EQ(view.arrowTip(0), ui::Point(0, 30));
    // The middle is measured from the origin in both passes, so the inner arrow moves down.
    EXPECT_EQ(view.arrowTip(1), ui::Point(1, 29));
    const QRectF outline = view.bubblePath(0).boundingRect();
    EXPECT_NEAR(outline.left(), 0, 1e-6);
    EXPECT_NEAR(outline.right(), 100, 1e-6);
    // The argument is an inset: with 1 the right side moves from 100 to 99.
    EXPECT_NEAR(view.bubblePath(1).boundingRect().right(), 99, 1e-6);
}

TEST_F(Hints, RenderedHint)
{
    auto* label = ui::TextField::labelWithString(QStringLiteral("Drag the icon into the list"));
    // The label leaves 12 points free at the sides and 9 above and below: 12 + 190 + 12 = 214 and
    // 9 + 20 + 9 = 38.
    label->setFrame(ui::Rect(12, 9, 190, 20));
    auto* padded = new ui::View(ui::Rect(0, 0, 214, 38));
    padded->addSubview(label);
    hint = std::make_unique<ZTHint>(10, 18, ui::EventMask(0), padded, false, &queue);
    hint->setFillColor(ui::Color::fromRGBA(0.12, 0.14, 0.28, 1));
    hint->setStrokeColor(ui::Color::fromRGBA(0.45, 0.5, 0.9, 1));
    hint->setBorderWidth(1);
    hint->setCornerRadius(8);
    hint->setArrowCornerRadius(2);
    label->setTextColor(ui::Color::white());
    auto* spot = new ColoredView(ui::Rect(104, 222, 32, 32));
    spot->setBackgroundColor(ui::Color::fromRGBA(0.36, 0.42, 0.96, 1));
    spot->setCornerRadius(8);
    window->contentView()->addSubview(spot);
    hint->vc().setRelativeView(target);
    // The coloured square spans x from 104 to 136 and starts at y = 222, so the arrow's tip sits
    // under its middle with a gap of 2 points.
    hint->vc().place(window.get(), target, ZTHintArrowDirection::top, true, ui::Point(120, 220), 0, 0, 0);
    const QImage image = window->contentView()->renderToImage(2.0);
    windows_test::writeTestOutput(image, QStringLiteral("windows-hint.png"));
    EXPECT_EQ(bubble()->alphaValue(), 1);
}

TEST_F(Hints, WithADurationEveryPlacementFadesIn)
{
    ui::AnimationClock& clock = ui::AnimationClock::shared();
    // The clock is shared by the whole process. In manual mode the fade moves only when the test
    // advances it, which makes the values in between certain.
    clock.setManual(true);
    hint->vc().animationDuration = 0.3;
    place(ZTHintArrowDirection::top, ui::Point(200, 150));
    EXPECT_LT(bubble()->alphaValue(), 1);
    clock.advance(0.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(bubble()->alphaValue(), 1);
    // A re-placement starts from transparent again.
    hint->vc().onWindowGeometryChanged();
    EXPECT_LT(bubble()->alphaValue(), 1);
    clock.advance(0.5);
    QCoreApplication::processEvents();
    EXPECT_EQ(bubble()->alphaValue(), 1);
    // Without this, later tests in the same process would find the shared clock still in manual
    // mode.
    clock.setManual(false);
}
