/*
 * Builds one line of sample text for each style of the app set and the shared set, measures them,
 * draws them all into one image and saves it as a PNG. Measuring and drawing are separate passes
 * that must advance by the same step, or lines would run off the image. The automatic checks cover
 * non-empty sizes, some dark pixels and a successful save.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/FigmaColor.h"
#include "styles/TextStyleApplierGenerator.h"
#include "styles/commoncontrols/CommonFigmaColor.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaTextStyle.h"
#include "styles/sharedstyles/TextStyleApplierGenerator.h"

using namespace styles;

// Every text style drawn once, for a person to look at: <build>/styles-samples/text-styles.png.
TEST(RenderedSample, EveryTextStyle)
{
    std::vector<ui::AttributedString> lines;
    const QString sample = QStringLiteral(" \u2014 Free up memory: 1.25 GB of 16 GB used <b>bold</b> &amp; more");
    for (FigmaTextStyle style : FigmaTextStyle::allCases()) {
        auto applier = TextStyleApplierGenerator::applier(style, FigmaColor::text_1);
        // Gives the b tag the same style in another colour, so the bold word stands out by colour.
        // The shared styles below register no tag.
        applier->apply(QStringLiteral("b"), style, FigmaColor::button_main_state);
        lines.push_back(applier->convertString(style.name() + sample));
    }
    const CommonFigmaColor body(ZTCommonCocoaControls_FigmaColor::var_popups_privacy_policy_bg);
    for (const auto& style : ZTCommonCocoaControlsFigmaTextStyle::allCases()) {
        auto applier = ZTFigmaStyles::TextStyleApplierGenerator::applier(style, body);
        lines.push_back(applier->convertString(style.name() + sample));
    }

    double height = 16, width = 0;
    for (const auto& line : lines) {
        const ui::Size size = line.size();
        EXPECT_GT(size.width, 0);
        EXPECT_GT(size.height, 0);
        height += size.height + 8;
        width = std::max(width, size.width);
    }
    QImage image(int(width) + 32, int(height) + 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The block releases the context before the pixels are read back.
        auto context = ui::GraphicsContext::forImage(image, true);
        double y = 16;
        for (const auto& line : lines) {
            line.drawAtPoint(*context, ui::Point(16, y));
            y += line.size().height + 8;
        }
    }
    // Something was drawn in the text colour's darkness.
    bool dark = false;
    // Samples every second pixel in both directions and stops at the first dark one. The white
    // background has a grey value of 255, far above the limit of 64.
    for (int y = 0; y < image.height() && !dark; y += 2)
        for (int x = 0; x < image.width() && !dark; x += 2)
            dark = qGray(image.pixel(x, y)) < 64;
    EXPECT_TRUE(dark);

    const QString folder = QStringLiteral(VIRELLE_BUILD_DIR "/styles-samples");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + QStringLiteral("/text-styles.png")));
}
