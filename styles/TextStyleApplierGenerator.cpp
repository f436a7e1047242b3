/*
 * Builds a new bridge on each call and hands it to the caller as a shared pointer. The first
 * overload leaves all steps to the bridge's own apply, while the other two run the paragraph,
 * font, colour and kern steps themselves.
 */
#include "styles/TextStyleApplierGenerator.h"

namespace styles {

std::shared_ptr<TagweaveBridge> TextStyleApplierGenerator::applier(FigmaTextStyle style, FigmaColor color,
    ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, std::optional<float> kern)
{
    auto bridge = std::make_shared<TagweaveBridge>();
    bridge->apply(TagweaveBridge::DefaultTag(), style, color, alignment, lineBreakMode, kern);
    return bridge;
}

std::shared_ptr<TagweaveBridge> TextStyleApplierGenerator::applier(FigmaTextStyle style, const ui::Color& color,
    ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, std::optional<float> kern,
    std::optional<float> interpolation)
{
    auto bridge = std::make_shared<TagweaveBridge>();
    // Read once, so that the four steps below style the same tag.
    const QString tag = TagweaveBridge::DefaultTag();
    bridge->applyParagraphStep(style, alignment, lineBreakMode, tag);
    bridge->applyFontStep(style, tag);
    bridge->setForegroundColor(color, tag);
    // Comes after the font step: in TagweaveBridgeCore, setFont can record an interpolation for
    // the tag, which effectiveKern adds to the set kern.
    bridge->applyKernStep(style, kern, interpolation, tag);
    return bridge;
}

std::shared_ptr<TagweaveBridge> TextStyleApplierGenerator::applier(const ui::Color& color, const ui::Font& font,
    std::optional<float> kern, std::optional<double> lineHeight, ui::TextAlignment alignment,
    ui::LineBreakMode lineBreakMode)
{
    auto bridge = std::make_shared<TagweaveBridge>();
    const QString tag = TagweaveBridge::DefaultTag();
    bridge->setParagraphStyle(TextStyleData::paragraphStyle(alignment, lineHeight, lineBreakMode), tag);
    bridge->setFont(font, tag);
    bridge->setForegroundColor(color, tag);
    // Tests presence, not value: a kern of 0 is still set, and only nullopt skips the call.
    if (kern)
        bridge->setKern(*kern, tag);
    return bridge;
}

} // namespace styles
