/*
 * Checks the small controls of a section: the disclosure button, the clickable title, the bordered
 * box and the line with a caption and a value. Animations are followed by stepping a clock by
 * hand, so a test can look at a button in the middle of its turn. Mouse input is given by calling
 * the handlers directly, and the box is judged by pixels of its rendered image.
 */
#include <QImage>

#include <cmath>

#include "tests/diskusage/SectionFixture.h"
#include "diskusage/controls/ClickableHoverableTextfield.h"
#include "diskusage/controls/ZTCustomDisclosureButton.h"
#include "diskusage/rows/DiskUsageCategoryDetailedContainer.h"
#include "diskusage/section/CustomSectionView.h"
#include "platform/ui/layers/Layer.h"

using namespace sectiontest;

namespace {

// Reads the presentation value, which is the angle at this moment of the animation and not the one
// it is heading for.
double turn(const ZTCustomDisclosureButton& b)
{
    return b.btn()->layer()->presentationProperties().transform.rotation;
}

class DisclosureButtonTest : public ::testing::Test {
protected:
    // Declared before button, so it is in place when the button is built and outlives it.
    DrivenClock clock;
    ZTCustomDisclosureButton button;
    int actions = 0;
    void SetUp() override
    {
        button.setImages(ui::Image::withDrawingHandler(
                             ui::Size(8, 8), false, [](ui::GraphicsContext&, const ui::Rect&) { return true; }),
            std::nullopt, std::nullopt, std::nullopt);
        button.setAction([this](QObject*) { ++actions; });
    }
};

TEST_F(DisclosureButtonTest, PressTurnsAQuarterAndIgnoresPressesUntilTheTurnEnds)
{
    button.onBtnPressed();
    EXPECT_TRUE(button.isExpanded());
    EXPECT_EQ(actions, 1);
    // The state flips at the press, but the picture lags behind. Expanded means angle 0, so
    // halfway through a quarter turn from -90 degrees the angle is near -45. The wide tolerance
    // leaves room for easing.
    clock.advance(0.1);
    EXPECT_NEAR(turn(button), -M_PI / 4, 0.2);
    button.onBtnPressed();
    EXPECT_EQ(actions, 1);
    clock.advance(0.2);
    EXPECT_FALSE(button.isUserActionPerforming());
    EXPECT_NEAR(turn(button), 0, 1e-9);
    EXPECT_TRUE(button.isExpanded());
}

TEST_F(DisclosureButtonTest, OwnerRequestsDuringATurnWinAtItsEnd)
{
    // The owner answers the press by asking for the state it had.
    button.setAction([this](QObject*) { button.setIsExpandedAnimate(false); });
    // The action runs inside the press and asks for collapsed while the turn has just begun. The
    // button still reports expanded until the turn is over, and only then takes the owner's value.
    button.onBtnPressed();
    EXPECT_TRUE(button.isExpanded());
    clock.advance(0.3);
    EXPECT_FALSE(button.isExpanded());
    EXPECT_FALSE(button.isUserActionPerforming());

    // The value already shown is only recorded: no turn.
    button.setIsExpandedAnimate(false);
    EXPECT_FALSE(button.isUserActionPerforming());
    // A change made by the owner also turns the button and sets the same busy flag as a press.
    button.setIsExpandedAnimate(true);
    EXPECT_TRUE(button.isUserActionPerforming());
    clock.advance(0.3);
    EXPECT_TRUE(button.isExpanded());
}

TEST_F(DisclosureButtonTest, MixedStateShowsCollapsed)
{
    button.setState(ui::ControlStateValue::On);
    EXPECT_TRUE(button.isExpanded());
    button.setState(ui::ControlStateValue::Mixed);
    EXPECT_FALSE(button.isExpanded());
}

TEST(ClickableTitleTest, PressHoverAndHide)
{
    ClickableHoverableTextfield field;
    field.setStringValue(QStringLiteral("Disk Usage"));
    int clicks = 0;
    field.setClickAction([&](QObject*) { ++clicks; });
    field.setOriginYNumber(10);
    // Hovering moves the title one point from the origin set above, 10 to 11, and leaving puts it
    // back.
    field.mouseEntered(ui::Event());
    EXPECT_TRUE(field.hovered());
    EXPECT_DOUBLE_EQ(field.frame().origin.y, 11);
    field.mouseExited(ui::Event());
    EXPECT_DOUBLE_EQ(field.frame().origin.y, 10);

    // Switching tracking off stops the hover effect but not clicks, which only setDisabled()
    // blocks.
    field.setTrackingEnabled(false);
    field.mouseEntered(ui::Event());
    EXPECT_FALSE(field.hovered());
    field.mouseDown(ui::Event());
    EXPECT_EQ(clicks, 1);
    field.setDisabled(true);
    field.mouseDown(ui::Event());
    EXPECT_EQ(clicks, 1);

    field.setTrackingEnabled(true);
    field.mouseEntered(ui::Event());
    // No mouseExited() arrives for a title that vanishes under the pointer, so hiding has to end
    // the hover itself.
    field.setHidden(true);
    EXPECT_FALSE(field.hovered());
}

TEST(SectionBoxTest, FillInsideTheBorderAndRoundedCorners)
{
    CustomSectionView box(ui::Rect(0, 0, 60, 40));
    box.awakeFromNib();
    box.setBackgroundColor(ui::Color::red());
    box.setBorderColor(ui::Color::blue());
    box.setBorderWidth(2);
    box.setCornerRadius(10);
    EXPECT_DOUBLE_EQ(box.layer()->cornerRadius(), 10);
    // At scale 1 a pixel is a point, so (30, 20) is the middle of the box and (30, 0) lies within
    // the 2-point border.
    const QImage picture = box.renderToImage(1.0);
    EXPECT_EQ(picture.pixelColor(30, 20), QColor(Qt::red));
    EXPECT_LT(picture.pixelColor(0, 0).alpha(), 16); // outside the rounded corner
    const QColor edge = picture.pixelColor(30, 0);
    // Limits instead of an exact blue allow for blending at the edge.
    EXPECT_GT(edge.blue(), 200);
    EXPECT_LT(edge.red(), 60);

    // Without a border the fill reaches the edge.
    box.setBorderWidth(0);
    EXPECT_EQ(box.renderToImage(1.0).pixelColor(30, 0), QColor(Qt::red));
}

TEST(DetailLineTest, ALongValueSqueezesTheCaptionAndKeepsTenPoints)
{
    DiskUsageCategoryDetailedContainer line(ui::Rect(0, 0, 120, 26));
    auto* caption = ui::TextField::labelWithString(QStringLiteral("Potential duplicates of many kinds"));
    auto* value = ui::TextField::labelWithString(QStringLiteral("1,234,567 files"));
    line.setup(caption, value, -1, 16, 0, 26);
    // Frames hold their final values only after this pass. The value keeps the right edge at 120,
    // and the caption gets what is left between 16 and 10 points before the value.
    line.layout();
    EXPECT_DOUBLE_EQ(value->frame().maxX(), 120);
    EXPECT_GE(value->frame().minX() - caption->frame().maxX(), 10 - 1e-9);
    EXPECT_DOUBLE_EQ(caption->frame().minX(), 16);
    EXPECT_DOUBLE_EQ(line.intrinsicContentSize().height, 26);
}

} // namespace
