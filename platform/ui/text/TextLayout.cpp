/*
 * Splits an attributed string into paragraphs at line separators, lays each one out with its own
 * QTextLayout and records every line in one flat list of fragments. The constructor runs build(),
 * which fills the paragraphs, lines, sizes and, after a cut, the displayed text; the const methods
 * only read them. Queries find a fragment first, then go through paragraphForLine() to the
 * QTextLine behind it. Fragments and callers count characters from the start of the displayed
 * string while a QTextLayout counts from its paragraph, so each crossing adds or subtracts the
 * paragraph's start.
 */
#include "platform/ui/text/TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/drawing/ShadowRenderer.h"

namespace ui {

namespace {

constexpr double kUnlimited = 1.0e7;
const QChar kEllipsis(0x2026);

Font defaultFont()
{
    return Font::systemFont(12);
}

// U+2028 ends a paragraph here just as \n does, so the text after it gets its own style,
// first-line indent and paragraph spacing.
bool isParagraphSeparator(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2029) || c == QChar(0x2028);
}

QFont qfontFor(const TextAttributes& a, bool smoothFonts)
{
    QFont f = (a.font ? *a.font : defaultFont()).qfont();
    // An unset kern leaves the font's own pair kerning alone, 0 switches it off, and any other
    // value is added after each character as fixed spacing.
    if (a.kern) {
        if (*a.kern == 0)
            f.setKerning(false);
        else
            f.setLetterSpacing(QFont::AbsoluteSpacing, *a.kern);
    }
    if (!smoothFonts)
        f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

QTextCharFormat formatFor(const TextAttributes& a, bool smoothFonts)
{
    QTextCharFormat f;
    f.setFont(qfontFor(a, smoothFonts), QTextCharFormat::FontPropertiesAll);
    f.setForeground((a.foregroundColor ? *a.foregroundColor : Color::black()).toQColor());
    if (a.backgroundColor)
        f.setBackground(a.backgroundColor->toQColor());
    // Any style other than none comes out as a single line, and the underline colour counts only
    // when there is an underline.
    if (a.underlineStyle && *a.underlineStyle != UnderlineNone) {
        f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        if (a.underlineColor)
            f.setUnderlineColor(a.underlineColor->toQColor());
    }
    if (a.strikethroughStyle && *a.strikethroughStyle != UnderlineNone)
        f.setFontStrikeOut(true);
    return f;
}

// Formats for one run. Digits of a monospaced-digit font get extra spacing up to the widest
// digit, so figures keep their width when they change (Qt 6.4 cannot turn on tabular figures).
void appendFormats(QList<QTextLayout::FormatRange>& formats, const QString& text, const TextAttributes& a, TextRange r,
    bool smoothFonts)
{
    const QTextCharFormat base = formatFor(a, smoothFonts);
    if (!a.font || !a.font->isMonospacedDigit()) {
        formats.append({r.location, r.length, base});
        return;
    }
    // Advances come from the font without the run's kern, which is added back at each digit.
    // Digits that are already equally wide therefore get the kern and nothing more.
    const QFontMetricsF metrics(a.font->qfont());
    double widest = 0;
    double advance[10];
    for (int d = 0; d < 10; ++d) {
        advance[d] = metrics.horizontalAdvance(QChar(u'0' + d));
        widest = std::max(widest, advance[d]);
    }
    const double kern = a.kern.value_or(0);
    // start is the first character no format covers yet. For "ab12c" at location 0 the ranges come
    // out as {0,2}, {2,1}, {3,1} and {4,1}, so they follow each other without gaps or overlaps.
    int start = r.location;
    for (int i = r.location; i < r.end(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            continue;
        if (i > start)
            formats.append({start, i - start, base});
        QTextCharFormat digit = base;
        QFont f = digit.font();
        // This replaces the spacing the base font already carries, so the kern has to be part of
        // the sum. With a kern of 1, a widest digit of 7 and a "1" of 5, the "1" gets 3.
        f.setLetterSpacing(QFont::AbsoluteSpacing, kern + widest - advance[c.unicode() - u'0']);
        digit.setFont(f, QTextCharFormat::FontPropertiesAll);
        formats.append({i, 1, digit});
        start = i + 1;
    }
    if (start < r.end())
        formats.append({start, r.end() - start, base});
}

Qt::Alignment qtAlignment(TextAlignment a)
{
    // Qt mirrors left and right in right-to-left text unless AlignAbsolute is given. Natural
    // leaves it out on purpose of following the text direction.
    switch (a) {
    case TextAlignment::Left:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Justified:
        return Qt::AlignJustify;
    case TextAlignment::Natural:
        return Qt::AlignLeading;
    }
    return Qt::AlignLeading;
}

// One line of the paragraph's text with its formats, for measuring.
struct SingleLine {
    QTextLayout layout;
    QTextLine line;

    SingleLine(const AttributedString& text, bool smoothFonts)
    {
        layout.setText(text.string());
        QList<QTextLayout::FormatRange> formats;
        text.enumerateAttributes({0, text.length()}, [&](const TextAttributes& a, TextRange r, bool&) {
            appendFormats(formats, text.string(), a, r, smoothFonts);
        });
        layout.setFormats(formats);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        // QTextLayout creates lines only between beginLayout() and endLayout(); the line kept here
        // stays usable for measuring as long as layout lives.
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(kUnlimited);
        layout.endLayout();
    }
    double width() const { return line.isValid() ? line.naturalTextWidth() : 0; }
    double x(int cursor) const { return line.isValid() ? line.cursorToX(cursor) : 0; }
    // False inside a surrogate pair or a combined character, so a cut at a valid position does not
    // split what the reader sees as one character.
    bool valid(int cursor) const { return layout.isValidCursorPosition(cursor); }
};

// Measured through a real layout with the attributes of neighbouring text, because font and kern
// change the width.
double ellipsisWidth(const TextAttributes& a, bool smoothFonts)
{
    SingleLine e(AttributedString(QString(kEllipsis), a), smoothFonts);
    return e.width();
}

// The paragraph cut to fit width with an ellipsis at the head, middle or tail.
AttributedString truncated(const AttributedString& para, double width, LineBreakMode mode, bool smoothFonts, bool& cut)
{
    cut = false;
    // The whole paragraph is laid out once on one unbounded line; each candidate cut is then just
    // a cursor x on it, with no new layout per attempt.
    SingleLine full(para, smoothFonts);
    const double total = full.width();
    const int n = para.length();
    // The 0.01 keeps text that fits exactly from being cut by rounding. Empty text is returned as
    // it is, even at width 0.
    if (total <= width + 0.01 || n == 0)
        return para;
    cut = true;
    MutableAttributedString out;
    if (mode == LineBreakMode::ByTruncatingTail) {
        const TextAttributes a = para.attributesAt(n - 1);
        const double budget = width - ellipsisWidth(a, smoothFonts);
        // k ends as the last valid position within the budget. With width 100 and an ellipsis of
        // 10 the budget is 90, so of the positions at 30, 60 and 95 the one at 60 wins. A width
        // too small for the ellipsis makes the budget negative, k stays 0 and the ellipsis stands
        // alone.
        int k = 0;
        for (int i = 0; i <= n; ++i)
            if (full.valid(i) && full.x(i) <= budget)
                k = i;
        out = para.substring({0, k});
        // The ellipsis looks like the last character kept, or like the end of the paragraph when
        // nothing is kept.
        out.append(QString(kEllipsis), k > 0 ? para.attributesAt(k - 1) : a);
    } else if (mode == LineBreakMode::ByTruncatingHead) {
        const TextAttributes a = para.attributesAt(0);
        const double budget = width - ellipsisWidth(a, smoothFonts);
        // Mirror of the tail case: walking back from the end, k ends as the earliest position
        // whose remaining width, total minus x, still fits.
        int k = n;
        for (int i = n; i >= 0; --i)
            if (full.valid(i) && total - full.x(i) <= budget)
                k = i;
        out.append(QString(kEllipsis), k < n ? para.attributesAt(k) : a);
        out.append(para.substring({k, n - k}));
    } else {
        const TextAttributes a = para.attributesAt(n / 2);
        const double budget = width - ellipsisWidth(a, smoothFonts);
        // The head may use half the budget and the tail gets all that the head left over. With a
        // budget of 90 and a head that stops at 40, the tail may take 50.
        int left = 0;
        for (int i = 0; i <= n; ++i)
            if (full.valid(i) && full.x(i) <= budget / 2)
                left = i;
        const double rest = budget - full.x(left);
        int right = n;
        // Stopping at left keeps the two parts from overlapping, so no character appears twice.
        for (int i = n; i >= left; --i)
            if (full.valid(i) && total - full.x(i) <= rest)
                right = i;
        out = para.substring({0, left});
        out.append(QString(kEllipsis), a);
        out.append(para.substring({right, n - right}));
    }
    return out;
}

} // namespace

// One paragraph's Qt layout and its place in two global sequences: the characters from start in
// the displayed string and the lines from firstLine in m_lines. lineCount counts fragments and can
// be 1 where the layout itself has no line.
struct TextLayout::Paragraph {
    QTextLayout layout;
    int start = 0; // in the displayed string
    int length = 0;
    std::size_t firstLine = 0;
    std::size_t lineCount = 0;
    // Runs with a baseline offset or a shadow, drawn apart.
    struct Special {
        TextRange range; // within the paragraph
        double baselineOffset = 0;
        std::optional<Shadow> shadow;
    };
    std::vector<Special> specials;
};

TextLayout::TextLayout(const AttributedString& text, double width, unsigned options, bool smoothFonts) : m_shown(text)
{
    // The copy must not keep the source's layout cache alive (the cache holds this layout).
    m_shown.invalidateLayout();
    build(width, options, smoothFonts);
}

// Defined here because destroying the unique_ptrs needs the complete Paragraph type, which the
// header only declares.
TextLayout::~TextLayout() = default;

void TextLayout::build(double width, unsigned options, bool smoothFonts)
{
    // NaN and infinity count as unlimited along with zero and negative widths. Wrapping and
    // truncation are both off in that case.
    const bool unlimited = !(std::isfinite(width) && width > 0);
    const double containerWidth = unlimited ? kUnlimited : width;
    // Spans index this copy of the input. m_shown is replaced only at the very end, and only after
    // a cut.
    const AttributedString input = m_shown;
    const QString& text = input.string();
    const int n = input.length();

    // Paragraphs end at line separators; the separator belongs to neither.
    struct Span {
        int start, length;
    };
    std::vector<Span> spans;
    int start = 0;
    // Running up to n inclusive closes the last paragraph. "a\n" gives the spans {0,1} and {2,0},
    // so a trailing separator opens an empty paragraph, and empty text still yields one.
    for (int i = 0; i <= n; ++i) {
        if (i == n || isParagraphSeparator(text[i])) {
            spans.push_back({start, i - start});
            // \r\n is one separator.
            if (i + 1 < n && text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }

    MutableAttributedString shown;
    double y = 0;
    double usedWidth = 0;
    double glyphTop = 0, glyphBottom = 0;
    double previousParagraphSpacing = 0;
    for (std::size_t pi = 0; pi < spans.size(); ++pi) {
        const Span span = spans[pi];
        if (pi > 0) {
            // Keep the separator in the displayed text so indexes line up.
            const int sepIndex = spans[pi - 1].start + spans[pi - 1].length;
            // The gap between two spans is one character, or two for \r\n.
            shown.append(input.substring({sepIndex, span.start - sepIndex}));
        }
        AttributedString para = input.substring({span.start, span.length});
        // An empty paragraph has no character of its own, so it takes its style from the one
        // before it, normally the separator that opened it. At the start of the text index 0 is
        // used.
        const TextAttributes first = input.attributesAt(span.length > 0 ? span.start : std::max(0, span.start - 1));
        const ParagraphStyle style = first.paragraphStyle ? *first.paragraphStyle : ParagraphStyle();
        // A positive tail indent is the right edge measured from the left; zero or less is
        // measured back from the container's right. In a container of 300, an indent of 200 puts
        // the edge at 200 and one of -20 puts it at 280.
        const double rightEdge = style.tailIndent > 0 ? style.tailIndent : containerWidth + style.tailIndent;
        const bool wraps = !unlimited
            && (style.lineBreakMode == LineBreakMode::ByWordWrapping
                || style.lineBreakMode == LineBreakMode::ByCharWrapping);
        if (!unlimited && isTruncating(style.lineBreakMode)) {
            bool cut = false;
            // Each paragraph is cut on its own, to the room of its first line. An indent beyond
            // the right edge leaves a width of 0 instead of a negative one.
            para = truncated(
                para, std::max(0.0, rightEdge - style.firstLineHeadIndent), style.lineBreakMode, smoothFonts, cut);
            m_truncated = m_truncated || cut;
        }

        auto paragraph = std::make_unique<Paragraph>();
        // Taken from the text built so far, before this paragraph is appended, and not from the
        // span: a cut in an earlier paragraph shifts everything behind it.
        paragraph->start = shown.length();
        paragraph->length = para.length();
        shown.append(para);

        QTextLayout& layout = paragraph->layout;
        layout.setText(para.string());
        // With the cache on, the layout keeps its glyph data after endLayout(), so later queries
        // and draw() need not shape the text again.
        layout.setCacheEnabled(true);
        QList<QTextLayout::FormatRange> formats;
        double maxAscent = 0, maxDescent = 0, maxLeading = 0;
        para.enumerateAttributes({0, para.length()}, [&](const TextAttributes& a, TextRange r, bool&) {
            appendFormats(formats, para.string(), a, r, smoothFonts);
            // Only runs that really move or show a shadow are listed, since a single entry sends
            // all lines of the paragraph through the slower clipped drawing. The ranges are local
            // to the paragraph.
            if ((a.baselineOffset && *a.baselineOffset != 0) || (a.shadow && a.shadow->isVisible()))
                paragraph->specials.push_back({r, a.baselineOffset.value_or(0), a.shadow});
        });
        // An empty paragraph still has the height of its font.
        const Font lineFont = first.font ? *first.font : defaultFont();
        maxAscent = lineFont.ascender();
        // Negated so that it counts downwards as a positive number, as QTextLine::descent() does.
        maxDescent = -lineFont.descender();
        maxLeading = lineFont.leading();
        layout.setFormats(formats);
        QTextOption option;
        option.setAlignment(qtAlignment(style.alignment));
        option.setWrapMode(!wraps                                      ? QTextOption::NoWrap
                : style.lineBreakMode == LineBreakMode::ByCharWrapping ? QTextOption::WrapAnywhere
                                                                       : QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);

        // The space after one paragraph and the space before the next add up: 6 and 4 leave a gap
        // of 10. Nothing is added above the first paragraph or below the last.
        if (pi > 0)
            y += previousParagraphSpacing + style.paragraphSpacingBefore;
        paragraph->firstLine = m_lines.size();
        layout.beginLayout();
        bool firstLine = true;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            const double indent = firstLine ? style.firstLineHeadIndent : style.headIndent;
            const double lineWidth = std::max(0.0, rightEdge - indent);
            // The extra 0.01 keeps a line that fits exactly from wrapping because of rounding.
            line.setLineWidth(wraps ? lineWidth + 0.01 : kUnlimited);
            // An unwrapped line aligned right, centred or justified is placed against its real
            // width, so it is set again. Without a container it shrinks to its own text, otherwise
            // alignment would push it millions of units to the right.
            if (!wraps && !unlimited && style.alignment != TextAlignment::Left
                && style.alignment != TextAlignment::Natural)
                line.setLineWidth(lineWidth);
            else if (!wraps && unlimited)
                line.setLineWidth(std::max(0.0, line.naturalTextWidth()) + 0.01);
            const double ascent = para.isEmpty() ? maxAscent : line.ascent();
            const double descent = para.isEmpty() ? maxDescent : line.descent();
            const double leading = (options & UsesFontLeading) ? (para.isEmpty() ? maxLeading : line.leading()) : 0;
            double height = ascent + descent + leading;
            // The order decides conflicts: the multiple comes first, then the minimum, then the
            // maximum, which wins. Ascent 10 and descent 3 with a multiple of 1.5 give 19.5, and a
            // maximum of 16 brings that down to 16. A value of 0 means not set.
            if (style.lineHeightMultiple > 0)
                height *= style.lineHeightMultiple;
            if (style.minimumLineHeight > 0)
                height = std::max(height, style.minimumLineHeight);
            if (style.maximumLineHeight > 0)
                height = std::min(height, style.maximumLineHeight);
            // Line spacing goes between the lines of one paragraph only; paragraphs are set apart
            // by their own spacing above.
            if (!firstLine)
                y += style.lineSpacing;
            // Extra height goes above the glyphs: the baseline sits one descent above the bottom.
            const double baseline = y + height - descent;
            // Qt positions a line by the top of its box, so its ascent is taken off the baseline.
            // With y 0, height 20, descent 3 and ascent 10 the baseline is at 17 and the box
            // starts at 7.
            line.setPosition(QPointF(indent, baseline - line.ascent()));
            LineFragment fragment;
            fragment.rect = Rect(0, y, unlimited ? line.naturalTextWidth() + indent : containerWidth, height);
            const double usedX = line.naturalTextWidth() > 0 ? line.cursorToX(line.textStart()) : indent;
            fragment.usedRect
                = Rect(std::min(usedX, indent + line.naturalTextWidth()), y, line.naturalTextWidth(), height);
            fragment.baseline = baseline;
            // Uses ascent and descent instead of the line height, because a maximum height can be
            // smaller than the font. Height 16 with ascent 15 and descent 4 puts the baseline at
            // 12 and the glyph top at -3.
            glyphTop = std::min(glyphTop, baseline - ascent);
            glyphBottom = std::max(glyphBottom, baseline + descent);
            fragment.characterRange = {paragraph->start + line.textStart(), line.textLength()};
            m_lines.push_back(fragment);
            usedWidth = std::max(usedWidth, indent + line.naturalTextWidth());
            y += height;
            firstLine = false;
        }
        layout.endLayout();
        if (para.isEmpty() && m_lines.size() == paragraph->firstLine) {
            // QTextLayout makes no line for empty text; the platform keeps one of the font's height.
            double height = maxAscent + maxDescent;
            if (style.minimumLineHeight > 0)
                height = std::max(height, style.minimumLineHeight);
            if (style.maximumLineHeight > 0)
                height = std::min(height, style.maximumLineHeight);
            // No QTextLine stands behind this fragment. That is why the queries check
            // layout.lineCount() before they call lineAt().
            LineFragment fragment;
            fragment.rect = Rect(0, y, unlimited ? 0 : containerWidth, height);
            fragment.usedRect = Rect(style.firstLineHeadIndent, y, 0, height);
            fragment.baseline = y + height - maxDescent;
            fragment.characterRange = {paragraph->start, 0};
            m_lines.push_back(fragment);
            y += height;
        }
        paragraph->lineCount = m_lines.size() - paragraph->firstLine;
        previousParagraphSpacing = style.paragraphSpacing;
        m_paragraphs.push_back(std::move(paragraph));
    }
    // Without a cut the rebuilt text equals the input and m_shown can stay. After a cut the
    // fragments' ranges fit only the rebuilt text.
    if (m_truncated)
        m_shown = shown;
    m_used = Size(usedWidth, y);
    glyphTop = std::min(glyphTop, 0.0);
    glyphBottom = std::max(glyphBottom, y);
    m_glyphBounds = Rect(0, glyphTop, usedWidth, glyphBottom - glyphTop);
}

// Paragraphs own consecutive blocks of m_lines, so a scan for the block holding the line is
// enough. Past the last line it returns null and leaves lineInParagraph untouched.
const TextLayout::Paragraph* TextLayout::paragraphForLine(std::size_t line, int* lineInParagraph) const
{
    for (const auto& p : m_paragraphs) {
        if (line >= p->firstLine && line < p->firstLine + p->lineCount) {
            if (lineInParagraph)
                *lineInParagraph = int(line - p->firstLine);
            return p.get();
        }
    }
    return nullptr;
}

int TextLayout::characterIndexAt(Point point) const
{
    if (m_lines.empty())
        return 0;
    // A point below all lines stays on the last one. A point above the first line, or in the
    // spacing between two, goes to the next line down, since only the bottom edges are compared.
    std::size_t index = m_lines.size() - 1;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (point.y < m_lines[i].rect.maxY()) {
            index = i;
            break;
        }
    }
    int lineInParagraph = 0;
    const Paragraph* p = paragraphForLine(index, &lineInParagraph);
    if (!p || p->layout.lineCount() == 0)
        return m_lines[index].characterRange.location;
    const QTextLine line = p->layout.lineAt(lineInParagraph);
    // Answers the nearest gap between characters, so the right half of a character gives the index
    // after it. The result may equal the text's length, the position behind the last character.
    const int cursor = line.xToCursor(point.x, QTextLine::CursorBetweenCharacters);
    return std::clamp(p->start + cursor, 0, m_shown.length());
}

std::optional<QUrl> TextLayout::linkAt(Point point) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const LineFragment& f = m_lines[i];
        // Stricter than characterIndexAt(): a point in the spacing between lines matches no line
        // and has no link.
        if (!(point.y >= f.rect.minY() && point.y < f.rect.maxY()))
            continue;
        // The test is half-open, so a line without width holds no point. That leaves at least one
        // character for the clamp below, whose upper bound would otherwise fall under its lower
        // one.
        if (!(point.x >= f.usedRect.minX() && point.x < f.usedRect.maxX()))
            return std::nullopt;
        int lineInParagraph = 0;
        const Paragraph* p = paragraphForLine(i, &lineInParagraph);
        if (!p || p->layout.lineCount() == 0)
            return std::nullopt;
        const QTextLine line = p->layout.lineAt(lineInParagraph);
        // Picks the character under the point and not the nearest gap, so both halves of a letter
        // belong to its link.
        const int cursor = line.xToCursor(point.x, QTextLine::CursorOnCharacter);
        const int index = p->start + std::clamp(cursor, line.textStart(), line.textStart() + line.textLength() - 1);
        return m_shown.attributesAt(index).link;
    }
    return std::nullopt;
}

