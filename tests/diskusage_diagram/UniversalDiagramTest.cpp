/*
 * Checks a segmented bar diagram at three levels: the arithmetic that turns sizes into widths and
 * end shapes, the clip path drawn for an end shape, and the view controller that feeds category
 * sizes into segments. The controller is a template over an enum and takes its cases, colors and
 * names from DiagramCategory, so a four-value enum is enough to drive it.
 */
#include "diskusage/diagram/UniversalDiagramViewController.h"

#include <gtest/gtest.h>

#include "diskusage/diagram/DiagramLayout.h"

namespace {

enum class Four { A, B, C, D };

} // namespace

// A specialization has to sit in the namespace of its primary template, hence outside the unnamed
// one, and before the first use of the controller with Four.
template <>
struct DiagramCategory<Four> {
    static const std::vector<Four>& allCases()
    {
        static const std::vector<Four> all{Four::A, Four::B, Four::C, Four::D};
        return all;
    }
    static std::optional<ui::Color> color(Four) { return ui::Color::red(); }
    static QString name(Four f) { return QStringLiteral("cat%1").arg(int(f)); }
};

namespace {

using DiagramLayout::DisplayType;

TEST(DiagramLayoutTest, SharesAndRoundedEnds)
{
    // 30, 10, 0 and one without a size, over 100 points with 2 between loaded segments.
    const auto laid = DiagramLayout::layout({30, 10, 0, std::nullopt}, 100, 2);
    ASSERT_TRUE(laid[0] && laid[1] && laid[2]);
    EXPECT_FALSE(laid[3]);
    // Three segments are loaded, the zero one included, so two gaps of 2 leave 96 of the 100
    // points. 30 of 40 gives 72 and 10 of 40 gives 24; the entry without a size takes no gap.
    EXPECT_DOUBLE_EQ(laid[0]->width, 96 * 0.75);
    EXPECT_DOUBLE_EQ(laid[1]->width, 96 * 0.25);
    EXPECT_DOUBLE_EQ(laid[2]->width, 0);
    EXPECT_EQ(laid[0]->displayType, DisplayType::Left);
    // Only a zero-width segment follows, so this one already forms the visible right end.
    EXPECT_EQ(laid[1]->displayType, DisplayType::Right);
    EXPECT_EQ(laid[2]->displayType, DisplayType::Right);

    const auto zeros = DiagramLayout::layout({0, 0}, 100, 2);
    // With a total of 0 the widths must be 0, not the result of a division by zero.
    EXPECT_EQ(zeros[0]->width, 0);
    EXPECT_EQ(zeros[0]->displayType, DisplayType::OnlyOne);
    EXPECT_EQ(zeros[1]->displayType, DisplayType::OnlyOne);

    // A used share equal to the total leaves free at 0, and used is rounded all round.
    const auto full = DiagramLayout::layout({1000, 0}, 200, 2);
    EXPECT_EQ(full[0]->displayType, DisplayType::OnlyOne);
    // The zero segment still costs its gap: 200 - 2 = 198.
    EXPECT_DOUBLE_EQ(full[0]->width, 198);
}

TEST(DiagramLayoutTest, ClipPathsRoundOnlyTheirEnds)
{
    const QRectF r(0, 0, 40, 10);
    const QPainterPath left = UniversalDiagramSegmentView::clipPath(r, 4, DisplayType::Left);
    const QPainterPath center = UniversalDiagramSegmentView::clipPath(r, 4, DisplayType::Center);
    const QPainterPath both = UniversalDiagramSegmentView::clipPath(r, 4, DisplayType::OnlyOne);
    // The corner circle has its centre at (4, 4). This point is about 5.2 away from it, beyond the
    // radius of 4, so a rounded corner excludes it and a square one contains it.
    EXPECT_FALSE(left.contains(QPointF(0.3, 0.3)));
    EXPECT_TRUE(left.contains(QPointF(39.7, 0.3)));
    EXPECT_TRUE(center.contains(QPointF(0.3, 0.3)));
    EXPECT_FALSE(both.contains(QPointF(39.7, 9.7)));
    EXPECT_FALSE(both.contains(QPointF(0.3, 9.7)));
}

TEST(UniversalDiagramTest, SizesLoadSegmentsAndTheSameSizeStartsNoLayout)
{
    UniversalDiagramViewController<Four> diagram;
    diagram.view()->setFrame(ui::Rect(0, 0, 100, 8));
    EXPECT_TRUE(diagram.segment(Four::A)->isHidden());
    diagram.updateCategorySize(Four::A, 500);
    diagram.updateCategorySize(Four::B, 500);
    EXPECT_FALSE(diagram.segment(Four::A)->isHidden());
    EXPECT_EQ(diagram.amountOfLoadedSegments(), 2);
    const int passes = diagram.view()->layoutPasses();
    diagram.updateCategorySize(Four::B, 500);
    EXPECT_EQ(diagram.view()->layoutPasses(), passes);
    diagram.updateCategorySize(Four::B, 200);
    EXPECT_EQ(diagram.overallSize(), 700);
    // One gap leaves 98 points, and 500 of 700 makes this segment 70 wide.
    EXPECT_NEAR(diagram.segment(Four::A)->frame().size.width, 98.0 * 5 / 7, 1e-9);
    EXPECT_TRUE(diagram.segment(Four::D)->isHidden());
}

TEST(UniversalDiagramTest, PlaceholderShowsOnlyWithFewerThanTwoVisibleSegments)
{
    UniversalDiagramViewController<Four> diagram;
    DiagramUIConfigurator style;
    style.isDummyTextExist = true;
    diagram.setStyleConfigurator(style);
    diagram.setIsDummy(true);
    EXPECT_TRUE(diagram.view()->isDummyShown());
    EXPECT_EQ(diagram.dummySegment()->popoverText(), QStringLiteral("Click to start scan"));
    diagram.updateCategorySize(Four::A, 1);
    // A loaded size takes the placeholder away even while just one segment is visible.
    EXPECT_FALSE(diagram.view()->isDummyShown());
    diagram.updateCategorySize(Four::B, 1);
    // Asked for again with two visible segments, the placeholder stays hidden despite the flag.
    diagram.setIsDummy(true);
    EXPECT_FALSE(diagram.view()->isDummyShown());
    EXPECT_TRUE(diagram.segment(Four::A)->popoverText()->startsWith(QStringLiteral("cat0: ")));
}

} // namespace
