#include "styles/StyledText.h"

#include <algorithm>

StyledText::StyledText(QString text, std::vector<TagRange> tags, std::vector<TagStyle> styles, Tuner tuner)
    : text_(std::move(text)), tags_(std::move(tags)), styles_(std::move(styles)), tuner_(std::move(tuner))
{
}

StyledText StyledText::styleAll(const TagStyle& style) const
{
    StyledText s = *this;
    s.base_ = base_ ? base_->merged(style) : style;
    return s;
}

ui::AttributedString StyledText::attributedString() const
{
    ui::MutableAttributedString out(text_, base_ ? base_->attributes : ui::TextAttributes());
    const int length = int(text_.size());
    // Outer tags open first, so inner tags override them.
    for (const TagRange& tag : tags_) {
        if (tag.range.length <= 0)
            continue;
        const TagStyle* style = nullptr;
        for (const TagStyle& s : styles_) {
            if (s.name == tag.name) {
                style = &s;
                break;
            }
        }
        if (!style)
            continue;
        const int from = std::clamp(tag.range.location, 0, length);
        const int to = std::clamp(tag.range.end(), from, length);
        const TagStyle tuned = tuner_ ? tuner_(*style, tag.name) : *style;
        out.addAttributes(tuned.attributes, {from, to - from});
    }
    return out;
}
