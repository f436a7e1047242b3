/*
 * Keeps text as one QString plus a list of runs whose lengths add up to the text's length, and
 * measures and draws it through a cached TextLayout. An edit clips its range to the text, splits
 * runs at both ends, changes or replaces the runs between, and ends in normalize(), which joins
 * equal neighbours and drops the layout. Measuring and drawing both go through layout(), so asking
 * for a size and then drawing with the same width and settings builds one layout. Copies share
 * that layout until one of them is edited.
 */
#include "platform/ui/text/AttributedString.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/TextLayout.h"

namespace ui {

// ---------------------------------------------------------------------------------------------
// TextAttributes

void TextAttributes::merge(const TextAttributes& o)
{
    // Each test asks whether the optional is set, not whether its value is nonzero. A kern of 0 or
    // an UnderlineNone in o therefore replaces the old value, while an unset member leaves it
    // alone; clearing a member takes remove().
    if (o.font)
        font = o.font;
    if (o.foregroundColor)
        foregroundColor = o.foregroundColor;
    if (o.backgroundColor)
        backgroundColor = o.backgroundColor;
    if (o.kern)
        kern = o.kern;
    if (o.paragraphStyle)
        paragraphStyle = o.paragraphStyle;
    if (o.baselineOffset)
        baselineOffset = o.baselineOffset;
    if (o.underlineStyle)
        underlineStyle = o.underlineStyle;
    if (o.underlineColor)
        underlineColor = o.underlineColor;
    if (o.strikethroughStyle)
        strikethroughStyle = o.strikethroughStyle;
    if (o.strikethroughColor)
        strikethroughColor = o.strikethroughColor;
    if (o.shadow)
        shadow = o.shadow;
    if (o.link)
        link = o.link;
    if (o.cursor)
        cursor = o.cursor;
}

void TextAttributes::remove(unsigned keys)
{
    // keys is a bit mask, so one call can clear several members: FontKey | KernKey is 1 | 8 = 9
    // and resets those two only.
    if (keys & FontKey)
        font.reset();
    if (keys & ForegroundColorKey)
        foregroundColor.reset();
    if (keys & BackgroundColorKey)
        backgroundColor.reset();
    if (keys & KernKey)
        kern.reset();
    if (keys & ParagraphStyleKey)
        paragraphStyle.reset();
    if (keys & BaselineOffsetKey)
        baselineOffset.reset();
    if (keys & UnderlineStyleKey)
        underlineStyle.reset();
    if (keys & UnderlineColorKey)
        underlineColor.reset();
    if (keys & StrikethroughStyleKey)
        strikethroughStyle.reset();
    if (keys & StrikethroughColorKey)
        strikethroughColor.reset();
    if (keys & ShadowKey)
        shadow.reset();
    if (keys & LinkKey)
        link.reset();
    if (keys & CursorKey)
        cursor.reset();
}

bool operator==(const TextAttributes& a, const TextAttributes& b)
{
    // Styles are compared by value, so two separate objects with equal settings still let
    // normalize() join their runs. The pointer test comes first and also covers both being null;
    // null against a default style counts as different.
    const bool sameStyle = a.paragraphStyle == b.paragraphStyle
        || (a.paragraphStyle && b.paragraphStyle && *a.paragraphStyle == *b.paragraphStyle);
    return sameStyle && a.font == b.font && a.foregroundColor == b.foregroundColor
        && a.backgroundColor == b.backgroundColor && a.kern == b.kern && a.baselineOffset == b.baselineOffset
        && a.underlineStyle == b.underlineStyle && a.underlineColor == b.underlineColor
        && a.strikethroughStyle == b.strikethroughStyle && a.strikethroughColor == b.strikethroughColor
        && a.shadow == b.shadow && a.link == b.link && a.cursor == b.cursor;
}

// ---------------------------------------------------------------------------------------------
// AttributedString

struct AttributedString::LayoutCache {
    // Guards the fields below, since copies of a string may call layout() from different threads
    // on the same cache.
    QMutex mutex;
    // The fields down to dark are the key of the single kept layout; a call that differs in one of
    // them replaces it.
    double width = -1;
    unsigned options = 0;
    bool smoothFonts = true;
    bool dark = false;
    std::shared_ptr<const TextLayout> layout;
};

std::shared_ptr<const TextLayout> AttributedString::layout(double width, unsigned options, bool smoothFonts) const
{
    // Infinite, NaN, zero and negative widths all become 0, which stands for unlimited. They then
    // share one key; a NaN kept as it is would never equal itself and would miss the cache every
    // time.
    const double w = (std::isfinite(width) && width > 0) ? width : 0;
    const bool dark = Appearance::current().isDark();
    if (!m_layoutCache)
        m_layoutCache = std::make_shared<LayoutCache>();
    // Copies share the cache: same text, same layout.
    std::shared_ptr<LayoutCache> cache = m_layoutCache;
    // Held while the layout is built too, so a second caller with the same key waits and then gets
    // the finished one. The local shared_ptr, declared before the lock, keeps the mutex alive
    // until it is released.
    QMutexLocker lock(&cache->mutex);
    if (cache->layout && cache->width == w && cache->options == options && cache->smoothFonts == smoothFonts
        && cache->dark == dark)
        return cache->layout;
    auto made = std::make_shared<const TextLayout>(*this, w, options, smoothFonts);
    cache->width = w;
    cache->options = options;
    cache->smoothFonts = smoothFonts;
    cache->dark = dark;
    cache->layout = made;
    return made;
}

AttributedString::AttributedString(const QString& text, const TextAttributes& attributes) : m_text(text)
{
    // Empty text gets no run and its attributes are dropped, which keeps the rule that runs have a
    // positive length.
    if (!m_text.isEmpty())
        m_runs.push_back({int(m_text.size()), attributes});
}

TextAttributes AttributedString::attributesAt(int index, TextRange* effectiveRange) const
{
    int start = 0;
    for (const Run& r : m_runs) {
        // With runs of 5 and 3, index 6 fails the first test (6 < 5), start becomes 5, and the
        // second run matches with the range {5, 3}.
        if (index >= start && index < start + r.length) {
            if (effectiveRange)
                *effectiveRange = {start, r.length};
            return r.attributes;
        }
        start += r.length;
    }
    // A miss reports an empty range at the nearest valid position: index 9 in a text of length 5
    // gives {5, 0}.
    if (effectiveRange)
        *effectiveRange = {std::clamp(index, 0, length()), 0};
    return {};
}

void AttributedString::enumerateAttributes(
    TextRange range, const std::function<void(const TextAttributes&, TextRange, bool&)>& visit) const
{
    // Clamping the two ends separately shortens a range that begins before the text: {-2, 5}
    // becomes 0 to 3.
    const int from = std::clamp(range.location, 0, length());
    const int to = std::clamp(range.end(), from, length());
    int start = 0;
    bool stop = false;
    for (const Run& r : m_runs) {
        const int end = start + r.length;
        // The overlap of run and range. With runs of 5 and 3 and the range {3, 4}, the visits are
        // {3, 2} and {5, 2}. The visitor must not edit this string, as the loop holds a reference
        // into m_runs.
        const int a = std::max(start, from), b = std::min(end, to);
        if (a < b) {
            visit(r.attributes, {a, b - a}, stop);
            if (stop)
                return;
        }
        start = end;
        if (start >= to)
            return;
    }
}

AttributedString AttributedString::substring(TextRange range) const
{
    const int from = std::clamp(range.location, 0, length());
    const int to = std::clamp(range.end(), from, length());
    AttributedString out;
    out.m_text = m_text.mid(from, to - from);
    // The clipped pieces cover exactly the copied text and neighbours already differ, so out needs
    // no normalize().
    enumerateAttributes({from, to - from}, [&](const TextAttributes& a, TextRange r, bool&) {
        out.m_runs.push_back({r.length, a});
    });
    return out;
}

void AttributedString::normalize()
{
    // Lets go of this object's cache only. Copies made before the edit keep the old one, which
    // still fits their text.
    invalidateLayout();
    std::vector<Run> merged;
    for (Run& r : m_runs) {
        // Skipping empty runs first lets equal runs on either side of one meet: lengths 3 (A), 0
        // (B), 2 (A) become a single 5 (A).
        if (r.length <= 0)
            continue;
        if (!merged.empty() && merged.back().attributes == r.attributes)
            merged.back().length += r.length;
        else
            merged.push_back(std::move(r));
    }
    m_runs = std::move(merged);
}

std::size_t AttributedString::splitAt(int index)
{
    // index must lie within 0 and length(); callers clamp it. With runs of 5 and 3, index 7 gives
    // 5, 2, 1 and returns 2, while index 5 is already a boundary and returns 1 without a split.
    int start = 0;
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (index == start)
            return i;
        const int end = start + m_runs[i].length;
        if (index < end) {
            // The tail copies the attributes before the insert, which may move the vector's
            // storage.
            Run tail{end - index, m_runs[i].attributes};
            m_runs[i].length = index - start;
            m_runs.insert(m_runs.begin() + std::ptrdiff_t(i) + 1, tail);
            return i + 1;
        }
        start = end;
    }
    // Reached when index is the end of the text: the result is one past the last run, fit for use
    // as an end or insertion position.
    return m_runs.size();
}

