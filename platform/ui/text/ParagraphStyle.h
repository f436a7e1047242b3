#pragma once

#include <memory>

namespace ui {

enum class TextAlignment { Left, Right, Center, Justified, Natural };
enum class LineBreakMode {
    ByWordWrapping,
    ByCharWrapping,
    ByClipping,
    ByTruncatingHead,
    ByTruncatingTail,
    ByTruncatingMiddle
};

inline bool isTruncating(LineBreakMode mode)
{
    return mode == LineBreakMode::ByTruncatingHead || mode == LineBreakMode::ByTruncatingTail
        || mode == LineBreakMode::ByTruncatingMiddle;
}

// Paragraph settings, in points. A tail indent ≤ 0 is measured from the trailing edge of the
// container, a positive one from the leading edge. Line heights of 0 mean "no limit".
struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::Natural;
    LineBreakMode lineBreakMode = LineBreakMode::ByWordWrapping;
    double firstLineHeadIndent = 0;
    double headIndent = 0;
    double tailIndent = 0;
    double minimumLineHeight = 0;
    double maximumLineHeight = 0;
    double lineHeightMultiple = 0;
    double lineSpacing = 0;
    double paragraphSpacing = 0;
    double paragraphSpacingBefore = 0;
    // Kept for callers that set them; Qt has no tightening before truncation.
    float hyphenationFactor = 0;
    bool allowsDefaultTighteningForTruncation = false;

    static std::shared_ptr<const ParagraphStyle> defaultStyle();
    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

} // namespace ui
