/*
 * Checks the segmented bar of UniversalDiagramViewController, from the arithmetic of its layout up
 * to painted pixels. DiagramLayout::layout turns sizes into widths and rounded ends; the
 * controller is fed through updateCategorySize and brings its segment views to that layout, as a
 * move when the window is on screen. A small enum with its own DiagramCategory specialisation
 * serves as the category type. The animation clock and the appearance override are shared by the
 * whole process, so a test that changes one has to put it back before the next test runs.
 */
#include "diskusage/diagram/UniversalDiagramViewController.h"

#include <gtest/gtest.h>

#include "controls/views/ColoredView.h"
#include "diskusage/diagram/DiagramLayout.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/drawing/Appearance.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/Animator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

using namespace diskusage;

namespace {

// The implicit values 0 to 3 matter: name() builds "cat0" to "cat3" from them, and a popover check
// below expects the prefix "cat0: ".
enum class Four { A, B, C, D };

} // namespace

// The specialisation must stand before the first use that instantiates
// UniversalDiagramViewController<Four>; C++ does not allow it afterwards.
template <>
struct diskusage::DiagramCategory<Four> {
    // Returns a reference to a function static, so it stays valid after the call. The order is
    // that of the bar: A lies at the left and B follows it.
    static const std::vector<Four>& allCases()
    {
        static const std::vector<Four> all{Four::A, Four::B, Four::C, Four::D};
        return all;
    }
    // One colour for the four cases lets the pixel checks compare a segment with plain red.
    static std::optional<ui::Color> color(Four) { return ui::Color::red(); }
    static QString name(Four f) { return QStringLiteral("cat%1").arg(int(f)); }
};