std::pair<std::size_t, std::size_t> AttributedString::splitRange(TextRange range)
{
    const int from = std::clamp(range.location, 0, length());
    const int to = std::clamp(range.end(), from, length());
    // An empty range splits nothing, and the equal pair tells callers there is nothing to change.
    if (from == to)
        return {0, 0};
    // The front must be split first: the later split only inserts behind it, so first stays valid.
    // One run of 10 with the range {2, 3} becomes 2, 8 and then 2, 3, 5, giving {1, 2}.
    const std::size_t first = splitAt(from);
    return {first, splitAt(to)};
}

Size AttributedString::size() const
{
    if (isEmpty())
        return Size();
    return layout(0, UsesLineFragmentOrigin)->usedSize();
}

Rect AttributedString::boundingRect(Size size, unsigned options) const
{
    if (isEmpty())
        return Rect();
    // Adding UsesLineFragmentOrigin makes options 0 and 1 the same cache key, and
    // glyphBoundingRect() does likewise, so both can read one layout.
    return Rect(Point(), layout(size.sanitized().width, options | UsesLineFragmentOrigin)->usedSize());
}

Rect AttributedString::glyphBoundingRect(Size size, unsigned options) const
{
    if (isEmpty())
        return Rect();
    return layout(size.sanitized().width, options | UsesLineFragmentOrigin)->glyphBounds();
}

