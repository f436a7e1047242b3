/*
 * Turns text with tag markers into styled text: images replace the content of some parts, spacers
 * form margins, the markers are removed, and drawRect paints a box behind each remaining part. The
 * marked-up source is cached, so applyTagStyles can start again from it on each pass. While it
 * runs, m_working holds the text, and current and setText use that copy instead of the view.
 * Drawing relies on m_styledRanges, m_attachments and m_ownAttachment from the last pass, so these
 * must match the text the view then holds.
 */
#include "controls/views/ZTDecorativeTextView.h"

#include <QRegularExpression>

#include <algorithm>

#include "controls/views/UnsmoothableDrawing.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/TextLayout.h"

namespace controls {

namespace {

constexpr QChar kAttachment(0xFFFC);

// Half-open: end is the first position after the interval.
struct Interval {
    int start;
    int end;
};

// Marker ranges, sorted and merged, so deletions and position shifts count each unit once.
std::vector<Interval> mergedMarkers(const std::vector<TaggedRange>& found, int textLength)
{
    std::vector<Interval> all;
    for (const TaggedRange& r : found) {
        all.push_back({r.openingTagRange.location, r.openingTagRange.end()});
        all.push_back({r.closingTagRange.location, r.closingTagRange.end()});
    }
    for (Interval& i : all) {
        i.start = std::clamp(i.start, 0, textLength);
        i.end = std::clamp(i.end, i.start, textLength);
    }
    // Merging compares only with the last interval kept, so it needs them ordered by start.
    std::sort(all.begin(), all.end(), [](const Interval& a, const Interval& b) { return a.start < b.start; });
    std::vector<Interval> merged;
    for (const Interval& i : all) {
        // Touching intervals are joined as well: [0, 3) and [3, 6) become [0, 6).
        if (!merged.empty() && i.start <= merged.back().end)
            merged.back().end = std::max(merged.back().end, i.end);
        else
            merged.push_back(i);
    }
    return merged;
}

// Where a position of the text with markers lands once the markers are gone.
int positionWithoutMarkers(int position, const std::vector<Interval>& markers)
{
    // Counts the marker units before the position. With markers [0, 3) and [8, 12), position 8
    // becomes 5; position 10, inside the second marker, also becomes 5, the place where that
    // marker stood.
    int removed = 0;
    for (const Interval& m : markers) {
        if (m.start >= position)
            break;
        removed += std::min(m.end, position) - m.start;
    }
    return position - removed;
}

// A margin is one no-break space whose kern supplies the width. The 1-point font keeps the glyph's
// own width small, and the no-break space gives the line no place to wrap between margin and part.
ui::AttributedString spacer(double kern)
{
    ui::TextAttributes a;
    a.kern = kern;
    a.font = ui::Font::systemFont(1.0);
    return ui::AttributedString(QString(QChar(0x00A0)), a);
}

} // namespace

ZTDecorativeTextView::ZTDecorativeTextView(const ui::Rect& frame) : ZTTextView(frame) {}
ZTDecorativeTextView::~ZTDecorativeTextView() = default;

void ZTDecorativeTextView::setTagStyle(const ZTDecorativeTextViewTagStyle& style, const QString& tag)
{
    // Only stored here; the style shows after the next applyTagStyles.
    m_customAttrs[tag] = style;
}

void ZTDecorativeTextView::setCustomTextContainerInset(ui::Size inset)
{
    // Kept aside until applyTagStyles hands it to the container.
    m_customTextContainerInset = inset;
}

QStringList ZTDecorativeTextView::tagNames() const
{
    QStringList names;
    for (const auto& [name, style] : m_customAttrs)
        names << name;
    return names;
}

void ZTDecorativeTextView::setText(const ui::AttributedString& text)
{
    // During a styling pass the edits stay in the working copy, so the view does not see the
    // intermediate texts.
    if (m_working)
        *m_working = text;
    else
        ui::TextView::setAttributedString(text);
}

ui::AttributedString ZTDecorativeTextView::current() const
{
    return m_working ? *m_working : attributedString();
}

double ZTDecorativeTextView::layoutWidth() const
{
    // The inset lies on both sides: a frame 200 wide with an inset of 5 leaves 190. A frame
    // narrower than its insets gives 0, not a negative width.
    return std::max(0.0, frame().width() - 2 * textContainerInset().width);
}

void ZTDecorativeTextView::setTaggedText(const ui::AttributedString& text)
{
    // The old source must go first, otherwise applyTagStyles would rebuild the previous text from
    // the cache.
    m_cachedStringWithTags.reset();
    setText(text);
    applyTagStyles();
}

// Finds the marked parts and returns them with the last content first, so callers can edit the
// text from the back without moving the parts still to come. With removingTags the markers are
// also deleted and the content ranges refer to the shortened text: an opening marker of 3, content
// of 5 and a closing marker of 4 at the start give [3, 8) before and [0, 5) after. The marker
// ranges keep their old positions in both cases.
std::vector<TaggedRange> ZTDecorativeTextView::findTaggedRanges(const QStringList& tags, bool removingTags)
{
    const QString text = current().string();
    std::vector<TaggedRange> found;
    for (const QString& tag : tags) {
        const QString opening = openingMarker(tag);
        const QString closing = closingMarker(tag);
        // Names from the host's text are literal, never pattern syntax.
        const QRegularExpression pattern(
            QRegularExpression::escape(opening) + QStringLiteral("(.*?)") + QRegularExpression::escape(closing));
        if (!pattern.isValid())
            continue;
        // The lazy group stops at the nearest closing marker. The dot does not match a line feed,
        // so a pair with one between its markers is not found.
        auto it = pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const int location = int(m.capturedStart(0));
            const int length = int(m.capturedLength(0));
            TaggedRange r;
            r.tagName = tag;
            r.openingTagRange = {location, int(opening.size())};
            r.closingTagRange = {location + length - int(closing.size()), int(closing.size())};
            found.push_back(r);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const TaggedRange& a, const TaggedRange& b) {
        return a.openingTagRange.location < b.openingTagRange.location;
    });
    // Built from the parts of all tags together, since a marker of one tag also shifts the content
    // of another.
    const std::vector<Interval> markers = mergedMarkers(found, int(text.size()));
    for (TaggedRange& r : found) {
        const int start = r.openingTagRange.end();
        const int end = std::max(start, r.closingTagRange.location);
        if (!removingTags) {
            r.contentRange = {start, end - start};
        } else {
            const int newStart = positionWithoutMarkers(start, markers);
            const int newEnd = std::max(newStart, positionWithoutMarkers(end, markers));
            r.contentRange = {newStart, newEnd - newStart};
        }
    }
    if (removingTags && !found.empty()) {
        ui::MutableAttributedString copy(current());
        // Deleting from the back keeps the positions of the earlier markers valid.
        for (auto m = markers.rbegin(); m != markers.rend(); ++m)
            if (m->end <= copy.length())
                copy.deleteCharacters({m->start, m->end - m->start});
        setText(copy);
    }
    std::stable_sort(found.begin(), found.end(),
        [](const TaggedRange& a, const TaggedRange& b) { return a.contentRange.location > b.contentRange.location; });
    return found;
}