namespace {

using DiagramLayout::DisplayType;
using Diagram = UniversalDiagramViewController<Four>;

// The animation clock moves only when the test says so.
struct DrivenClock {
    // Acts on the shared clock, so time stands still for the whole process while an instance
    // lives.
    DrivenClock()
    {
        ui::AnimationClock::shared().setManual(true);
        ui::AnimationClock::shared().setTime(500);
    }
    // Without this, later tests in the same process would find a clock that stands still.
    ~DrivenClock() { ui::AnimationClock::shared().setManual(false); }
    // Walks in steps of at most 0.05 s: advance(0.12) makes 0.05, 0.05 and 0.02. Events are
    // handled once, after the last step, so the repaints of several steps can merge into one.
    void advance(double seconds)
    {
        // The 1e-9 absorbs rounding: ten additions of 0.05 end a hair below 0.5, and without the
        // margin an eleventh, almost empty step would follow.
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            ui::AnimationClock::shared().advance(std::min(0.05, seconds - t));
        QCoreApplication::processEvents();
    }
};

TEST(DiagramLayoutTest, SharesAndRoundedEnds)
{
    // 30, 10, 0 and one without a size, over 100 points with 2 between loaded segments.
    const auto laid = DiagramLayout::layout({30, 10, 0, std::nullopt}, 100, 2);
    // A size of 0 still counts as loaded: it gets an entry and takes a gap. Three loaded segments
    // therefore leave 100 - 2 * 2 = 96 points to share, while the missing size has no entry.
    ASSERT_TRUE(laid[0] && laid[1] && laid[2]);
    EXPECT_FALSE(laid[3]);
    // 30 of a total of 40 is 0.75, so 72 points; the 10 gets the other 24.
    EXPECT_DOUBLE_EQ(laid[0]->width, 96 * 0.75);
    EXPECT_DOUBLE_EQ(laid[1]->width, 96 * 0.25);
    EXPECT_DOUBLE_EQ(laid[2]->width, 0);
    EXPECT_EQ(laid[0]->displayType, DisplayType::Left);
    // The right end is rounded on the last segment that has a width, here the second. The empty
    // one behind it reports Right as well.
    EXPECT_EQ(laid[1]->displayType, DisplayType::Right);
    EXPECT_EQ(laid[2]->displayType, DisplayType::Right);

    // A total of 0 leaves no shares to compute, yet the widths must come out as 0 and not as NaN.
    const auto zeros = DiagramLayout::layout({0, 0}, 100, 2);
    EXPECT_EQ(zeros[0]->width, 0);
    EXPECT_EQ(zeros[0]->displayType, DisplayType::OnlyOne);
    EXPECT_EQ(zeros[1]->displayType, DisplayType::OnlyOne);

    // A used share equal to the total leaves free at 0, and used is rounded all round.
    const auto full = DiagramLayout::layout({1000, 0}, 200, 2);
    EXPECT_EQ(full[0]->displayType, DisplayType::OnlyOne);
    // Two loaded segments mean one gap, even though the second has no width: 200 - 2 = 198.
    EXPECT_DOUBLE_EQ(full[0]->width, 198);
}

TEST(DiagramLayoutTest, ClipPathsRoundOnlyTheirEnds)
{
    const QRectF r(0, 0, 40, 10);
    const QPainterPath left = UniversalDiagramSegmentView::clipPath(r, 4, DisplayType::Left);
    const QPainterPath center = UniversalDiagramSegmentView::clipPath(r, 4, DisplayType::Center);
    const QPainterPath both = UniversalDiagramSegmentView::clipPath(r, 4, DisplayType::OnlyOne);
    // With radius 4 the arc's centre is (4, 4), and (0.3, 0.3) lies about 5.2 away from it, so a
    // rounded corner leaves the point out while a square one contains it.
    EXPECT_FALSE(left.contains(QPointF(0.3, 0.3)));
    EXPECT_TRUE(left.contains(QPointF(39.7, 0.3)));
    EXPECT_TRUE(center.contains(QPointF(0.3, 0.3)));
    EXPECT_FALSE(both.contains(QPointF(39.7, 9.7)));
    EXPECT_FALSE(both.contains(QPointF(0.3, 9.7)));
}

TEST(UniversalDiagramTest, SizesLoadSegmentsAndTheSameSizeStartsNoLayout)
{
    DrivenClock clock;
    UniversalDiagramViewController<Four> diagram;
    diagram.view()->setFrame(ui::Rect(0, 0, 100, 8));
    EXPECT_TRUE(diagram.segment(Four::A)->isHidden());
    diagram.updateCategorySize(Four::A, 500);
    diagram.updateCategorySize(Four::B, 500);
    EXPECT_FALSE(diagram.segment(Four::A)->isHidden());
    EXPECT_EQ(diagram.amountOfLoadedSegments(), 2);
    // B already has 500, so the call that follows must end before any layout; an unchanged count
    // of passes shows that.
    const int passes = diagram.view()->layoutPasses();
    diagram.updateCategorySize(Four::B, 500);
    EXPECT_EQ(diagram.view()->layoutPasses(), passes);
    diagram.updateCategorySize(Four::B, 200);
    clock.advance(0.5);
    // 500 + 200 = 700. One gap leaves 98 of the 100 points and A takes 5/7 of them, 70. C and D
    // have no size and take no gap.
    EXPECT_EQ(diagram.overallSize(), 700);
    EXPECT_NEAR(diagram.segment(Four::A)->frame().size.width, 98.0 * 5 / 7, 1e-9);
    EXPECT_TRUE(diagram.segment(Four::D)->isHidden());
}

TEST(UniversalDiagramTest, PlaceholderShowsOnlyWithFewerThanTwoVisibleSegments)
{
    UniversalDiagramViewController<Four> diagram;
    Diagram::DiagramUIConfigurator style;
    style.isDummyTextExist = true;
    diagram.setStyleConfigurator(style);
    diagram.setIsDummy(true);
    EXPECT_TRUE(diagram.view()->isDummyShown());
    EXPECT_EQ(diagram.dummySegment()->popoverText(), QStringLiteral("Click to start scan"));
    // The first size takes the placeholder away without a call to setIsDummy(false).
    diagram.updateCategorySize(Four::A, 1);
    EXPECT_FALSE(diagram.view()->isDummyShown());
    diagram.updateCategorySize(Four::B, 1);
    // With two segments visible the request for the placeholder has no effect.
    diagram.setIsDummy(true);
    EXPECT_FALSE(diagram.view()->isDummyShown());
    EXPECT_TRUE(diagram.segment(Four::A)->popoverText()->startsWith(QStringLiteral("cat0: ")));
}

TEST(UniversalDiagramTest, SizeChangesMoveTheSegmentsOverHalfASecondAndResizesAtOnce)
{
    // Declared first and so destroyed last: the clock stays manual while the window and the
    // diagram go away.
    DrivenClock clock;
    Diagram diagram;
    ui::Window window(ui::Rect(100, 100, 120, 20), ui::WindowStyleMaskBorderless);
    window.setContentView(new ui::View(ui::Rect(0, 0, 120, 20)));
    window.contentView()->addSubview(diagram.view());
    window.orderFront();
    // 102 less one gap of 2 leaves 100 points, so a segment's width reads as its percentage.
    diagram.view()->setFrame(ui::Rect(0, 0, 102, 8));
    diagram.updateCategorySize(Four::A, 500);
    diagram.updateCategorySize(Four::B, 500);
    // Lets the first layout settle, so the move below starts from 50.
    clock.advance(0.5);
    UniversalDiagramSegmentView* a = diagram.segment(Four::A);
    ASSERT_NEAR(a->frame().size.width, 50, 1e-9);

    // 500 and 500 become 900 and 100: A grows to 90 points over 0.5 s, not at once.
    diagram.updateCategorySize(Four::A, 900);
    diagram.updateCategorySize(Four::B, 100);
    // targetFrame tells where a move ends while frame() is still on its way. After the first of
    // the two calls the end is 900 of 1400, about 64 points; the second call turns the move
    // towards 90.
    EXPECT_NEAR(diagram.view()->targetFrame(a)->size.width, 90, 1e-9);
    clock.advance(0.05);
    const double early = a->frame().size.width;
    EXPECT_GT(early, 50);
    EXPECT_LT(early, 90);
    clock.advance(0.2);
    EXPECT_GT(a->frame().size.width, early);
    EXPECT_LT(a->frame().size.width, 90);
    // 0.05 + 0.2 + 0.3 = 0.55 s, just past the end of the move.
    clock.advance(0.3);
    EXPECT_NEAR(a->frame().size.width, 90, 1e-9);
    EXPECT_NEAR(diagram.segment(Four::B)->frame().origin.x, 92, 1e-9);

    // A change of less than half a point (the figures of a running machine, every second)
    // lands at once: half a second of frames would draw the same picture.
    diagram.updateCategorySize(Four::A, 902);
    // 902 of 1000 is 90.2 points, 0.2 away from where A stands. The clock is not advanced before
    // the checks, so the frame has to be right as soon as the call returns.
    diagram.updateCategorySize(Four::B, 98);
    EXPECT_FALSE(ui::Animator::isAnimating(static_cast<ui::View*>(a), QStringLiteral("frame")));
    EXPECT_NEAR(a->frame().size.width, 90.2, 1e-9);
    diagram.updateCategorySize(Four::A, 900);
    diagram.updateCategorySize(Four::B, 100);
    EXPECT_NEAR(a->frame().size.width, 90, 1e-9);

    // The bar's own width changing lays the segments out at once.
    diagram.view()->setFrame(ui::Rect(0, 0, 202, 8));
    // 202 - 2 = 200 points, and 900 of 1000 makes 180.
    EXPECT_NEAR(a->frame().size.width, 180, 1e-9);

    // Off screen nothing moves: a new size lands at once.
    window.orderOut();
    // A and B now both have 100, so A gets half of the 200 points. That is a jump of 80, far above
    // half a point; the hidden window alone makes it land at once.
    diagram.updateCategorySize(Four::A, 100);
    EXPECT_NEAR(a->frame().size.width, 100, 1e-9);
    EXPECT_FALSE(ui::Animator::isAnimating(static_cast<ui::View*>(a), QStringLiteral("frame")));
}

TEST(UniversalDiagramTest, SegmentLooksGoToTheNamedCategoryOrToAllButThePlaceholder)
{
    ui::Shadow shadow;
    shadow.offset = ui::Size(0, -2);
    shadow.blurRadius = 3;
    {
        Diagram diagram;
        Diagram::DiagramUIConfigurator style;
        // False with a category addresses that one segment. True without a category, further down,
        // addresses the four segments but not the placeholder.
        style.segmentsUIConfigurator = DiagramSegmentUIConfigurator<Four>{false, Four::C, shadow};
        diagram.setStyleConfigurator(style);
        for (Four f : {Four::A, Four::B, Four::D})
            EXPECT_FALSE(diagram.segment(f)->hasStyleConfigurator()) << int(f);
        EXPECT_TRUE(diagram.segment(Four::C)->hasStyleConfigurator());
        EXPECT_EQ(diagram.segment(Four::C)->shadow(), shadow);
        // A configurator replaces the segment's own look as a whole: this one names no cursor, so
        // C loses the default that A keeps.
        EXPECT_FALSE(diagram.segment(Four::C)->hoveredCursor());
        EXPECT_TRUE(diagram.segment(Four::A)->hoveredCursor()); // the segment's own default
    }
    Diagram diagram;
    Diagram::DiagramUIConfigurator style;
    style.segmentsUIConfigurator = DiagramSegmentUIConfigurator<Four>{true, std::nullopt, shadow};
    diagram.setStyleConfigurator(style);
    for (Four f : {Four::A, Four::B, Four::C, Four::D})
        EXPECT_TRUE(diagram.segment(f)->hasStyleConfigurator()) << int(f);
    EXPECT_FALSE(diagram.dummySegment()->hasStyleConfigurator());

    // The strip lies just above the segment, as wide as it; its shadow darkens the top edge.
    diagram.view()->setFrame(ui::Rect(0, 0, 100, 10));
    diagram.updateCategorySize(Four::A, 1);
    diagram.view()->layout();
    UniversalDiagramSegmentView* a = diagram.segment(Four::A);
    a->setFrame(ui::Rect(0, 0, 100, 10));
    // The view's y grows upwards, so y = 10 is the top edge of a segment 10 high. The shadow's
    // offset of -2 points down from the strip onto the segment.
    EXPECT_EQ(a->shadowView()->frame(), ui::Rect(0, 10, 100, UniversalDiagramSegmentView::kShadowStripHeight));
    a->setDisplayType(DisplayType::Center);
    const QImage drawn = a->renderToImage(1.0);
    // Image rows count from the top, so row 0 is the one next to the strip. The segment is red,
    // which makes the red channel the one that shows the darkening.
    const QColor top = drawn.pixelColor(50, 0), bottom = drawn.pixelColor(50, 9);
    EXPECT_LT(top.red(), bottom.red());
}

TEST(UniversalDiagramTest, TheBorderColourIsResolvedAgainWhenTheAppearanceChanges)
{
    ui::Appearance::setOverrideForTesting(ui::Appearance::aqua());
    Diagram diagram;
    Diagram::DiagramUIConfigurator style;
    style.borderColor = ui::Color::dynamic(ui::Color::red(), ui::Color::blue());
    style.borderWidth = 1;
    diagram.setStyleConfigurator(style);
    EXPECT_EQ(diagram.view()->borderColor()->toQColor(), QColor(Qt::red));
    ASSERT_NE(diagram.appearanceObserver(), nullptr);
    EXPECT_EQ(diagram.appearanceObserver()->handlerCount(), 1);
    ui::Appearance::setOverrideForTesting(ui::Appearance::darkAqua());
    QCoreApplication::processEvents();
    // A dynamic colour asked under aqua would answer red. Blue shows that the view holds a fixed
    // colour, resolved when the appearance turned dark.
    EXPECT_EQ(diagram.view()->borderColor()->toQColor(ui::Appearance::aqua()), QColor(Qt::blue));
    // The override outlives the test unless it is cleared here.
    ui::Appearance::setOverrideForTesting(std::nullopt);
}

} // namespace

