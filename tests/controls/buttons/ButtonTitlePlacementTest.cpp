/*
 * Renders buttons with a red title to images and finds where the title stands from the red pixels
 * alone. One table covers two button classes with and without an explicit alignment, and each
 * picture is also saved under the build folder for viewing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <memory>

#include "controls/buttons/CustomButton.h"
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"
#include "controls/buttons/HoverCustomButton.h"

namespace {

using DM = CustomButtonStyleDefaultModifier;

// Left and right ink columns of the red title in the picture; {-1, -1} when there is none.
std::pair<int, int> redInkColumns(const QImage& image)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // Red must clearly outweigh the other channels: (200, 60, 60) passes as 200 > 160,
            // (200, 90, 90) fails. Greys never pass, since their channels are equal.
            if (c.alpha() > 60 && c.red() > 2 * c.green() + 40 && c.red() > 2 * c.blue() + 40) {
                if (first < 0)
                    first = x;
                last = x;
                // One red pixel settles a column. Columns run from left to right, so the last
                // match is the rightmost.
                break;
            }
        }
    return {first, last};
}

QImage renderTitled(CustomButton& button, const QString& name)
{
    button.setBordered(false);
    button.apply(DM::textColor(ui::Color::fromRGBA(1, 0, 0)));
    button.setTitle(QStringLiteral("Free up"));
    const QImage image = button.renderToImage();
    // The macro must expand to a string literal, because it is joined with the next literal at
    // compile time.
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output");
    QDir().mkpath(dir);
    // The checks use the returned image, so they do not depend on the file.
    image.save(dir + "/" + name + ".png");
    return image;
}

} // namespace

// A button made in code with the default alignment centres its title as the system button
// does; an alignment set before loading is kept.
TEST(ButtonTitlePlacementTest, TitleInkSitsWhereTheAlignmentSays)
{
    enum class Kind { Custom, Hover };
    enum class Place { Centre, Left, Right };
    struct Case {
        const char* name;
        Kind kind;
        std::optional<ui::TextAlignment> alignment;
        Place expected;
    } cases[] = {
        {"custom-natural", Kind::Custom, std::nullopt, Place::Centre},
        {"hover-natural", Kind::Hover, std::nullopt, Place::Centre},
        {"custom-center", Kind::Custom, ui::TextAlignment::Center, Place::Centre},
        {"custom-left", Kind::Custom, ui::TextAlignment::Left, Place::Left},
        {"hover-right", Kind::Hover, ui::TextAlignment::Right, Place::Right},
    };
    // Compared directly with pixel columns below, so the checks count on one pixel per point.
    const double width = 240;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CustomButton> button;
        const ui::Rect frame(0, 0, width, 30);
        if (c.kind == Kind::Custom)
            button = std::make_unique<CustomButton>(frame);
        else
            button = std::make_unique<HoverCustomButton>(frame);
        // Without a value the button keeps the alignment its constructor gave it, which is what
        // the two natural cases check.
        if (c.alignment)
            button->setAlignment(*c.alignment);
        const QImage image = renderTitled(*button, QStringLiteral("button-title-") + c.name);
        const auto [left, right] = redInkColumns(image);
        // Without this, a missing title would give a middle of -1 and fail with a misleading
        // position.
        ASSERT_GE(left, 0) << "no title drawn";
        // Ink from column 98 to 142 gives 120, the centre. The tolerance of 3 leaves room for the
        // uneven side bearings of the letters.
        const double middle = (left + right) / 2.0;
        switch (c.expected) {
        case Place::Centre:
            EXPECT_NEAR(middle, width / 2, 3);
            break;
        case Place::Left:
            EXPECT_LT(left, 10);
            break;
        case Place::Right:
            EXPECT_GT(right, width - 10);
            break;
        }
    }
}