void AttributedString::draw(GraphicsContext& context, const Rect& rect) const
{
    const Rect r = rect.standardized();
    // An empty rect has to leave here, because layout() would take a width of 0 as unlimited.
    if (isEmpty() || r.isEmpty())
        return;
    const auto laidOut = layout(r.size.width, UsesLineFragmentOrigin, context.shouldSmoothFonts());
    // Lines that do not fit are left out; glyphs are not cut at the rect (raised runs, accents),
    // except sideways where clipping is the line-break mode.
    const bool clips = [&] {
        bool any = false;
        // One clipping paragraph is enough to clip the whole drawing, so the walk stops at the
        // first.
        enumerateAttributes({0, length()}, [&](const TextAttributes& a, TextRange, bool& stop) {
            if (a.paragraphStyle && a.paragraphStyle->lineBreakMode == LineBreakMode::ByClipping) {
                any = true;
                stop = true;
            }
        });
        return any;
    }();
    context.drawUpright(r, [&](QPainter& p, const QRectF& target) {
        p.save();
        // The clip keeps the target's left and right edges but adds its height above and below: a
        // target from y 100 to 120 is clipped at 80 and 140. Intersecting keeps any clip already
        // set.
        if (clips)
            p.setClipRect(target.adjusted(0, -target.height(), 0, target.height()), Qt::IntersectClip);
        laidOut->draw(p, target.topLeft(), target.height());
        p.restore();
    });
}

void AttributedString::draw(const Rect& rect) const
{
    // Without a current context nothing is drawn.
    if (auto* c = GraphicsContext::current())
        draw(*c, rect);
}