void ZTDecorativeTextView::insertTagImages()
{
    m_attachments.clear();
    std::vector<int> positions;
    // The markers stay in the text, because the margins and the final search still need them.
    const auto parts = findTaggedRanges(tagNames(), false);
    for (const TaggedRange& part : parts) {
        auto style = m_customAttrs.find(part.tagName);
        if (style == m_customAttrs.end() || !style->second.image)
            continue;
        const ui::Image& image = *style->second.image;
        ui::TextAttributes a = current().attributesAt(part.contentRange.location);
        // An empty part has no character of its own, so the attributes come from the one before
        // it, the end of the opening marker.
        if (part.contentRange.length == 0)
            a = current().attributesAt(std::max(0, part.contentRange.location - 1));
        // The attachment character takes the image's width; the image is drawn over it.
        a.foregroundColor = ui::Color::clear();
        a.link.reset();
        a.kern.reset();
        const double natural = ui::AttributedString(QString(kAttachment), a).size().width;
        // Kern makes up the difference between glyph and image: an image 20 wide over a glyph of
        // 12 gets a kern of 8, so the text after it starts where the image ends.
        a.kern = image.size().width - natural;
        ui::MutableAttributedString copy(current());
        copy.replaceCharacters(part.contentRange, ui::AttributedString(QString(kAttachment), a));
        setText(copy);
        // The content shrinks or grows to one character: 5 characters give a shift of -4, an empty
        // part gives +1. Positions recorded further back move by that amount.
        const int shift = 1 - part.contentRange.length;
        for (int& p : positions)
            if (p > part.contentRange.location)
                p += shift;
        // Parts arrive from back to front, so inserting at the front keeps positions and images in
        // text order, as drawRect consumes them.
        positions.insert(positions.begin(), part.contentRange.location);
        m_attachments.insert(m_attachments.begin(), image);
    }
    // The host's text may hold attachment characters of its own, so each one is flagged as placed
    // here or not. The flags go by order of appearance, not by position, and so still fit after
    // margins, marker removal and line breaks have shifted the text.
    m_ownAttachment.clear();
    const QString text = current().string();
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == kAttachment)
            m_ownAttachment.push_back(std::find(positions.begin(), positions.end(), i) != positions.end());
}

