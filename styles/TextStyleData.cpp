/*
 * Turns a design style's name, weight and size into a system font, and builds paragraph styles
 * from layout settings.
 */
#include "styles/TextStyleData.h"

namespace styles {

ui::Font TextStyleData::font() const
{
    if (name == QLatin1String("SF Mono") || name == QLatin1String("Azeret Mono"))
        return ui::Font::monospacedSystemFont(size, fontWeight(weight));
    return ui::Font::systemFont(size, fontWeight(weight));
}

std::shared_ptr<ui::ParagraphStyle> TextStyleData::paragraphStyle(
    ui::TextAlignment alignment, std::optional<double> lineHeight, ui::LineBreakMode lineBreakMode)
{
    // Copied, so the shared default style stays unchanged; without a line height the copy keeps
    // the default's minimum and maximum.
    auto style = std::make_shared<ui::ParagraphStyle>(*ui::ParagraphStyle::defaultStyle());
    style->alignment = alignment;
    if (lineHeight) {
        style->minimumLineHeight = *lineHeight;
        style->maximumLineHeight = *lineHeight;
    }
    style->lineBreakMode = lineBreakMode;
    return style;
}

} // namespace styles
