/*
 * Exercises a segmented control through its controller and, underneath, its view controller, with
 * animations on a clock that the tests move by hand. A press changes the selected index at once,
 * while the listener hears of it when the animation has ended, so tests advance the clock and then
 * let Qt deliver pending events. Sizes, radii and the selection's position are read after a layout
 * pass. The clock is shared by the process, so the fixture switches it to manual and back around
 * each test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "controls/buttons/ZTSegmentedContoller.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layout/Constraint.h"

namespace {

// Keeps the indices in order of arrival, so a test can tell one notice from several and not just
// see the latest value.
struct Recorder : ZTSegmentedControllerListener {
    std::vector<int> selections;
    void segmentedControllerDidSelect(ZTSegmentedContoller&, int index) override { selections.push_back(index); }
};

class ZTSegmentedControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This comes before the control is built, so nothing the control animates can run on real
        // time.
        ui::AnimationClock::shared().setManual(true);
        ZTSegmentedContoller::Metrics metrics;
        metrics.backgroundBorderWidth = 2;
        metrics.backgroundCornerRadius = 30;
        metrics.contentInsetX = 3;
        metrics.contentInsetY = 2;
        metrics.interItemGap = 4;
        control = ZTSegmentedContoller::withColors(
            ui::Color::gray(), ui::Color::white(), std::nullopt, std::nullopt, metrics);
        control->listener = recorder;
        // The frame is set before the segments and the layout pass, because segment widths and the
        // clamped radii follow from 300 × 20.
        control->view()->setFrame(ui::Rect(0, 0, 300, 20));
        control->setSegments({item("One"), item("Two"), item("Three")}, true, 0);
        control->view()->layoutSubtreeIfNeeded();
    }
    void TearDown() override { ui::AnimationClock::shared().setManual(false); }

    static ZTSegmentItem item(const QString& text) { return ZTSegmentItem(ui::AttributedString(text), std::nullopt); }
    ZTSegmentedViewController& vc() { return control->viewController(); }

    std::unique_ptr<ZTSegmentedContoller> control;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

} // namespace

TEST_F(ZTSegmentedControlTest, InstalledSegmentsAndTheirMetrics)
{
    ASSERT_EQ(vc().segments().size(), 3u);
    EXPECT_TRUE(vc().segments()[0]->isActive());
    EXPECT_FALSE(vc().segments()[1]->isActive());
    EXPECT_EQ(vc().segments()[2]->accessibilityIdentifier(), QStringLiteral("ZTSegmentItem:2"));
    // Negative spacing makes neighbouring segments overlap by 2.
    EXPECT_DOUBLE_EQ(vc().stackView->spacing(), -2);
    vc().backgroundView->setFrame(ui::Rect(0, 0, 100, 20));
    // The radii are recomputed by hand since the frame was changed without a layout pass. The
    // wished radius of 30 does not fit a height of 20 with a border of 2, so it is clamped to 10 -
    // 1 = 9.
    vc().updateCornerRadii();
    EXPECT_DOUBLE_EQ(vc().backgroundView->cornerRadius(), 9);
    // Equal widths.
    EXPECT_DOUBLE_EQ(vc().segments()[1]->frame().size.width, vc().segments()[0]->frame().size.width);
    auto children = vc().stackView->accessibilityChildren();
    ASSERT_TRUE(children.has_value());
    EXPECT_EQ(children->size(), 3u);
}

TEST_F(ZTSegmentedControlTest, OnlyTheLatestAnimatedChangeNotifies)
{
    // The second press arrives while the first one's animation is still under way and replaces it.
    vc().segmentPressed(vc().segments()[1]);
    vc().segmentPressed(vc().segments()[2]);
    EXPECT_TRUE(vc().isAnimatingSelection());
    // The index is already the new one during the animation; code that reads it need not wait for
    // the notice.
    EXPECT_EQ(control->selectedSegmentIndex(), 2);
    ui::AnimationClock::shared().advance(0.5);
    // Advancing the clock alone is not relied on for the notice: anything queued on the Qt event
    // loop is delivered here.
    QCoreApplication::processEvents();
    EXPECT_FALSE(vc().isAnimatingSelection());
    // The list is {2} and not {1, 2}: the end of the overtaken change is not reported.
    EXPECT_EQ(recorder->selections, std::vector<int>{2});
    EXPECT_TRUE(vc().segments()[2]->isActive());
    // The segment sits inside the stack view, so its bounds are converted to the outer view before
    // comparing. The selection starts contentInsetX = 3 further in than the segment itself.
    const ui::Rect third = vc().view()->convertRectFromView(vc().segments()[2]->bounds(), vc().segments()[2]);
    EXPECT_NEAR(vc().selectionViewLeading->constant(), third.origin.x + 3, 1e-6);
}

TEST_F(ZTSegmentedControlTest, SelectionFromCodeWithoutNotice)
{
    // The last argument decides whether the listener is told, independently of the selection
    // itself.
    control->selectSegment(1, false, false);
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
    EXPECT_TRUE(recorder->selections.empty());
    // Out of range: nothing is active, the selection stays, the listener still hears.
    const double before = vc().selectionViewLeading->constant();
    // With three segments, index 7 matches none, so each is switched off while the selection view
    // has no new place to go to.
    control->selectSegment(7, false, true);
    for (ZTSegmentView* s : vc().segments())
        EXPECT_FALSE(s->isActive());
    EXPECT_DOUBLE_EQ(vc().selectionViewLeading->constant(), before);
    EXPECT_EQ(recorder->selections, std::vector<int>{7});
}

TEST_F(ZTSegmentedControlTest, HoverNeedsAPaintAndAnInactiveSegment)
{
    ZTSegmentView* second = vc().segments()[1];
    // The fixture's control was made without a hover paint, so even an inactive segment stays
    // unmarked after the clock has run on.
    second->mouseEntered(ui::Event());
    ui::AnimationClock::shared().advance(0.5);
    EXPECT_DOUBLE_EQ(second->hoverBG()->alphaValue(), 0);

    ZTSegmentedContoller::Metrics metrics;
    auto hovering = ZTSegmentedContoller::withColors(
        ui::Color::gray(), ui::Color::white(), ui::Color::red(), std::nullopt, metrics);
    // Segment 0 is selected here, giving one active and one inactive segment under the same hover
    // paint.
    hovering->setSegments({item("A"), item("B")}, false, 0);
    ZTSegmentView* active = hovering->viewController().segments()[0];
    ZTSegmentView* other = hovering->viewController().segments()[1];
    active->mouseEntered(ui::Event());
    other->mouseEntered(ui::Event());
    // The hover fades in, so its final alpha of 1 can be read once the clock has passed the end of
    // the fade.
    ui::AnimationClock::shared().advance(0.5);
    EXPECT_DOUBLE_EQ(active->hoverBG()->alphaValue(), 0);
    EXPECT_DOUBLE_EQ(other->hoverBG()->alphaValue(), 1);
}

TEST_F(ZTSegmentedControlTest, EmptyItemsRemoveEverySegment)
{
    // Index 1 is chosen first so that it differs from the 0 passed below. The final check then
    // shows that an empty list leaves the selected index alone.
    control->selectSegment(1, false, false);
    control->setSegments({}, false, 0);
    EXPECT_TRUE(vc().segments().empty());
    EXPECT_TRUE(vc().stackView->arrangedSubviews().empty());
    EXPECT_EQ(control->selectedSegmentIndex(), 1);
}

// The radii are clamped to the views' laid-out sizes, so they are worked out after layout and
// follow a change of size.
TEST_F(ZTSegmentedControlTest, SelectionKeepsRoundCornersAfterLayout)
{
    // At height 12 the limits are 6 - 1 = 5 and 8 / 2 = 4, both below 30. At height 80 they are 39
    // and 38, so the wished radius of 30 applies unclamped.
    struct Case {
        double height;
        double background, selection;
    } cases[] = {
        // background: min(30, h/2 - 2/2); selection (h - 2·2 high, border 0): min(30, (h - 4)/2).
        {20, 9, 8},
        {12, 5, 4},
        {80, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // One control is resized from case to case, so a radius kept from the previous height
        // would show up as a failure.
        control->view()->setFrame(ui::Rect(0, 0, 300, c.height));
        control->view()->layoutSubtreeIfNeeded();
        // A zero width would mean that the selection had not been laid out, and the radius checks
        // would then say little.
        ASSERT_GT(vc().selectionView->bounds().size.width, 0);
        EXPECT_DOUBLE_EQ(vc().selectionView->bounds().size.height, c.height - 4);
        EXPECT_DOUBLE_EQ(vc().backgroundView->cornerRadius(), c.background);
        EXPECT_DOUBLE_EQ(vc().selectionView->cornerRadius(), c.selection);
    }
}
