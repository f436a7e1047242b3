#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/text/AttributedString.h"
#include "styles/TagStyle.h"

namespace styles {

// Text with its markup removed, the places its tags covered and the styles to give them.
class StyledText {
public:
    // One tag's extent in the plain text, in the order the tags opened.
    struct TagRange {
        QString name;
        ui::TextRange range;
    };
    using Tuner = std::function<TagStyle(const TagStyle& style, const QString& tagName)>;

    StyledText() = default;
    StyledText(QString text, std::vector<TagRange> tags, std::vector<TagStyle> styles, Tuner tuner);

    const QString& string() const { return m_text; }
    const std::vector<TagRange>& tags() const { return m_tags; }

    // The same text with a style under all of it; tag styles apply over it.
    StyledText styleAll(const TagStyle& style) const;
    ui::AttributedString attributedString() const;

private:
    QString m_text;
    std::vector<TagRange> m_tags;
    std::vector<TagStyle> m_styles;
    Tuner m_tuner;
    std::optional<TagStyle> m_base;
};

} // namespace styles