Rect TextLayout::boundingRectForCharacter(int index) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const LineFragment& f = m_lines[i];
        const TextRange r = f.characterRange;
        // Separators lie in no line's range, so they end with an empty Rect, as do indexes outside
        // the text.
        if (index < r.location || index >= r.end())
            continue;
        int lineInParagraph = 0;
        const Paragraph* p = paragraphForLine(i, &lineInParagraph);
        if (!p || p->layout.lineCount() == 0)
            break;
        const QTextLine line = p->layout.lineAt(lineInParagraph);
        const int local = index - p->start;
        const double x0 = line.cursorToX(local), x1 = line.cursorToX(local + 1);
        // In right-to-left text the cursor moves left, making x1 smaller than x0; min and abs give
        // a proper rect either way.
        return Rect(std::min(x0, x1), f.rect.minY(), std::abs(x1 - x0), f.rect.height());
    }
    return Rect();
}

int TextLayout::lineFragmentIndexForCharacter(int index) const
{
    if (m_lines.empty())
        return -1;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const TextRange r = m_lines[i].characterRange;
        // A line separator belongs to the line it ends.
        const int next = i + 1 < m_lines.size() ? m_lines[i + 1].characterRange.location : r.end() + 1;
        if (index < std::max(r.end(), next))
            return int(i);
    }
    return int(m_lines.size()) - 1;
}