void AttributedString::drawAtPoint(GraphicsContext& context, Point point) const
{
    if (isEmpty())
        return;
    // Width 0 lays the text out unwrapped, and the rect takes its size from that same layout, so
    // no height limit is passed when drawing.
    const auto laidOut = layout(0, UsesLineFragmentOrigin, context.shouldSmoothFonts());
    const Rect r(point, laidOut->usedSize());
    context.drawUpright(r, [&](QPainter& p, const QRectF& target) { laidOut->draw(p, target.topLeft()); });
}

bool operator==(const AttributedString& a, const AttributedString& b)
{
    // Comparing run by run works because edits leave runs merged; the same text split differently
    // would otherwise look unequal. The kept layout plays no part.
    if (a.m_text != b.m_text || a.m_runs.size() != b.m_runs.size())
        return false;
    for (std::size_t i = 0; i < a.m_runs.size(); ++i)
        if (a.m_runs[i].length != b.m_runs[i].length || !(a.m_runs[i].attributes == b.m_runs[i].attributes))
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// MutableAttributedString

TextRange MutableAttributedString::clip(TextRange range) const
{
    const int from = std::clamp(range.location, 0, length());
    const int to = std::clamp(range.end(), from, length());
    return {from, to - from};
}

void MutableAttributedString::setAttributes(const TextAttributes& attributes, TextRange range)
{
    const auto [first, last] = splitRange(range);
    if (first == last)
        return;
    // Measured on the text, which splitting leaves alone, so it equals the summed length of the
    // runs about to be erased.
    const int length = clip(range).length;
    m_runs.erase(m_runs.begin() + std::ptrdiff_t(first), m_runs.begin() + std::ptrdiff_t(last));
    m_runs.insert(m_runs.begin() + std::ptrdiff_t(first), Run{length, attributes});
    normalize();
}

void MutableAttributedString::addAttributes(const TextAttributes& attributes, TextRange range)
{
    const auto [first, last] = splitRange(range);
    // An empty range yields first == last and the loop does nothing, though normalize() still
    // drops the layout.
    for (std::size_t i = first; i < last; ++i)
        m_runs[i].attributes.merge(attributes);
    normalize();
}

void MutableAttributedString::removeAttributes(unsigned keys, TextRange range)
{
    const auto [first, last] = splitRange(range);
    for (std::size_t i = first; i < last; ++i)
        m_runs[i].attributes.remove(keys);
    normalize();
}

void MutableAttributedString::replaceCharacters(TextRange range, const QString& text)
{
    const TextRange r = clip(range);
    TextAttributes attributes;
    // In "abc", replacing {1, 1} takes the attributes of b, inserting at 2 also takes those of b,
    // and inserting at 0 takes those of a. An empty string leaves them unset.
    if (r.length > 0)
        attributes = attributesAt(r.location);
    else if (r.location > 0)
        attributes = attributesAt(r.location - 1);
    else if (length() > 0)
        attributes = attributesAt(0);
    replaceCharacters(r, AttributedString(text, attributes));
}

void MutableAttributedString::replaceCharacters(TextRange range, const AttributedString& text)
{
    const TextRange r = clip(range);
    std::size_t first = splitAt(r.location);
    std::size_t last = splitAt(r.end());
    m_runs.erase(m_runs.begin() + std::ptrdiff_t(first), m_runs.begin() + std::ptrdiff_t(last));
    // The copy gives access to the runs: a derived class can reach the protected m_runs only
    // through its own type, not through an AttributedString reference.
    const MutableAttributedString added(text);
    m_runs.insert(m_runs.begin() + std::ptrdiff_t(first), added.m_runs.begin(), added.m_runs.end());
    // Text and runs must both have changed before normalize(), or the run lengths would no longer
    // add up to length().
    m_text.replace(r.location, r.length, text.string());
    normalize();
}

void MutableAttributedString::insert(const AttributedString& text, int index)
{
    replaceCharacters({std::clamp(index, 0, length()), 0}, text);
}

void MutableAttributedString::append(const AttributedString& text)
{
    replaceCharacters({length(), 0}, text);
}

void MutableAttributedString::append(const QString& text, const TextAttributes& attributes)
{
    append(AttributedString(text, attributes));
}

void MutableAttributedString::deleteCharacters(TextRange range)
{
    // The empty replacement has no runs, so the range's runs are erased and none take their place.
    replaceCharacters(range, AttributedString());
}

} // namespace ui
