/*
 * Checks the static helpers of DrawingExtensions on fixed inputs, from gradient angles and click
 * counts to insets and tinted images. The first two tests walk through case tables, and a failure
 * prints the case it belongs to. The others compare single results directly.
 */
#include <gtest/gtest.h>

#include "controls/buttons/DrawingExtensions.h"
#include "platform/ui/views/Event.h"

TEST(DrawingExtensionsTest, GradientAngleFollowsTheRectangleShape)
{
    // The expected angles follow atan2(h · sin a, w · cos a): 200 × 100 at 45 gives atan(0.5) =
    // 26.565, and 135 gives 180 - 26.565 = 153.435. Squares and multiples of 90 keep their angle.
    struct Case {
        double w, h, angle, expected;
    } cases[] = {
        {200, 100, 90, 90},
        {50, 300, 90, 90},
        {200, 100, 45, 26.565},
        {100, 100, 225, 225},
        {100, 100, 45, 45},
        {100, 100, 0, 0},
        {200, 100, 135, 153.435},
    };
    // The tolerance covers the table's rounding to three decimals.
    for (const Case& c : cases)
        EXPECT_NEAR(DrawingExtensions::correctedGradientAngle(ui::Size(c.w, c.h), c.angle), c.expected, 1e-3)
            << c.w << "x" << c.h << " at " << c.angle;
}

TEST(DrawingExtensionsTest, SingleClicks)
{
    // The click count matters only for mouse button events: a scroll event with count 5 is still
    // single, a drag with count 3 is not.
    struct Case {
        ui::EventType type;
        int clicks;
        bool single;
    } cases[] = {
        {ui::EventType::KeyDown, 0, true},
        {ui::EventType::LeftMouseDown, 2, false},
        {ui::EventType::LeftMouseUp, 1, true},
        {ui::EventType::OtherMouseDragged, 3, false},
        {ui::EventType::ScrollWheel, 5, true},
    };
    for (const Case& c : cases) {
        ui::Event e = ui::Event::mouse(c.type, ui::Point(), 0, c.clicks);
        // Sets the type once more, so that the key and scroll rows are sure to carry theirs after
        // the mouse factory.
        e.setType(c.type);
        EXPECT_EQ(DrawingExtensions::isSingleClick(e), c.single) << int(c.type);
    }
}

TEST(DrawingExtensionsTest, InsetsAndImages)
{
    // The origin moves by 10 in x and by the third inset, 3, in y; the size shrinks to 100 - 10 -
    // 5 = 85 and 50 - 2 - 3 = 45.
    EXPECT_EQ(DrawingExtensions::inset(ui::Rect(0, 0, 100, 50), ui::EdgeInsets(2, 10, 3, 5)), ui::Rect(10, 3, 85, 45));
    const ui::Image plain = ui::Image::fromQImage(QImage(8, 6, QImage::Format_ARGB32));
    EXPECT_FALSE(DrawingExtensions::imageWithTintColor(plain, ui::Color::red()).isTemplate());
    EXPECT_EQ(DrawingExtensions::imageWithTintColor(plain, ui::Color::red()).size(), plain.size());
    ui::Image mask = plain;
    mask.setTemplate(true);
    const ui::Image tinted = DrawingExtensions::imageWithTintColor(mask, ui::Color::red());
    // The result is an ordinary image of the same size, no longer marked as a template.
    EXPECT_FALSE(tinted.isTemplate());
    EXPECT_EQ(tinted.size(), mask.size());
    EXPECT_EQ(DrawingExtensions::clearShadow().color, ui::Color::clear());
#if defined(__x86_64__)
    EXPECT_EQ(DrawingExtensions::executableArchitectureDescription(), "x86_64");
#endif
}
