/*
 * Checks that sizeToFit makes a label large enough for its glyphs by counting inked pixels. Each
 * case is drawn twice: freely on a large image for reference, and through a fitted label. The two
 * counts are compared, so the test needs no stored picture and does not depend on the exact font
 * installed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <memory>

#include "platform/ui/controls/TextField.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/AttributedString.h"

using namespace ui;

namespace {

// top and bottom are the first and last image rows with ink; both stay -1 when nothing was drawn.
struct Ink {
    int pixels = 0;
    int top = -1, bottom = -1;
};

Ink inkOf(const QImage& image)
{
    Ink ink;
    // Rows are scanned from the top, so the first hit fixes top and the last one leaves its row in
    // bottom. Pixels with an alpha of 40 or less are too faint to count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 40) {
                ++ink.pixels;
                if (ink.top < 0)
                    ink.top = y;
                ink.bottom = y;
            }
    return ink;
}

AttributedString styled(const QString& text, double fontSize, double lineHeight)
{
    TextAttributes a;
    a.font = Font::systemFont(fontSize);
    a.foregroundColor = Color::black();
    // Works on a copy, so the default style is left as it is.
    auto style = std::make_shared<ParagraphStyle>(*ParagraphStyle::defaultStyle());
    if (lineHeight > 0) {
        // Equal minimum and maximum pin the line to this height, even below what the font needs. A
        // lineHeight of 0 leaves the natural height.
        style->minimumLineHeight = lineHeight;
        style->maximumLineHeight = lineHeight;
    }
    a.paragraphStyle = style;
    return AttributedString(text, a);
}

QImage renderLabel(const AttributedString& text, const QString& name, int lines = 1)
{
    std::unique_ptr<TextField> label(TextField::labelWithAttributedString(text));
    label->setMaximumNumberOfLines(lines);
    // Comes after the line limit is set, so that the size is worked out for the right number of
    // lines.
    label->sizeToFit();
    const QImage image = label->renderToImage(1.0);
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output");
    QDir().mkpath(dir);
    image.save(dir + "/label-fit-" + name + ".png");
    return image;
}

// The glyphs drawn with room all round: the ink a label should keep.
Ink unclippedInk(const AttributedString& text)
{
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the context's life before the pixels are read.
        auto context = GraphicsContext::forImage(image, false);
        text.drawAtPoint(*context, Point(50, 50));
    }
    return inkOf(image);
}

} // namespace

// A label sized to fit holds all of its glyphs, also where the style's line is shorter than the
// font (accents above, descenders below).
TEST(LabelFit, FittedLabelKeepsTheGlyphsInside)
{
    struct Case {
        const char* name;
        const char* text;
        double fontSize, lineHeight;
    } cases[] = {
        {"accent-tight", "\xc3\x89t\xc3\xa9", 22, 20},
        {"descender-tight", "\xc3\x89gyp", 22, 20},
        {"very-tight", "\xc3\x85g", 22, 12},
        {"roomy", "\xc3\x89gyp", 13, 30},
        {"natural", "\xc3\x89gyp", 22, 0},
        {"two-lines-tight", "\xc3\x89t\xc3\xa9\ngyp", 22, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        const AttributedString string = styled(text, c.fontSize, c.lineHeight);
        const Ink reference = unclippedInk(string);
        const int lines = text.count(QLatin1Char('\n')) + 1;
        // Text with a line break passes 0 instead of 1, so that the single line limit does not cut
        // off its second line.
        const QImage image = renderLabel(string, QString::fromLatin1(c.name), lines == 1 ? 1 : 0);
        const Ink ink = inkOf(image);
        // Without ink in the reference the next check would hold for an empty label as well.
        ASSERT_GT(reference.pixels, 0);
        // Allows 2 percent of difference: for 1000 reference pixels the label must show at least
        // 980.
        EXPECT_GE(ink.pixels, reference.pixels * 98 / 100) << "glyphs clipped";
        EXPECT_GE(image.height(), int(std::max(c.lineHeight, 0.0))) << "the label keeps its line";
    }
}