namespace {

// Counts the paint passes a widget gets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets the widget handle the event; true would swallow the very paint
        // being counted.
        return false;
    }
};

} // namespace

// In a translucent window a frame of a move repaints the bar's rectangle only, over the pixels
// kept from behind it and from the bar's own drawing; a change of either shows.
TEST(UniversalDiagramTest, AMoveRedrawsOnlyTheBarOverWhatIsBehindIt)
{
    DrivenClock clock;
    Diagram diagram;
    Diagram::DiagramUIConfigurator style;
    style.cornerRadius = 4;
    diagram.setStyleConfigurator(style);
    ui::Window window(ui::Rect(100, 100, 140, 40), ui::WindowStyleMaskBorderless);
    window.setOpaque(false);
    window.setBackgroundColor(ui::Color::clear());
    auto* content = new controls::ColoredView(ui::Rect(0, 0, 140, 40));
    // Alpha 128 makes double painting visible: the colour laid over itself would reach an alpha of
    // about 192, and the gap would no longer match the content beside the bar.
    content->setBackgroundColor(ui::Color::fromRGBA8(0, 0, 255, 128));
    window.setContentView(content);
    content->addSubview(diagram.view());
    diagram.view()->setFrame(ui::Rect(10, 10, 102, 12));
    window.orderFront();
    diagram.updateCategorySize(Four::A, 500);
    diagram.updateCategorySize(Four::B, 500);
    clock.advance(0.6);
    // Handling one event can post others, so several rounds let the picture settle before the
    // captures are counted.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const int captures = diagram.view()->backdrop().captures();
    EXPECT_GE(captures, 1);

    PaintCounter behind, bar;
    content->installEventFilter(&behind);
    diagram.view()->installEventFilter(&bar);
    diagram.updateCategorySize(Four::A, 900);
    diagram.updateCategorySize(Four::B, 100);
    // Steps the clock directly because DrivenClock::advance handles events just once, at its end;
    // here the bar can paint after each step. Twelve steps make 0.6 s, past the half second of the
    // move.
    for (int i = 0; i < 12; ++i) {
        ui::AnimationClock::shared().advance(0.05);
        QCoreApplication::processEvents();
    }
    EXPECT_NEAR(diagram.segment(Four::A)->frame().size.width, 90, 1e-9);
    EXPECT_GT(bar.paints, 2) << "the frames of the move";
    EXPECT_EQ(behind.paints, 0) << "nothing behind the bar is drawn for a frame";
    EXPECT_EQ(diagram.view()->backdrop().captures(), captures) << "what is behind is kept";

    // The gap between the segments shows what is behind the bar, as drawn then and after a change.
    const QPoint origin = diagram.view()->mapTo(&window, QPoint(0, 0));
    // At 90 to 10 of 100 points A covers 0 to 90 and B starts at 92, so x = 91 falls in the gap
    // and x = 45 inside A. The remaining point lies beside the bar, on the content alone.
    const QPoint gap = origin + QPoint(91, 6), outside = origin - QPoint(5, 5), inside = origin + QPoint(45, 6);
    QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixel(gap), shot.pixel(outside));
    EXPECT_EQ(shot.pixelColor(inside), QColor(Qt::red)) << "a segment";
    content->setBackgroundColor(ui::Color::fromRGBA8(0, 255, 0, 255));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // The new colour behind the bar has to bring a new capture, or the gap would go on showing the
    // old blue.
    EXPECT_GT(diagram.view()->backdrop().captures(), captures);
    shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(gap), QColor(0, 255, 0));
    EXPECT_EQ(shot.pixelColor(inside), QColor(Qt::red));

    // So does a change of the bar's own look.
    diagram.view()->setBackgroundColor(ui::Color::blue());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(window.grab().toImage().pixelColor(gap), QColor(0, 0, 255));
}