void ZTDecorativeTextView::insertTagMargins()
{
    const auto parts = findTaggedRanges(tagNames(), false);
    for (const TaggedRange& part : parts) {
        auto it = m_customAttrs.find(part.tagName);
        if (it == m_customAttrs.end())
            continue;
        const ZTDecorativeTextViewTagStyle& style = it->second;
        ui::MutableAttributedString copy(current());
        bool left = false;
        if (style.leftMargin > 0) {
            // Spacers go outside the markers, so they stay out of the content range and the box
            // does not cover them.
            copy.insert(spacer(style.leftMargin), part.openingTagRange.location);
            left = true;
        }
        // The left spacer has already moved the closing marker by one: if the marker ended at 16,
        // the right spacer goes in at 17.
        if (style.rightMargin > 0)
            copy.insert(spacer(style.rightMargin), part.closingTagRange.end() + (left ? 1 : 0));
        setText(copy);
    }
}

void ZTDecorativeTextView::keepTaggedRangesUnbroken()
{
    // Works from front to back, since a line break put in early changes how everything after it
    // wraps.
    std::stable_sort(m_styledRanges.begin(), m_styledRanges.end(),
        [](const StyledRange& a, const StyledRange& b) { return a.contentRange.location < b.contentRange.location; });
    for (std::size_t i = 0; i < m_styledRanges.size(); ++i) {
        const StyledRange& entry = m_styledRanges[i];
        auto it = m_customAttrs.find(entry.tagName);
        // An empty part has nothing to keep together.
        if (it == m_customAttrs.end() || !it->second.hasLineBreakIntegrity || entry.contentRange.location < 0
            || entry.contentRange.length <= 0)
            continue;
        // Laid out again for each part, because an earlier round may have inserted a line break.
        const ui::TextLayout layout(current(), layoutWidth());
        auto lineOf = [&layout](int index) {
            const auto& lines = layout.lineFragments();
            for (std::size_t l = 0; l < lines.size(); ++l)
                if (lines[l].characterRange.contains(index))
                    return int(l);
            return -1;
        };
        const int first = lineOf(entry.contentRange.location);
        const int last = lineOf(entry.contentRange.end() - 1);
        if (first == last)
            continue;
        // With a left margin the break goes before its spacer, one position earlier, so that the
        // margin moves to the new line along with the part.
        const int at
            = std::max(0, it->second.leftMargin > 0 ? entry.contentRange.location - 1 : entry.contentRange.location);
        ui::MutableAttributedString copy(current());
        copy.replaceCharacters({at, 0}, QStringLiteral("\n"));
        setText(copy);
        // The break lies before this part, so it and the later ones all move by one.
        for (std::size_t j = i; j < m_styledRanges.size(); ++j)
            m_styledRanges[j].contentRange.location += 1;
    }
}

void ZTDecorativeTextView::applyTagStyles()
{
    // Called from the host's layout pass: the text is built aside and handed to the view only
    // when it differs, so applying twice changes nothing and asks for no new layout.
    if (!(textContainerInset() == m_customTextContainerInset.sanitized()))
        setTextContainerInset(m_customTextContainerInset);
    // The view's text is taken as the source only while nothing is cached. After a pass the view
    // holds text without markers, from which the parts could not be found again.
    if (!m_cachedStringWithTags && !attributedString().isEmpty())
        m_cachedStringWithTags = attributedString();
    // From here until the reset, current and setText work on this copy.
    m_working = m_cachedStringWithTags.value_or(ui::AttributedString());
    // The order matters: images replace what stands between the markers, margins are placed around
    // them, and only then are the markers removed. Line breaks come last, because they depend on
    // the final widths.
    insertTagImages();
    insertTagMargins();
    m_styledRanges.clear();
    for (const TaggedRange& r : findTaggedRanges(tagNames(), true))
        m_styledRanges.push_back({r.tagName, r.contentRange});
    keepTaggedRangesUnbroken();
    const ui::AttributedString result = std::move(*m_working);
    // The working copy must be gone before setText, which would otherwise write into it instead of
    // the view.
    m_working.reset();
    if (!(result == attributedString()))
        setText(result);
    setNeedsDisplay();
}

