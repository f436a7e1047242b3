/*
 * Checks the slider's geometry and drawing, and how its container passes on hits. Everything is
 * computed from one 220-point slider with a 20-point knob: the value sets the knob's centre, the
 * centre sets where the fill ends, and the knob's extent decides which tick marks are left out.
 * The geometry tests ask the cell for rectangles and marks, and one test renders real pixels to
 * confirm that the parts land there. No window is needed.
 */
#include "preferences/controls/CustomSlider.h"
#include "preferences/controls/SliderContainerView.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace {

// A 220-point slider; the knob picture is 20 points wide.
std::unique_ptr<CustomSlider> slider(double value, double min = 0, double max = 1, int ticks = 0)
{
    auto s = std::make_unique<CustomSlider>(ui::Rect(0, 0, 220, 24));
    // The range is set ahead of the value, so the value is placed within the limits the case asks
    // for.
    s->setMinValue(min);
    s->setMaxValue(max);
    s->setNumberOfTickMarks(ticks);
    s->setDoubleValue(value);
    return s;
}

// Reduces the marks to their indexes, so a case can list what is drawn without positions or sides.
std::vector<int> drawnMarks(const CustomSlider& s)
{
    std::vector<int> out;
    for (const auto& m : s.cell()->visibleTickMarks(s))
        out.push_back(m.index);
    return out;
}

} // namespace

TEST(AutomationSlider, KnobAndFillFollowTheValueWithinTheTrack)
{
    auto s = slider(0.5);
    ASSERT_EQ(s->knobThickness(), 20) << "the knob picture's width";
    const ui::Rect bar = CustomSliderCell::barRect(*s);
    struct Case {
        double min, max, value, center;
    };
    // The knob's centre travels from 10 to 210; values outside the range sit at the ends.
    for (const Case& c : {Case{0, 1, 0, 10}, Case{0, 1, 1, 210}, Case{0, 1, 0.5, 110}, Case{5, 5, 5, 10}}) {
        // The centre is 10 + 200 × fraction, so 0.5 gives 110. With equal limits there is no
        // fraction to compute, and the knob must rest at the left end, not divide by zero.
        auto t = slider(c.value, c.min, c.max);
        EXPECT_DOUBLE_EQ(t->cell()->knobCenterX(*t, bar), c.center) << c.value;
    }
    auto empty = slider(5, 5, 5);
    // The track starts at x = 1 and the knob's centre is at 10, which leaves 9 points of fill.
    EXPECT_DOUBLE_EQ(empty->cell()->fillRect(*empty, bar).width(), 9) << "fill ends at the knob at the left end";
    auto full = slider(1);
    const ui::Rect track = CustomSliderCell::trackRect(bar);
    EXPECT_EQ(track, ui::Rect(1, 10, 218, 4));
    // From the track's start at 1 to the knob's centre at 210, so the fill stops short of the
    // track's end at 219.
    EXPECT_DOUBLE_EQ(full->cell()->fillRect(*full, bar).width(), 209);
}

TEST(AutomationSlider, TickMarksAreThinnedAndHiddenUnderTheKnob)
{
    struct Case {
        int ticks;
        double value;
        std::vector<int> drawn;
    };
    // Nine marks are thinned to every second and seventeen to every fourth. At value 16 the mark
    // with index 16 is also missing, as the knob stands on it. A single mark is not drawn at all.
    for (const Case& c : {Case{5, 0.5, {0, 1, 3, 4}}, Case{9, 0.3, {0, 2, 4, 6, 8}}, Case{3, 0.25, {0, 1, 2}},
             Case{17, 16, {0, 4, 8, 12}}, Case{1, 0.5, {}}, Case{0, 0.5, {}}}) {
        SCOPED_TRACE(c.ticks);
        auto s = slider(c.value, 0, c.ticks == 17 ? 16 : 1, c.ticks);
        // Indexes keep their place in the full set, so thinning leaves gaps in the numbers instead
        // of renumbering the marks.
        EXPECT_EQ(drawnMarks(*s), c.drawn);
    }
    // Moving the knob away brings the mark back, in the colour of its side.
    auto s = slider(0.5, 0, 1, 5);
    s->setDoubleValue(0.9);
    const auto marks = s->cell()->visibleTickMarks(*s);
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[2].index, 2);
    EXPECT_TRUE(marks[2].filledSide);
    EXPECT_EQ(marks[4].index, 4);
    EXPECT_FALSE(marks[4].filledSide);
}

TEST(AutomationSlider, DrawsTrackFillAndKnobInItsColours)
{
    auto s = slider(0.5);
    // Plain, distinct colours for fill and outline, so a sampled pixel tells which part was drawn
    // there.
    s->cell()->barFillColor = ui::Color::fromRGBA8(0, 255, 0);
    s->cell()->barStrokeColor = ui::Color::fromRGBA8(0, 255, 0);
    s->cell()->progressColor = ui::Color::fromRGBA8(0, 0, 255);
    s->cell()->progressBarStrokeColor = ui::Color::fromRGBA8(0, 0, 255);
    // At scale 1 a pixel is a point. The knob covers x from 100 to 120 and the track y from 10 to
    // 14, so the samples lie well inside their parts, away from blended edges.
    const QImage img = s->renderToImage(1.0);
    EXPECT_EQ(QColor(img.pixel(40, 12)), QColor(0, 0, 255)) << "filled left of the knob";
    EXPECT_EQ(QColor(img.pixel(180, 12)), QColor(0, 255, 0)) << "track right of the knob";
    EXPECT_EQ(QColor(img.pixel(110, 12)), QColor(255, 255, 255)) << "the white knob covers the middle";
}

TEST(AutomationSlider, ContainerPassesPointsBeyondItsBoundsToItsSliders)
{
    ui::View root(ui::Rect(0, 0, 400, 200));
    auto* container = new SliderContainerView(ui::Rect(50, 50, 100, 30));
    root.addSubview(container);
    // Sticks out 20 points on each side of its container, covering x from 30 to 170 in the root.
    auto* s = new CustomSlider(ui::Rect(-20, 0, 140, 30));
    container->addSubview(s);
    EXPECT_EQ(container->hitTest(ui::Point(60, 60)), s) << "inside both";
    // x = 40 in the root is -10 in the container, outside its bounds but within the slider, which
    // starts at -20.
    EXPECT_EQ(container->hitTest(ui::Point(40, 60)), s) << "left of the container, on the slider";
    EXPECT_EQ(container->hitTest(ui::Point(10, 60)), nullptr) << "beyond the slider too";
    SliderContainerView orphan(ui::Rect(0, 0, 10, 10));
    // A container with no superview and no sliders has to answer with null for a point outside it.
    EXPECT_EQ(orphan.hitTest(ui::Point(50, 50)), nullptr);
}