std::vector<Rect> TextLayout::enclosingRectsForRange(TextRange range) const
{
    std::vector<Rect> rects;
    if (range.length <= 0)
        return rects;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const LineFragment& f = m_lines[i];
        const int a = std::max(range.location, f.characterRange.location);
        const int b = std::min(range.end(), f.characterRange.end());
        // Empty lines and lines outside the range share no character with it and add no rect.
        if (a >= b)
            continue;
        int lineInParagraph = 0;
        const Paragraph* p = paragraphForLine(i, &lineInParagraph);
        if (!p || p->layout.lineCount() == 0)
            continue;
        const QTextLine line = p->layout.lineAt(lineInParagraph);
        const double x0 = line.cursorToX(a - p->start), x1 = line.cursorToX(b - p->start);
        rects.emplace_back(std::min(x0, x1), f.rect.minY(), std::abs(x1 - x0), f.rect.height());
    }
    return rects;
}

void TextLayout::draw(QPainter& painter, const QPointF& origin, double height) const
{
    for (const auto& p : m_paragraphs) {
        for (int li = 0; li < p->layout.lineCount(); ++li) {
            const QTextLine line = p->layout.lineAt(li);
            const std::size_t index = p->firstLine + std::size_t(li);
            // Lines run downwards, so the first one that does not fit ends all drawing. With a
            // height of 40, bottoms at 20 and 40.3 are drawn thanks to the 0.5 tolerance, and one
            // at 60 is not. A negative height turns the check off.
            if (height >= 0 && index > 0 && index < m_lines.size() && m_lines[index].rect.maxY() > height + 0.5)
                return;
            if (p->specials.empty()) {
                line.draw(&painter, origin);
                continue;
            }
            // Runs raised or lowered from the baseline, or shadowed, are drawn from the same line
            // clipped to their span.
            const LineFragment& f = m_lines[p->firstLine + std::size_t(li)];
            // The clips are meant to cut sideways only, so they reach two line heights plus 100
            // beyond the line both above and below. For a line of 20 that is 140 each way, room
            // for shifted glyphs.
            const double top = origin.y() + f.rect.minY() - 2 * f.rect.height() - 100;
            const double tall = 5 * f.rect.height() + 200;
            QPainterPath rest;
            rest.addRect(QRectF(origin.x() - kUnlimited, top, 3 * kUnlimited, tall));
            struct Piece {
                QRectF clip;
                double offset;
                std::optional<Shadow> shadow;
            };
            std::vector<Piece> pieces;
            for (const auto& s : p->specials) {
                // A run can span several wrapped lines; only its part on this line counts. Both
                // ranges are local to the paragraph.
                const int a = std::max(s.range.location, line.textStart());
                const int b = std::min(s.range.end(), line.textStart() + line.textLength());
                if (a >= b)
                    continue;
                const double x0 = line.cursorToX(a), x1 = line.cursorToX(b);
                const QRectF clip(origin.x() + std::min(x0, x1), top, std::abs(x1 - x0), tall);
                pieces.push_back({clip, s.baselineOffset, s.shadow});
                // Only shifted runs are taken out of the normal pass. A run with just a shadow is
                // still drawn there, on top of its shadow.
                if (s.baselineOffset != 0) {
                    QPainterPath cut;
                    cut.addRect(clip);
                    rest = rest.subtracted(cut);
                }
            }
            // Shadows are painted before any text of the line, so they do not darken neighbouring
            // glyphs.
            for (const Piece& piece : pieces) {
                if (!piece.shadow)
                    continue;
                // y grows downwards, so a positive offset is subtracted to raise the run: origin
                // 50 with offset 4 draws at 46.
                const QPointF at(origin.x(), origin.y() - piece.offset);
                ShadowRenderer::paintShadow(painter, piece.clip, *piece.shadow, [&](QPainter& sp) {
                    sp.save();
                    // line.draw() always paints the whole line; the clip is what limits the shadow
                    // to this run.
                    sp.setClipRect(piece.clip, Qt::IntersectClip);
                    line.draw(&sp, at);
                    sp.restore();
                });
            }
            painter.save();
            // Intersecting keeps whatever clip the caller has set, and restore() brings it back
            // for the next line.
            painter.setClipPath(rest, Qt::IntersectClip);
            line.draw(&painter, origin);
            painter.restore();
            // Last pass: each shifted run is drawn into the strip that the normal pass left blank.
            for (const Piece& piece : pieces) {
                if (piece.offset == 0)
                    continue;
                painter.save();
                painter.setClipRect(piece.clip, Qt::IntersectClip);
                line.draw(&painter, QPointF(origin.x(), origin.y() - piece.offset));
                painter.restore();
            }
        }
    }
}

} // namespace ui
