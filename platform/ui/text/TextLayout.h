#pragma once

#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/Geometry.h"

class QPainter;

namespace ui {

// Lays out an attributed string in a container of a given width, in upright top-left
// coordinates (y down from the container's top), and answers the queries text views need.
class TextLayout {
public:
    struct LineFragment {
        // The line's box across the container, and the part the glyphs use.
        Rect rect;
        Rect usedRect;
        // Distance of the baseline from the top of the container.
        double baseline = 0;
        TextRange characterRange;
    };

    // width ≤ 0 or not finite: unlimited. smoothFonts off = grey-scale anti-aliased glyphs.
    TextLayout(
        const AttributedString& text, double width, unsigned options = UsesLineFragmentOrigin, bool smoothFonts = true);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    const std::vector<LineFragment>& lineFragments() const { return m_lines; }
    // Width of the widest line and the height of all lines.
    Size usedSize() const { return m_used; }
    // The used rect grown to every line's ascent and descent: where a line shorter than its
    // font puts glyphs above or below the lines (y down, so the top may be negative).
    Rect glyphBounds() const { return m_glyphBounds; }
    // The text actually laid out (differs from the input after truncation).
    const AttributedString& displayedString() const { return m_shown; }
    bool isTruncated() const { return m_truncated; }

    // The character nearest the point (clamped to the text), in the input string's indexes
    // where no truncation happened.
    int characterIndexAt(Point point) const;
    // The link at the point, if a linked character is under it.
    std::optional<QUrl> linkAt(Point point) const;
    // The rect of one character.
    Rect boundingRectForCharacter(int index) const;
    // The line holding the character (the last line past the end), or −1 without lines.
    int lineFragmentIndexForCharacter(int index) const;
    // One rect per line the range covers, as tall as the line.
    std::vector<Rect> enclosingRectsForRange(TextRange range) const;

    // Draws at origin (the container's top-left) in a y-down painter space. With a height, lines
    // that do not fit in it are left out (the first line always shows).
    void draw(QPainter& painter, const QPointF& origin, double height = -1) const;

private:
    struct Paragraph;
    void build(double width, unsigned options, bool smoothFonts);
    const Paragraph* paragraphForLine(std::size_t line, int* lineInParagraph) const;

    AttributedString m_shown;
    std::vector<std::unique_ptr<Paragraph>> m_paragraphs;
    std::vector<LineFragment> m_lines;
    Size m_used;
    Rect m_glyphBounds;
    bool m_truncated = false;
};

} // namespace ui
