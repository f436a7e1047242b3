/*
 * Checks the small button and view classes by calling them directly, without a window. Images are
 * told apart by width, so asking a button for its image width shows which picture it chose.
 * Animated controls run on a shared clock that a guard object switches to manual, so a test can
 * look at states in the middle of an animation and then move time on by an exact amount. Cells are
 * compared by the rectangles they return, tracking areas by their number and options.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/buttons/ButtonAvoidSettingSameValue.h"
#include "controls/buttons/ZTButtonCellWithPaddingLocal.h"
#include "controls/buttons/ZTCheckBox.h"
#include "controls/buttons/ZTCheckBoxButtonVerticallyCentered.h"
#include "controls/buttons/ZTDisclosureButton.h"
#include "controls/buttons/ZTLayoutButtonCell.h"
#include "controls/buttons/ZTUndimmedButtonCell.h"
#include "controls/colors/ColorDarkening.h"
#include "controls/views/HoverableTableRowView.h"
#include "controls/views/TableCellViewWithTrackingArea.h"
#include "controls/views/ZTShimmerTextField.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/Layer.h"

namespace {

// Images told apart by their width.
ui::Image imageOfWidth(int w)
{
    // The pixels are left unset, as the size is what the tests compare.
    return ui::Image::fromQImage(QImage(w, 10, QImage::Format_ARGB32));
}
double shownWidth(const ui::Button& b)
{
    // Zero stands for no image, so the tables can state that case as a plain number.
    return b.image().isValid() ? b.image().size().width : 0;
}

// The clock is shared by the whole process, so the destructor hands it back even when a failed
// assertion leaves the test early. Tests declare it first, so it outlives the views they animate.
struct ManualClock {
    ManualClock() { ui::AnimationClock::shared().setManual(true); }
    ~ManualClock() { ui::AnimationClock::shared().setManual(false); }
    void advance(double s) { ui::AnimationClock::shared().advance(s); }
};

} // namespace

// A state without its own image falls back to the Off image: Mixed with Off and On set shows 10,
// not 20. With no images at all nothing is shown.
TEST(CheckBoxTest, ShowsTheImageOfItsState)
{
    struct Case {
        bool off, on, mixed;
        ui::ControlStateValue state;
        double shown;
    } cases[] = {
        {true, false, false, ui::ControlStateValue::On, 10},
        {true, false, false, ui::ControlStateValue::Mixed, 10},
        {true, true, false, ui::ControlStateValue::On, 20},
        {true, true, false, ui::ControlStateValue::Off, 10},
        {true, true, false, ui::ControlStateValue::Mixed, 10},
        {true, true, true, ui::ControlStateValue::Mixed, 30},
        {false, false, false, ui::ControlStateValue::On, 0},
    };
    for (const Case& c : cases) {
        ZTCheckBox box;
        box.setButtonType(ui::ButtonType::Switch);
        if (c.off)
            box.setImage(imageOfWidth(10), ui::ControlStateValue::Off);
        if (c.on)
            box.setImage(imageOfWidth(20), ui::ControlStateValue::On);
        if (c.mixed)
            box.setImage(imageOfWidth(30), ui::ControlStateValue::Mixed);
        box.setState(c.state);
        EXPECT_EQ(shownWidth(box), c.shown) << int(c.state) << c.off << c.on << c.mixed;
        // The On image must not leak into the base button's alternate image, whichever images were
        // set.
        EXPECT_FALSE(box.alternateImage().isValid());
    }
}

TEST(CheckBoxTest, ButtonSettersFeedTheStateImages)
{
    ZTCheckBox box;
    // The plain setters are routed to the states: image to Off, alternate image to On. The
    // alternate image getter therefore stays invalid even right after its setter.
    box.setImage(imageOfWidth(10));
    box.setAlternateImage(imageOfWidth(20));
    EXPECT_FALSE(box.alternateImage().isValid());
    box.setState(ui::ControlStateValue::On);
    EXPECT_EQ(shownWidth(box), 20);
    // An invalid image removes the entry rather than storing an empty picture, so the On state
    // falls back to the Off image of width 10.
    box.setImage(ui::Image(), ui::ControlStateValue::On);
    EXPECT_EQ(shownWidth(box), 10);
    EXPECT_EQ(box.images().count(int(ui::ControlStateValue::On)), 0u);
}

TEST(CheckBoxTest, ClickSwapsTheImageAfterTheAction)
{
    ZTCheckBox box;
    box.setButtonType(ui::ButtonType::Switch);
    box.setImage(imageOfWidth(10), ui::ControlStateValue::Off);
    box.setImage(imageOfWidth(20), ui::ControlStateValue::On);
    // Both start with values the action cannot leave unchanged on success, so a click that sends
    // no action is noticed.
    ui::ControlStateValue seenState = ui::ControlStateValue::Off;
    double seenImage = -1;
    box.setAction([&](QObject*) {
        // Captured inside the action, because state and picture are out of step just there: the
        // state is already On while the picture is still the old one.
        seenState = box.state();
        seenImage = shownWidth(box);
    });
    box.mouseDown(ui::Event::mouse(ui::EventType::LeftMouseDown, ui::Point(5, 5), 0, 1));
    box.mouseUp(ui::Event::mouse(ui::EventType::LeftMouseUp, ui::Point(5, 5), 0, 1));
    ASSERT_GE(seenImage, 0) << "the click sent no action";
    EXPECT_EQ(seenState, ui::ControlStateValue::On);
    EXPECT_EQ(seenImage, 10);
    // The picture catches up once the action has returned.
    EXPECT_EQ(shownWidth(box), 20);
}

// Mixed reads as not ticked, yet setting it to not ticked must still move it to Off. The setter
// therefore has to compare states and cannot skip the change just because the ticked value looks
// the same.
TEST(CheckBoxTest, SameValueSettersLeaveAnUnchangedStateAlone)
{
    struct Case {
        ui::ControlStateValue start;
        bool ticked;
        ui::ControlStateValue expected;
        bool readsTicked;
    } cases[] = {
        {ui::ControlStateValue::Off, false, ui::ControlStateValue::Off, false},
        {ui::ControlStateValue::Off, true, ui::ControlStateValue::On, false},
        {ui::ControlStateValue::On, true, ui::ControlStateValue::On, true},
        {ui::ControlStateValue::Mixed, false, ui::ControlStateValue::Off, false},
    };
    for (const Case& c : cases) {
        ui::Button b;
        // Allowed before the state is set, since one case starts from Mixed.
        b.setAllowsMixedState(true);
        b.setState(c.start);
        EXPECT_EQ(ButtonAvoidSettingSameValue::checkBoxTicked(b), c.readsTicked);
        ButtonAvoidSettingSameValue::setCheckBoxTicked(b, c.ticked);
        EXPECT_EQ(b.state(), c.expected);
    }
}

TEST(CheckBoxTest, CentredTitleLabel)
{
    {
        ZTCheckBoxButtonVerticallyCentered box;
        box.setImage(imageOfWidth(16));
        box.setAttributedTitle(ui::AttributedString("Agree"));
        // The image width of 16 plus a gap of 4.
        EXPECT_EQ(box.titleLabelLeadingDistance(), 20);
    }
    ZTCheckBoxButtonVerticallyCentered box;
    box.setImage(imageOfWidth(14));
    box.setAlternateImage(imageOfWidth(18));
    auto style = std::make_shared<ui::ParagraphStyle>();
    // A fixed line height of 20, to show below that the label drops it while the button's own
    // title keeps it.
    style->minimumLineHeight = style->maximumLineHeight = 20;
    ui::TextAttributes a;
    a.paragraphStyle = style;
    a.foregroundColor = ui::Color::red();
    box.setAttributedTitle(ui::AttributedString("Agree", a));
    // The wider of the two images counts, 18 + 4, so the title does not move when the images swap.
    EXPECT_EQ(box.titleLabelLeadingDistance(), 22);
    ASSERT_NE(box.titleLabel(), nullptr);
    const auto label = box.titleLabel()->attributedStringValue().attributesAt(0);
    ASSERT_TRUE(label.paragraphStyle);
    // Zero means no limit, so the label's line takes the natural height of its font.
    EXPECT_EQ(label.paragraphStyle->minimumLineHeight, 0);
    EXPECT_EQ(label.paragraphStyle->maximumLineHeight, 0);
    const auto button = box.attributedTitle().attributesAt(0);
    EXPECT_EQ(button.paragraphStyle->minimumLineHeight, 20);
    // The button's own title turns transparent, so it does not show beside the label's text.
    EXPECT_EQ(*button.foregroundColor, ui::Color::clear());

    ui::TextAttributes clear;
    clear.foregroundColor = ui::Color::clear();
    const ui::AttributedString already("x", clear);
    // Text that is already clear comes back equal, so running the conversion twice does no harm.
    EXPECT_EQ(ZTCheckBoxButtonVerticallyCentered::buttonText(already), already);
}

// One press starts a turn of the arrow, and until that turn ends further changes are ignored. The
// new state is in place before the action is sent, while the picture changes at the end.
TEST(DisclosureButtonTest, PressTurnsTheArrowAndSendsTheNewState)
{
    // With the clock stopped the turn cannot finish between the checks below.
    ManualClock clock;
    ZTDisclosureButton d;
    d.setImages(imageOfWidth(10), imageOfWidth(20));
    EXPECT_EQ(shownWidth(*d.arrow()), 10);
    int actions = 0;
    bool seen = false;
    d.setAction([&](QObject*) {
        ++actions;
        seen = d.isExpanded();
    });
    d.onBtnPressed();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(d.isUserActionPerforming());
    // The old picture turns until the animation ends.
    EXPECT_EQ(shownWidth(*d.arrow()), 10);
    // Both calls fall within the running turn: the second press sends no action, and the change
    // from code does not collapse the button.
    d.onBtnPressed();
    d.setExpanded(false, false);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(d.isExpanded());
    // Enough time for the turn to end, which swaps the picture and lets user actions in again.
    clock.advance(0.3);
    EXPECT_FALSE(d.isUserActionPerforming());
    EXPECT_EQ(shownWidth(*d.arrow()), 20);
    ASSERT_NE(d.arrow()->layer(), nullptr);
    // The expanded picture already shows the final direction, so the rotation has to go back to
    // zero with the swap.
    EXPECT_EQ(d.arrow()->layer()->transform().rotation, 0.0);
    EXPECT_EQ(d.accessibilityExpanded(), std::optional<bool>(true));
}

TEST(DisclosureButtonTest, StatesFromCodeAndActiveImages)
{
    struct Case {
        ui::ControlStateValue state;
        bool expanded;
    } cases[] = {
        {ui::ControlStateValue::On, true}, {ui::ControlStateValue::Off, false}, {ui::ControlStateValue::Mixed, false}};
    for (const Case& c : cases) {
        ZTDisclosureButton d;
        // Mixed counts as collapsed, but the getter still gives Mixed back and does not reduce it
        // to Off.
        d.setState(c.state);
        EXPECT_EQ(d.isExpanded(), c.expanded);
        EXPECT_EQ(d.state(), c.state);
    }
    ZTDisclosureButton d;
    d.setImages(imageOfWidth(10), imageOfWidth(20));
    d.setIsExpanded(true);
    EXPECT_EQ(shownWidth(*d.arrow()), 20);
    // Expanding from code changes the picture but not the control state, so the two must not be
    // taken for one value.
    EXPECT_EQ(d.state(), ui::ControlStateValue::Off);
    d.setIsExpanded(false);
    // An emphasized background asks for the active image. As none is set yet, the ordinary one of
    // width 10 stays until the next step supplies it.
    d.arrow()->cell()->setBackgroundStyle(ui::BackgroundStyle::Emphasized);
    EXPECT_EQ(shownWidth(*d.arrow()), 10);
    d.setCollapsedActiveImage(imageOfWidth(15));
    EXPECT_EQ(shownWidth(*d.arrow()), 15);

    // No images at all: presses still toggle and act.
    ZTDisclosureButton bare;
    int actions = 0;
    bare.setAction([&](QObject*) { ++actions; });
    // No clock is advanced here: without pictures the new state and the action come with the press
    // itself.
    bare.accessibilityPerformPress();
    EXPECT_TRUE(bare.isExpanded());
    EXPECT_EQ(actions, 1);
}

TEST(ButtonCellTest, RectanglesFollowPaddingsInsetsAndOffsets)
{
    ui::Button button(ui::Rect(0, 0, 120, 30));
    button.setTitle("Title");
    button.setImage(imageOfWidth(10));
    button.setImagePosition(ui::ImagePosition::ImageLeft);
    const ui::Rect bounds(0, 0, 120, 30);

    ZTLayoutButtonCell layout;
    // Gives the rectangles before any inset or offset, so the expected values do not depend on
    // font metrics.
    const NSUnsmoothableButtonCell plain;
    const ui::Rect baseTitle = plain.titleRectForBounds(bounds, button);
    const ui::Rect baseImage = plain.imageRectForBounds(bounds, button);
    // With 2, 10, 3 and 5, x moves by 10, y by 3, the width loses 10 + 5 and the height 2 + 3. The
    // image rectangle ignores these and follows its own offset.
    layout.setTitleInsets(ui::EdgeInsets(2, 10, 3, 5));
    layout.setImageOffset(ui::Point(0, -1));
    const ui::Rect t = layout.titleRectForBounds(bounds, button);
    EXPECT_EQ(t, ui::Rect(baseTitle.x() + 10, baseTitle.y() + 3, baseTitle.width() - 15, baseTitle.height() - 5));
    EXPECT_EQ(layout.imageRectForBounds(bounds, button), baseImage.offsetBy(0, -1));

    // Supplies the padding by overriding the getter, which shows that drawing reads it through the
    // virtual call and not from a stored field.
    struct Shifted : ZTButtonCellWithPaddingLocal {
        double textPaddingLeft() const override { return 6; }
    };
    QImage image(120, 30, QImage::Format_ARGB32);
    auto context = ui::GraphicsContext::forImage(image, false);
    {
        // Makes the context current for this block and restores the former one at its end.
        ui::GraphicsContext::ScopedCurrent current(context.get());
        ZTButtonCellWithPaddingLocal cell;
        cell.setTextPaddingLeft(6);
        cell.setTextPaddingTop(2);
        // Left 6 and top 2 shift the origin from (10, 5) to (16, 7). The size stays 80 × 20, as
        // the paddings move the title and do not shrink it.
        EXPECT_EQ(cell.drawTitle(*context, button.attributedTitle(), ui::Rect(10, 5, 80, 20), button),
            ui::Rect(16, 7, 80, 20));
        Shifted shifted;
        EXPECT_EQ(shifted.drawTitle(*context, button.attributedTitle(), ui::Rect(10, 5, 80, 20), button),
            ui::Rect(16, 5, 80, 20));
        EXPECT_EQ(shifted.textPaddingTop(), 0);
    }
    ZTUndimmedButtonCell undimmed;
    // This cell returns an empty rectangle, so callers cannot use the result to find the drawn
    // title.
    EXPECT_EQ(undimmed.drawTitle(*context, button.attributedTitle(), ui::Rect(10, 5, 80, 20), button), ui::Rect());
}

TEST(ButtonCellTest, UndimmedTitleDrawsAsWhenEnabled)
{
    ui::Button button(ui::Rect(0, 0, 120, 30));
    button.setBordered(false);
    ui::TextAttributes a;
    a.foregroundColor = ui::Color::red();
    a.font = ui::Font::systemFont(16);
    button.setAttributedTitle(ui::AttributedString("Wide title", a));
    // The button takes ownership of the cell, which serves both renderings below.
    button.setCell(std::make_unique<ZTUndimmedButtonCell>());
    const QImage enabled = button.renderToImage();
    button.setEnabled(false);
    const QImage disabled = button.renderToImage();
    // QImage compares pixel by pixel, so even slight dimming of the disabled title would fail.
    EXPECT_EQ(enabled, disabled);
}

TEST(HoverTest, HoverableRowFollowsEnterExitAndKeepsOneArea)
{
    HoverableTableRowView row(ui::Rect(0, 0, 100, 20));
    row.mouseEntered(ui::Event());
    EXPECT_TRUE(row.isHovered());
    row.mouseExited(ui::Event());
    EXPECT_FALSE(row.isHovered());
    // Set by hand, so the last check can show that updating the areas works out the hover state
    // afresh and does not keep it.
    row.setHovered(true);
    row.updateTrackingAreas();
    // The second call must replace the area from the first, otherwise they would pile up and
    // report a hover twice.
    row.updateTrackingAreas();
    EXPECT_EQ(row.trackingAreas().size(), 1u);
    EXPECT_EQ(row.hoverTrackingArea()->options(), 0x221u);
    // The pointer is nowhere near a view that is not even shown.
    EXPECT_FALSE(row.isHovered());
}

TEST(HoverTest, CellWithSwitchableTrackingArea)
{
    struct Cell : TableCellViewWithTrackingArea {
        using TableCellViewWithTrackingArea::TableCellViewWithTrackingArea;
        // Counts the calls of the hook, so the final zero shows that rebuilding the areas is not
        // reported as a hover change.
        void hoverStateDidChange(bool) override { ++changes; }
        int changes = 0;
    };
    Cell cell(ui::Rect(0, 0, 100, 20));
    // The area is there straight after construction. The assertion also guards the index on the
    // next line.
    ASSERT_EQ(cell.trackingAreas().size(), 1u);
    EXPECT_EQ(cell.trackingAreas()[0]->options(), 0x21u);
    cell.setTrackMouseMovedEvents(true);
    ASSERT_EQ(cell.trackingAreas().size(), 1u);
    // Differs from the earlier value by the bit 0x02 alone, and there is still one area: the old
    // one is replaced.
    EXPECT_EQ(cell.trackingAreas()[0]->options(), 0x23u);
    cell.setTrackingEnable(false);
    EXPECT_TRUE(cell.trackingAreas().empty());
    EXPECT_EQ(cell.changes, 0);
}

TEST(ShimmerTest, ColoursOfTheBand)
{
    struct Case {
        double grey;
        double factor;
        double band;
    } cases[] = {{0.8, 0.35, 0.28}, {0.0, 0.35, 0.0}, {0.8, 1.5, 0.8}, {0.8, -1, 0.0}};
    for (const Case& c : cases) {
        const ui::Color band = ColorDarkening::darkened(ui::Color::fromRGBA(c.grey, c.grey, c.grey, 0.5), c.factor);
        EXPECT_NEAR(band.redComponent(), c.band, 1e-9);
        EXPECT_NEAR(band.alphaComponent(), 0.5, 1e-9);
    }
}

TEST(ShimmerTest, SweepAtDrivenTimes)
{
    ManualClock clock;
    // No scale can be found, so the field falls back to 2.0. Set before the field is made, and
    // static, so it reaches every field.
    ZTShimmerTextField::setScreenScaleProviderForTesting([] { return std::nullopt; });
    ZTShimmerTextField field(ui::Rect(0, 0, 120, 22));
    field.setStringValue("Cleaning");
    field.setTextColor(ui::Color::fromRGBA(0.8, 0.8, 0.8));
    EXPECT_EQ(field.layerContentsScale(), 2.0);
    field.startShimmering();
    // A second start must not add a second gradient layer.
    field.startShimmering();
    ASSERT_NE(field.layer(), nullptr);
    EXPECT_EQ(field.layer()->sublayers().size(), 1u);
    auto gradient = field.shimmerLayer();
    ASSERT_TRUE(gradient);
    const auto colours = gradient->colors();
    ASSERT_EQ(colours.size(), 3);
    // The middle colour is the text colour darkened, 0.8 × 0.35 = 0.28, and the ends keep the text
    // colour so that the band blends in.
    EXPECT_NEAR(colours[1].redComponent(), 0.28, 0.01);
    EXPECT_NEAR(colours[0].redComponent(), 0.8, 0.01);
    ASSERT_TRUE(gradient->mask());
    EXPECT_EQ(gradient->mask()->contentsScale(), 2.0);

    // Reads the value as animated at this moment, not the one stored on the layer.
    auto locations = [&] { return gradient->presentationValue("locations").value<QList<double>>(); };
    auto near = [](const QList<double>& got, std::vector<double> want) {
        // Sizes are compared first, as the loop below indexes both lists.
        if (got.size() != int(want.size()))
            return false;
        for (int i = 0; i < got.size(); ++i)
            if (std::abs(got[i] - want[std::size_t(i)]) > 1e-3)
                return false;
        return true;
    };
    EXPECT_TRUE(near(locations(), {-1.0, -0.5, 0.0}));
    // The band moves by 1.0 in 0.65 s. A further 1.3 s brings it back to the same place, so that
    // time holds a whole number of passes.
    clock.advance(0.65);
    EXPECT_TRUE(near(locations(), {0.0, 0.5, 1.0})) << locations()[0];
    // It sweeps again and again.
    clock.advance(1.3);
    EXPECT_TRUE(near(locations(), {0.0, 0.5, 1.0})) << locations()[0];

    field.stopShimmering();
    EXPECT_FALSE(field.shimmerLayer());
    EXPECT_TRUE(field.layer()->sublayers().empty());
    // The provider is static, so an empty one is set to keep the test's version from reaching
    // later tests.
    ZTShimmerTextField::setScreenScaleProviderForTesting({});
}
