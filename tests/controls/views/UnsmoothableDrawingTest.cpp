/*
 * Checks that text can be drawn with font smoothing switched off for the length of one block, and
 * that the context's earlier state returns afterwards. Each test draws into an in-memory image, so
 * the result can be read back from the context's settings or from the pixels. The button cell goes
 * through the same kind of drawing but also needs a current graphics context.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/views/NSUnsmoothableButtonCell.h"
#include "controls/views/UnsmoothableDrawing.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/drawing/GraphicsContext.h"

TEST(UnsmoothableDrawingTest, SmoothingIsOffInsideAndRestoredAfter)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    auto context = ui::GraphicsContext::forImage(image, false);
    context->setShouldSmoothFonts(true);
    bool inside = true;
    int runs = 0;
    drawWithDisabledFontSmoothing(*context, [&] {
        ++runs;
        inside = context->shouldSmoothFonts();
        context->setShouldSmoothFonts(true); // the block turning it back on changes nothing after
        context->setLineWidth(7);
    });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(inside);
    EXPECT_TRUE(context->shouldSmoothFonts());
    // The block set the width to 7. Getting 1 back shows that the whole graphics state is
    // restored, not just the smoothing flag.
    EXPECT_EQ(context->lineWidth(), 1.0);
}

TEST(UnsmoothableDrawingTest, TextStaysGreyScaleAntiAliasedNotAliased)
{
    QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
    // On a transparent ground the alpha of a pixel is exactly the text's coverage there.
    image.fill(Qt::transparent);
    auto context = ui::GraphicsContext::forImage(image, false);
    ui::TextAttributes a;
    a.font = ui::Font::systemFont(20);
    a.foregroundColor = ui::Color::black();
    const ui::AttributedString text(QStringLiteral("Memory"), a);
    drawWithDisabledFontSmoothing(*context, [&] { text.draw(*context, ui::Rect(0, 0, 120, 40)); });
    int partial = 0, solid = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = image.pixelColor(x, y).alpha();
            // Each comparison adds 0 or 1. Alpha 11 to 244 counts as a blended edge and 245
            // upwards as solid; aliased text would give no blended pixels.
            partial += alpha > 10 && alpha < 245;
            solid += alpha >= 245;
        }
    EXPECT_GT(solid, 0);
    EXPECT_GT(partial, 0); // edges blend: anti-aliased
}

TEST(UnsmoothableDrawingTest, ButtonCellDrawsNoTitleWithoutADrawingUnderWay)
{
    NSUnsmoothableButtonCell cell;
    ui::Button button;
    QImage image(80, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    auto context = ui::GraphicsContext::forImage(image, false);
    const ui::AttributedString title(QStringLiteral("Go"));
    ASSERT_EQ(ui::GraphicsContext::current(), nullptr);
    // Passing a context is not enough: with no current one the cell draws nothing and returns an
    // empty rectangle.
    EXPECT_EQ(cell.drawTitle(*context, title, ui::Rect(0, 0, 80, 24), button), ui::Rect());

    // Stays current until the end of the test, so the same call now draws.
    ui::GraphicsContext::ScopedCurrent current(context.get());
    context->setShouldSmoothFonts(true);
    const ui::Rect drawn = cell.drawTitle(*context, title, ui::Rect(0, 0, 80, 24), button);
    EXPECT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(context->shouldSmoothFonts());
}
