/*
 * Creates a bridge already configured on the default tag and hands it out under shared ownership.
 * Both overloads end in the first, which runs the paragraph, font, colour and kern steps.
 */
#include "styles/sharedstyles/TextStyleApplierGenerator.h"

namespace styles {

namespace ZTFigmaStyles {

std::shared_ptr<TagweaveBridge> TextStyleApplierGenerator::applier(const FigmaTextStyle& style, const ui::Color& color,
    ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, std::optional<float> kern,
    std::optional<double> lineHeight, std::optional<float> interpolation)
{
    auto bridge = std::make_shared<TagweaveBridge>();
    const QString tag = TagweaveBridge::DefaultTag();
    bridge->applyParagraphStep(style, alignment, lineBreakMode, lineHeight, tag);
    bridge->applyFontStep(style, tag);
    bridge->setForegroundColor(color, tag);
    // If both are given, the kern wins and the interpolation is ignored.
    bridge->applyKernStep(style, kern, interpolation, tag);
    return bridge;
}

std::shared_ptr<TagweaveBridge> TextStyleApplierGenerator::applier(const FigmaTextStyle& style, const FigmaColor& color,
    ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, std::optional<float> kern,
    std::optional<double> lineHeight)
{
    // The design colour is read once, here. Leaving the interpolation empty lets the font's
    // resolution choose the correction.
    return applier(style, color.color(), alignment, lineBreakMode, kern, lineHeight, std::nullopt);
}

} // namespace ZTFigmaStyles

} // namespace styles
