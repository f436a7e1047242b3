#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Shadow.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "platform/ui/views/Cursor.h"
#include "platform/ui/views/Geometry.h"

namespace ui {

class GraphicsContext;
class TextLayout;

// A range of UTF-16 code units, as QString indexes.
struct TextRange {
    int location = 0;
    int length = 0;
    int end() const { return location + length; }
    bool contains(int index) const { return index >= location && index < end(); }
    friend constexpr bool operator==(const TextRange&, const TextRange&) = default;
};

enum UnderlineStyle : unsigned {
    UnderlineNone = 0x00,
    UnderlineSingle = 0x01,
    UnderlineThick = 0x02,
    UnderlineDouble = 0x09,
};

// The attributes of one run. Unset members fall back at drawing time: the system font at 12
// points, black text, the default paragraph style.
struct TextAttributes {
    enum Key : unsigned {
        FontKey = 1u << 0,
        ForegroundColorKey = 1u << 1,
        BackgroundColorKey = 1u << 2,
        KernKey = 1u << 3,
        ParagraphStyleKey = 1u << 4,
        BaselineOffsetKey = 1u << 5,
        UnderlineStyleKey = 1u << 6,
        UnderlineColorKey = 1u << 7,
        StrikethroughStyleKey = 1u << 8,
        StrikethroughColorKey = 1u << 9,
        ShadowKey = 1u << 10,
        LinkKey = 1u << 11,
        CursorKey = 1u << 12,
    };

    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    // Absolute extra space after each character, in points.
    std::optional<double> kern;
    // Shared, like the platform's paragraph style objects.
    std::shared_ptr<const ParagraphStyle> paragraphStyle;
    // Points, positive up.
    std::optional<double> baselineOffset;
    std::optional<unsigned> underlineStyle;
    std::optional<Color> underlineColor;
    std::optional<unsigned> strikethroughStyle;
    std::optional<Color> strikethroughColor;
    std::optional<Shadow> shadow;
    std::optional<QUrl> link;
    std::optional<Cursor> cursor;

    bool isEmpty() const { return *this == TextAttributes(); }
    // Members set in other replace these.
    void merge(const TextAttributes& other);
    void remove(unsigned keys);
    friend bool operator==(const TextAttributes& a, const TextAttributes& b);
};

enum StringDrawingOption : unsigned {
    UsesLineFragmentOrigin = 1u << 0,
    UsesFontLeading = 1u << 1,
    TruncatesLastVisibleLine = 1u << 5,
};

// Text with attributes over runs that cover it without gaps.
class AttributedString {
public:
    AttributedString() = default;
    explicit AttributedString(const QString& text, const TextAttributes& attributes = {});

    const QString& string() const { return m_text; }
    int length() const { return int(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }

    // The attributes at index and, when asked, the range they hold over. Out of range: empty.
    TextAttributes attributesAt(int index, TextRange* effectiveRange = nullptr) const;
    // Runs intersecting range, in order, clipped to it. stop = true ends the walk.
    void enumerateAttributes(
        TextRange range, const std::function<void(const TextAttributes&, TextRange, bool& stop)>& visit) const;
    AttributedString substring(TextRange range) const;

    // Size with unlimited width (paragraphs split at line breaks only).
    Size size() const;
    // Measured within width (size.width ≤ 0: unlimited) with line fragments (the only layout
    // used here): origin 0,0 and the used size, rounded up to whole points only by callers.
    Rect boundingRect(Size size, unsigned options = UsesLineFragmentOrigin) const;
    // As boundingRect, grown to the lines' ascent and descent where a line is shorter than its
    // font; y down from the first line's top, so its origin may lie above 0.
    Rect glyphBoundingRect(Size size, unsigned options = UsesLineFragmentOrigin) const;
    // Draws from the rect's visual top edge, upright in any space; lines that do not fit in its
    // height are left out.
    void draw(GraphicsContext& context, const Rect& rect) const;
    void draw(const Rect& rect) const;
    // Draws with the rect's origin at point (its size measured).
    void drawAtPoint(GraphicsContext& context, Point point) const;

    friend bool operator==(const AttributedString& a, const AttributedString& b);

    // The layout within width (≤ 0: unlimited), kept for the next call with the same width,
    // options, smoothing and appearance.
    std::shared_ptr<const TextLayout> layout(
        double width, unsigned options = UsesLineFragmentOrigin, bool smoothFonts = true) const;

protected:
    struct Run {
        int length;
        TextAttributes attributes;
    };
    void normalize();
    // Splits so that a run boundary falls at index; returns the run index starting there.
    std::size_t splitAt(int index);
    // Splits at both ends of the range (clipped to the text): the runs [first, last) cover it.
    std::pair<std::size_t, std::size_t> splitRange(TextRange range);

    // Drops the kept layout; every edit calls it.
    void invalidateLayout() { m_layoutCache.reset(); }

    QString m_text;
    std::vector<Run> m_runs;

private:
    friend class TextLayout;
    struct LayoutCache;
    mutable std::shared_ptr<LayoutCache> m_layoutCache;
};

class MutableAttributedString : public AttributedString {
public:
    MutableAttributedString() = default;
    explicit MutableAttributedString(const QString& text, const TextAttributes& attributes = {})
        : AttributedString(text, attributes)
    {
    }
    MutableAttributedString(const AttributedString& other) : AttributedString(other) {}

    // Ranges are clipped to the text.
    void setAttributes(const TextAttributes& attributes, TextRange range);
    void addAttributes(const TextAttributes& attributes, TextRange range);
    void removeAttributes(unsigned keys, TextRange range);
    // The replacement takes the attributes of the first replaced character (or of the one
    // before when the range is empty).
    void replaceCharacters(TextRange range, const QString& text);
    void replaceCharacters(TextRange range, const AttributedString& text);
    void insert(const AttributedString& text, int index);
    void append(const AttributedString& text);
    void append(const QString& text, const TextAttributes& attributes);
    void deleteCharacters(TextRange range);
    void setForegroundColor(const Color& color) { addAttributes(withColor(color), {0, length()}); }
    AttributedString copy() const { return *this; }

private:
    static TextAttributes withColor(const Color& color)
    {
        TextAttributes a;
        a.foregroundColor = color;
        return a;
    }
    TextRange clip(TextRange range) const;
};

} // namespace ui