void ZTDecorativeTextView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    drawWithDisabledFontSmoothing(*context, [&] {
        const ui::AttributedString& text = attributedString();
        // Uses the same width as keepTaggedRangesUnbroken, so the boxes follow the wrapping that
        // was checked there.
        const ui::TextLayout layout(text, layoutWidth());
        const auto& lines = layout.lineFragments();
        const ui::Size inset = textContainerInset();
        for (const StyledRange& entry : m_styledRanges) {
            auto it = m_customAttrs.find(entry.tagName);
            if (it == m_customAttrs.end())
                continue;
            const ZTDecorativeTextViewTagStyle& style = it->second;
            // Never ask the layout for characters outside the text.
            const int start = std::clamp(entry.contentRange.location, 0, text.length());
            const int end = std::clamp(entry.contentRange.end(), start, text.length());
            if (end <= start)
                continue;
            std::optional<ui::Font> font = text.attributesAt(start).font;
            if (!font)
                font = ui::Font::systemFont(ui::Font::systemFontSize());
            // The descender is subtracted, so a value below the baseline is expected to be
            // negative: 10 and -3 give a height of 13.
            const double a = font->ascender(), d = font->descender(), h = a - d;
            // The first glyph's baseline, as an offset within its line.
            double baselineOffset = 0;
            bool haveFirst = false;
            // A part that spans several lines gets one box on each, limited to its characters on
            // that line.
            for (const auto& line : lines) {
                const int lineStart = std::max(start, line.characterRange.location);
                const int lineEnd = std::min(end, line.characterRange.end());
                if (lineEnd <= lineStart)
                    continue;
                if (!haveFirst) {
                    // Taken from the part's first line and reused for the others.
                    baselineOffset = line.baseline - line.rect.minY();
                    haveFirst = true;
                }
                const ui::Rect firstChar = layout.boundingRectForCharacter(lineStart);
                const ui::Rect lastChar = layout.boundingRectForCharacter(lineEnd - 1);
                // Taking the minimum and maximum of both ends gives the right extent even when the
                // last character lies left of the first.
                const double x0 = std::min(firstChar.minX(), lastChar.minX());
                const double x1 = std::max(firstChar.maxX(), lastChar.maxX());
                const ui::EdgeInsets& e = style.backgroundInset;
                const double b = style.borderWidth;
                // The box shrinks by half the border on each side so that the stroke stays within
                // the part: from 10 to 60 with a border of 2 and no insets, it starts at 11 and is
                // 48 wide.
                const ui::Rect box(x0 + e.left + inset.width + b / 2,
                    line.rect.minY() + baselineOffset - a + e.bottom + inset.height + b / 2,
                    (x1 - x0) - e.left - e.right - b, h - e.top - e.bottom - b);
                ui::BezierPath path = ui::BezierPath::roundedRect(box, style.cornerRadius, style.cornerRadius);
                if (style.backgroundColor) {
                    context->setFillColor(*style.backgroundColor);
                    path.fill(*context);
                }
                path.setLineWidth(style.borderWidth);
                if (style.borderColor) {
                    context->setStrokeColor(*style.borderColor);
                    path.stroke(*context);
                }
                if (style.customDraw) {
                    // Whatever the closure changes in the graphics state ends with it and does not
                    // reach the next box or the text.
                    context->saveGraphicsState();
                    style.customDraw(path);
                    context->restoreGraphicsState();
                }
            }
        }
        // The text is drawn after the boxes, so a background does not cover it.
        ZTTextView::drawRect(dirtyRect);
        // The images stand where their attachment characters are, on the line's baseline.
        std::size_t own = 0, image = 0;
        const QString string = text.string();
        for (int i = 0; i < string.size(); ++i) {
            if (string[i] != kAttachment)
                continue;
            // own advances with every attachment character, image only with those placed by
            // insertTagImages, so a foreign one does not use up a picture.
            const bool ours = own < m_ownAttachment.size() && m_ownAttachment[own];
            ++own;
            if (!ours || image >= m_attachments.size())
                continue;
            const ui::Image& picture = m_attachments[image++];
            for (const auto& line : lines) {
                if (!line.characterRange.contains(i))
                    continue;
                const ui::Rect r = layout.boundingRectForCharacter(i);
                const ui::Size s = picture.size();
                // The image's bottom edge rests on the baseline: with no inset, a baseline at 20
                // and a height of 16 put its top at 4.
                picture.draw(*context,
                    ui::Rect(r.minX() + inset.width, line.baseline + inset.height - s.height, s.width, s.height));
                break;
            }
        }
    });
}

} // namespace controls
