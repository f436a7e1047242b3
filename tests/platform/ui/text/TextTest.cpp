/*
 * Measures, lays out, edits and draws attributed strings, then checks sizes, line fragments,
 * character positions and pixels. Attributes go into a string, a TextLayout breaks it into lines
 * for a given width, and draw() puts it on an image whose alpha values are examined. Many
 * expectations are set against a size measured in the same test, so they follow whatever face the
 * system font resolves to.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <limits>

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/TextLayout.h"

using namespace ui;

namespace {

TextAttributes withFont(double size)
{
    TextAttributes a;
    a.font = Font::systemFont(size);
    return a;
}

std::shared_ptr<ParagraphStyle> styleWith(LineBreakMode mode)
{
    auto s = std::make_shared<ParagraphStyle>();
    s->lineBreakMode = mode;
    return s;
}

TEST(Text, KernWidensTheString)
{
    TextAttributes plain = withFont(13);
    TextAttributes kerned = plain;
    kerned.kern = 2.0;
    const QString text = QStringLiteral("Memory");
    const double w0 = AttributedString(text, plain).size().width;
    const double w1 = AttributedString(text, kerned).size().width;
    // Makes sure the text was really measured before the difference between the two widths is
    // trusted.
    EXPECT_GT(w0, 10);
    // Two points after each of the six characters.
    EXPECT_NEAR(w1 - w0, 12, 1.5);
}

TEST(Text, LineHeightLimitsAreHonoured)
{
    TextAttributes a = withFont(13);
    const double natural = AttributedString("Ag", a).size().height;
    auto style = std::make_shared<ParagraphStyle>();
    // Equal minimum and maximum pin the line height at 30 whatever the font needs, so two lines
    // come to 60.
    style->minimumLineHeight = 30;
    style->maximumLineHeight = 30;
    // The attributes share this style object by pointer. The changes to style further down
    // therefore reach a without assigning it again, and each measurement builds a new string from
    // it.
    a.paragraphStyle = style;
    EXPECT_NEAR(AttributedString("Ag", a).size().height, 30, 0.01);
    EXPECT_NEAR(AttributedString("Ag\nAg", a).size().height, 60, 0.01) << "each line";
    style->maximumLineHeight = 10;
    // The minimum has to go back to 0, or the earlier 30 would contradict the maximum of 10.
    style->minimumLineHeight = 0;
    EXPECT_NEAR(AttributedString("Ag", a).size().height, 10, 0.01);
    // Zero means no limit here; otherwise the doubled height expected below could not come out.
    style->maximumLineHeight = 0;
    style->lineHeightMultiple = 2;
    EXPECT_NEAR(AttributedString("Ag", a).size().height, 2 * natural, 0.5);
    style->lineHeightMultiple = 0;
    style->lineSpacing = 5;
    style->paragraphSpacing = 7;
    // The newline starts a new paragraph, so the 7 between paragraphs is added and the line
    // spacing of 5 does not show up in the total.
    EXPECT_NEAR(AttributedString("Ag\nAg", a).size().height, 2 * natural + 7, 0.5)
        << "paragraph spacing between paragraphs";
}

TEST(Text, ExtraLineHeightGoesAboveTheGlyphs)
{
    TextAttributes a = withFont(13);
    auto style = std::make_shared<ParagraphStyle>();
    style->minimumLineHeight = 40;
    a.paragraphStyle = style;
    TextLayout layout(AttributedString("Ag", a), 200);
    ASSERT_EQ(layout.lineFragments().size(), 1u);
    const auto& line = layout.lineFragments()[0];
    EXPECT_NEAR(line.rect.height(), 40, 0.01);
    // The descender is negative, so with a value of -3 the baseline would sit at 37 in the line of
    // 40. The glyphs stay at the bottom and the spare height is all above them.
    EXPECT_NEAR(line.baseline, 40 + Font::systemFont(13).descender(), 0.6);
}

TEST(Text, WrapsWordsWithinTheWidth)
{
    const AttributedString s(QStringLiteral("one two three four five six seven"), withFont(13));
    const Size single = s.size();
    // Half of the one-line width forces at least one break, while a height of 1000 leaves ample
    // room for the wrapped lines.
    const Rect wrapped = s.boundingRect(Size(single.width / 2, 1000));
    EXPECT_LE(wrapped.width(), single.width / 2 + 0.01);
    EXPECT_GT(wrapped.height(), single.height * 1.5);
    TextLayout layout(s, single.width / 2);
    EXPECT_GE(layout.lineFragments().size(), 2u);
}

TEST(Text, TruncatesTailHeadAndMiddleToFit)
{
    TextAttributes a = withFont(13);
    const QString text = QStringLiteral("A rather long process name that will not fit");
    const double full = AttributedString(text, a).size().width;
    for (LineBreakMode mode :
        {LineBreakMode::ByTruncatingTail, LineBreakMode::ByTruncatingHead, LineBreakMode::ByTruncatingMiddle}) {
        a.paragraphStyle = styleWith(mode);
        // Half the full width guarantees that the text cannot fit, so each mode has to cut
        // something.
        TextLayout layout(AttributedString(text, a), full / 2);
        const QString shown = layout.displayedString().string();
        EXPECT_TRUE(layout.isTruncated());
        EXPECT_EQ(layout.lineFragments().size(), 1u);
        EXPECT_LE(layout.usedSize().width, full / 2 + 0.01);
        // U+2026 is the single ellipsis character. Its place tells the modes apart: at the end for
        // tail, at the start for head, and between kept text from both ends for middle.
        EXPECT_TRUE(shown.contains(QChar(0x2026)));
        if (mode == LineBreakMode::ByTruncatingTail) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
            EXPECT_TRUE(shown.startsWith(QStringLiteral("A rather")));
        } else if (mode == LineBreakMode::ByTruncatingHead) {
            EXPECT_TRUE(shown.startsWith(QChar(0x2026)));
            EXPECT_TRUE(shown.endsWith(QStringLiteral("not fit")));
        } else {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("A ")));
            EXPECT_TRUE(shown.endsWith(QStringLiteral("fit")));
        }
    }
    // Text that fits is left alone; a width smaller than the ellipsis still gives one line.
    a.paragraphStyle = styleWith(LineBreakMode::ByTruncatingTail);
    TextLayout fits(AttributedString("short", a), 500);
    EXPECT_FALSE(fits.isTruncated());
    TextLayout tiny(AttributedString(text, a), 1);
    // At a width of 1 no character of the original text is kept, and the ellipsis is shown even
    // though it is wider than the limit.
    EXPECT_EQ(tiny.displayedString().string(), QString(QChar(0x2026)));
}

TEST(Text, EmptyAndBadInputMeasureSafely)
{
    EXPECT_EQ(AttributedString().size(), Size());
    EXPECT_TRUE(AttributedString().boundingRect(Size(100, 100)).isEmpty());
    const AttributedString s("text", withFont(13));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(s.boundingRect(Size(nan, nan)).size, s.size()) << "NaN width = unlimited";
    // A negative width is treated like NaN, as no limit, so the result equals the natural size and
    // the height of 10 does not cut it.
    EXPECT_EQ(s.boundingRect(Size(-50, 10)).size, s.size());
    TextAttributes bad;
    bad.font = Font::systemFont(nan);
    EXPECT_GT(AttributedString("x", bad).size().height, 0) << "a bad size falls back to the system size";
    // An empty paragraph between two keeps its line.
    const double one = AttributedString("A", withFont(13)).size().height;
    EXPECT_NEAR(AttributedString("A\n\nA", withFont(13)).size().height, 3 * one, 0.5);
}

TEST(Text, RunsAreEditedAndEnumerated)
{
    MutableAttributedString s(QStringLiteral("Free up memory"), withFont(13));
    TextAttributes red;
    red.foregroundColor = Color::red();
    s.addAttributes(red, {5, 2});
    std::vector<TextRange> ranges;
    s.enumerateAttributes({0, s.length()}, [&](const TextAttributes&, TextRange r, bool&) { ranges.push_back(r); });
    // Colouring the two characters of "up" splits the single run of 14 in three: 0 to 5, 5 to 7
    // and 7 to 14, with the ends exclusive.
    const std::vector<TextRange> expected{{0, 5}, {5, 2}, {7, 7}};
    EXPECT_EQ(ranges, expected);
    TextRange effective;
    // Besides the attributes, the call reports the whole run around the index, so asking at 6
    // gives the range that starts at 5.
    EXPECT_EQ(s.attributesAt(6, &effective).foregroundColor, Color::red());
    EXPECT_EQ(effective, (TextRange{5, 2}));
    EXPECT_TRUE(s.attributesAt(6).font.has_value()) << "added attributes merge";

    // The new text is as long as the old one, so the positions used below stay valid.
    s.replaceCharacters({5, 2}, QStringLiteral("UP"));
    EXPECT_EQ(s.string(), QStringLiteral("Free UP memory"));
    EXPECT_EQ(s.attributesAt(5).foregroundColor, Color::red()) << "the replacement takes the replaced attributes";
    s.removeAttributes(TextAttributes::ForegroundColorKey, {0, s.length()});
    ranges.clear();
    s.enumerateAttributes({0, s.length()}, [&](const TextAttributes&, TextRange r, bool&) { ranges.push_back(r); });
    EXPECT_EQ(ranges.size(), 1u) << "equal runs merge again";

    s.deleteCharacters({0, 5});
    EXPECT_EQ(s.string(), QStringLiteral("UP memory"));
    s.deleteCharacters({100, 5}); // out of range: clipped, nothing happens
    // The range is clipped to the whole text, and setting an empty set replaces what was there
    // instead of merging with it. That is why the font is gone afterwards.
    s.setAttributes({}, {-10, 1000});
    EXPECT_FALSE(s.attributesAt(0).font.has_value());
    EXPECT_TRUE(s.attributesAt(999).isEmpty());
    s.append(QStringLiteral("!"), red);
    // Asks for five characters from the last position, where one is left. Positions in the
    // substring count from 0 again, so the red "!" is found there.
    EXPECT_EQ(s.substring({s.length() - 1, 5}).attributesAt(0).foregroundColor, Color::red());
}

TEST(Text, LayoutQueriesFindCharactersAndLinks)
{
    MutableAttributedString s(QStringLiteral("see the docs"), withFont(13));
    TextAttributes link;
    link.link = QUrl(QStringLiteral("https://example.org/docs"));
    s.addAttributes(link, {8, 4});
    // A width of 0 means no wrapping, which is why one line is expected.
    TextLayout layout(s, 0);
    ASSERT_EQ(layout.lineFragments().size(), 1u);
    // Index 9 is the "o" of "docs", the second character of the linked range that starts at 8.
    const Rect d = layout.boundingRectForCharacter(9);
    EXPECT_GT(d.width(), 0);
    const Point inside(d.midX(), d.midY());
    EXPECT_EQ(layout.characterIndexAt(Point(d.minX() + 0.1, d.midY())), 9);
    ASSERT_TRUE(layout.linkAt(inside).has_value());
    EXPECT_EQ(layout.linkAt(inside)->toString(), QStringLiteral("https://example.org/docs"));
    const Rect s0 = layout.boundingRectForCharacter(0);
    EXPECT_FALSE(layout.linkAt(Point(s0.midX(), s0.midY())).has_value());
    EXPECT_FALSE(layout.linkAt(Point(1000, d.midY())).has_value()) << "beyond the line's text";
    // A point outside the text still gives an index, here the first character, whereas linkAt
    // returns nothing when no linked text lies under the point.
    EXPECT_EQ(layout.characterIndexAt(Point(-50, -50)), 0);
}

TEST(Text, FontSmoothingOffStillAntialiases)
{
    QImage img(80, 30, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The context lives in its own block so that it is destroyed, and painting on the image
        // has ended, before the pixels are read.
        auto c = GraphicsContext::forImage(img, true);
        c->setShouldSmoothFonts(false);
        AttributedString("Wave", withFont(20)).draw(*c, Rect(0, 0, 80, 30));
    }
    int partial = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Hard-edged opaque glyphs would give alpha 0 or 255. Values strictly between 20 and
            // 235 come from partly covered pixels, so enough of them prove that edges are
            // smoothed.
            const int a = qAlpha(img.pixel(x, y));
            partial += a > 20 && a < 235;
        }
    EXPECT_GT(partial, 10) << "grey-scale edges, not aliased text";
}

TEST(Text, BaselineOffsetRaisesARun)
{
    // Returns the first row from the top that has ink in columns x0 up to but not including x1, or
    // -1 if there is none. The threshold of 128 skips faint edge pixels, which could otherwise
    // shift the result by a row.
    auto inkTop = [](const QImage& img, int x0, int x1) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (qAlpha(img.pixel(x, y)) > 128)
                    return y;
        return -1;
    };
    auto render = [](double offset) {
        MutableAttributedString s(QStringLiteral("xx"), withFont(20));
        TextAttributes up;
        up.baselineOffset = offset;
        // Only the second "x" gets the offset. The flat picture goes through the same step with 0,
        // so the two images differ in nothing but the offset.
        s.addAttributes(up, {1, 1});
        QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        auto c = GraphicsContext::forImage(img, true);
        // Starting at row 10 leaves space in the image for a glyph that moves up by 5.
        s.draw(*c, Rect(0, 10, 60, 50));
        // Releases the context before the image is returned, so that painting on it has finished.
        c.reset();
        return img;
    };
    const QImage flat = render(0), raised = render(5);
    // The width of one "x" is the column where the second glyph begins. Searches for the second
    // one start a column later, to keep the edge of the first out of them.
    const double split = AttributedString("x", withFont(20)).size().width;
    EXPECT_EQ(inkTop(flat, 0, int(split)), inkTop(raised, 0, int(split))) << "the first x stays";
    // Rows count downwards, so a raised glyph has the smaller row number and the difference is
    // positive. The tolerance of 1 allows for rounding to whole pixels.
    EXPECT_NEAR(inkTop(flat, int(split) + 1, 60) - inkTop(raised, int(split) + 1, 60), 5, 1) << "the second x is 5 up";
}

} // namespace

namespace {

struct IndentCase {
    double firstLine, head, tail;
    ui::TextAlignment alignment;
};

TEST(Text, IndentsAndAlignmentPlaceTheLines)
{
    using namespace ui;
    const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa");
    const double width = 200;
    const IndentCase cases[] = {
        {20, 0, 0, TextAlignment::Left},
        {0, 15, 0, TextAlignment::Left},
        {0, 0, -50, TextAlignment::Left}, // measured from the trailing edge
        {0, 0, 120, TextAlignment::Left}, // measured from the leading edge
        {0, 0, 0, TextAlignment::Right},
        {0, 0, 0, TextAlignment::Center},
    };
    for (const auto& c : cases) {
        TextAttributes a;
        a.font = Font::systemFont(13);
        auto style = std::make_shared<ParagraphStyle>();
        style->firstLineHeadIndent = c.firstLine;
        style->headIndent = c.head;
        style->tailIndent = c.tail;
        style->alignment = c.alignment;
        a.paragraphStyle = style;
        TextLayout layout(AttributedString(text, a), width);
        const auto& lines = layout.lineFragments();
        // A second line is needed, or the head indent would never be looked at.
        ASSERT_GE(lines.size(), 2u);
        // A positive tail is itself the right limit; zero or a negative one is added to the width.
        // With a width of 200, a tail of -50 gives 150, 120 gives 120 and 0 gives 200.
        const double right = c.tail > 0 ? c.tail : width + c.tail;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Rect used = lines[i].usedRect;
            const double indent = i == 0 ? c.firstLine : c.head;
            EXPECT_LE(used.maxX(), right + 0.5) << "line " << i;
            if (c.alignment == TextAlignment::Left) {
                EXPECT_NEAR(used.minX(), indent, 0.5) << "line " << i;
            } else if (c.alignment == TextAlignment::Right && i + 1 < lines.size()) {
                EXPECT_NEAR(used.maxX(), right, 1.0) << "line " << i;
            } else if (c.alignment == TextAlignment::Center && i + 1 < lines.size()) {
                // Half of the right limit is the centre because the centred case has no indents:
                // 200 / 2 = 100.
                EXPECT_NEAR(used.midX(), right / 2, 1.0) << "line " << i;
            }
        }
    }
}

} // namespace

namespace {

TEST(Text, MonospacedDigitFiguresKeepTheirWidth)
{
    using namespace ui;
    TextAttributes a;
    a.font = Font::monospacedDigitSystemFont(13);
    // The two strings differ only in their digits, so any difference in width must come from the
    // figures.
    const double ones = AttributedString(QStringLiteral("1.1 GB"), a).size().width;
    const double eights = AttributedString(QStringLiteral("8.8 GB"), a).size().width;
    EXPECT_NEAR(ones, eights, 0.01);
    TextAttributes proportional;
    proportional.font = Font::systemFont(13);
    EXPECT_GT(AttributedString(QStringLiteral("8.8"), proportional).size().width,
        AttributedString(QStringLiteral("1.1"), proportional).size().width)
        << "the plain face is proportional, so the test means something";
}

} // namespace

namespace {

TEST(Text, DrawingLeavesOutLinesThatDoNotFitButKeepsRaisedGlyphs)
{
    using namespace ui;
    TextAttributes a;
    a.font = Font::systemFont(14);
    const AttributedString two(QStringLiteral("first\nsecond"), a);
    const double lineHeight = AttributedString("first", a).size().height;
    QImage img(100, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        auto c = GraphicsContext::forImage(img, true);
        // One and a half lines of height hold the first line, while the second would need two.
        two.draw(*c, Rect(0, 0, 100, lineHeight * 1.5));
    }
    // Any alpha above 0 counts as ink, so even a faint edge of the second line would be found.
    auto inkBelow = [&](int fromRow) {
        for (int y = fromRow; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0)
                    return true;
        return false;
    };
    // Starts at the first whole row below line one: a line height of 17.6 gives row 18, so the row
    // that the first line may partly cover is not counted.
    EXPECT_FALSE(inkBelow(int(lineHeight) + 1)) << "the second line does not fit and is left out";

    // A run raised above a tight rect still shows its top.
    MutableAttributedString raised(QStringLiteral("H"), a);
    TextAttributes up;
    up.baselineOffset = 6;
    raised.addAttributes(up, {0, 1});
    QImage tight(40, 40, QImage::Format_ARGB32_Premultiplied);
    tight.fill(Qt::transparent);
    {
        auto c = GraphicsContext::forImage(tight, true);
        // The rect begins at row 10 and is one line high. Ink in rows 0 to 9 therefore lies
        // outside it and shows that the raised glyph is not cut off at the top edge.
        raised.draw(*c, Rect(0, 10, 40, lineHeight));
    }
    bool inkAbove = false;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            inkAbove = inkAbove || qAlpha(tight.pixel(x, y)) > 0;
    EXPECT_TRUE(inkAbove);
}

} // namespace

namespace {

TEST(Text, MeasuredWidthHoldsTheTextOnOneLine)
{
    using namespace ui;
    // The measured width is fed back as the layout width, so a slight shortfall in measuring would
    // push the last word to a second line. Kerning has to be counted too: 0.3 over 18 characters
    // adds about 5.4, and -0.4 takes about 7.2 away.
    for (double kern : {0.0, 0.3, -0.4}) {
        for (double size : {11.0, 13.0, 17.0}) {
            TextAttributes a;
            a.font = Font::systemFont(size);
            a.kern = kern;
            const AttributedString s(QStringLiteral("Free up memory now"), a);
            const Size measured = s.size();
            TextLayout layout(s, measured.width);
            EXPECT_EQ(layout.lineFragments().size(), 1u) << "kern " << kern << " size " << size;
            // A height of 0 does not limit the result; the full height of the line comes back.
            EXPECT_NEAR(s.boundingRect(Size(measured.width, 0)).height(), measured.height, 0.01);
        }
    }
}

} // namespace

namespace {

TEST(Text, RangesMapToLineRects)
{
    using namespace ui;
    TextAttributes a;
    a.font = Font::systemFont(13);
    // "first line" takes indexes 0 to 9, the newline is 10 and "second line" starts at 11; the
    // queries below probe both sides of that border.
    const AttributedString s(QStringLiteral("first line\nsecond line"), a);
    TextLayout layout(s, 0);
    ASSERT_EQ(layout.lineFragments().size(), 2u);
    EXPECT_EQ(layout.lineFragmentIndexForCharacter(0), 0);
    EXPECT_EQ(layout.lineFragmentIndexForCharacter(10), 0) << "the separator ends the first line";
    EXPECT_EQ(layout.lineFragmentIndexForCharacter(11), 1);
    // An index past the end is answered with the last line.
    EXPECT_EQ(layout.lineFragmentIndexForCharacter(500), 1);
    const auto rects = layout.enclosingRectsForRange({6, 9}); // "line\nseco"
    // A range that crosses the newline gives one rect for each line it touches: the first runs to
    // the end of its line's text, the second starts at the left edge.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_NEAR(rects[0].maxX(), layout.lineFragments()[0].usedRect.maxX(), 0.5);
    EXPECT_NEAR(rects[1].minX(), 0, 0.5);
    EXPECT_NEAR(rects[1].minY(), layout.lineFragments()[1].rect.minY(), 0.01);
    // An empty range and one wholly past the end both give no rects.
    EXPECT_TRUE(layout.enclosingRectsForRange({3, 0}).empty());
    EXPECT_TRUE(layout.enclosingRectsForRange({100, 5}).empty());
}

} // namespace
