/*
 * Builds an attributed string in layers, the base style under all of the text and then the style
 * of each tag range in opening order, without changing the object itself.
 */
#include "styles/StyledText.h"

#include <algorithm>

namespace styles {

StyledText::StyledText(QString text, std::vector<TagRange> tags, std::vector<TagStyle> styles, Tuner tuner)
    : m_text(std::move(text)), m_tags(std::move(tags)), m_styles(std::move(styles)), m_tuner(std::move(tuner))
{
}

StyledText StyledText::styleAll(const TagStyle& style) const
{
    StyledText s = *this;
    s.m_base = m_base ? m_base->merged(style) : style;
    return s;
}

ui::AttributedString StyledText::attributedString() const
{
    ui::MutableAttributedString out(m_text, m_base ? m_base->attributes : ui::TextAttributes());
    const int length = int(m_text.size());
    // Outer tags open first, so inner tags override them.
    for (const TagRange& tag : m_tags) {
        if (tag.range.length <= 0)
            continue;
        const TagStyle* style = nullptr;
        // Of two styles with one name the first is used; a tag without a style adds nothing.
        for (const TagStyle& s : m_styles) {
            if (s.name == tag.name) {
                style = &s;
                break;
            }
        }
        if (!style)
            continue;
        const int from = std::clamp(tag.range.location, 0, length);
        // A range from 3 to 13 over 5 characters becomes location 3, length 2.
        const int to = std::clamp(tag.range.end(), from, length);
        const TagStyle tuned = m_tuner ? m_tuner(*style, tag.name) : *style;
        out.addAttributes(tuned.attributes, {from, to - from});
    }
    return out;
}

} // namespace styles
