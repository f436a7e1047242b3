#pragma once

#include <memory>
#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "styles/sharedstyles/FigmaColor.h"
#include "styles/sharedstyles/FigmaTextStyle.h"
#include "styles/sharedstyles/TagweaveBridge.h"

namespace styles {

namespace ZTFigmaStyles {

// Builders of new shared-window bridges configured on TagweaveBridge::DefaultTag().
class TextStyleApplierGenerator {
public:
    TextStyleApplierGenerator() = delete;

    // P (a given line height replaces the style's), F, C, K.
    static std::shared_ptr<TagweaveBridge> applier(const FigmaTextStyle& style, const ui::Color& color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail, std::optional<float> kern = std::nullopt,
        std::optional<double> lineHeight = std::nullopt, std::optional<float> interpolation = std::nullopt);
    // The same with the palette colour's colour and no interpolation.
    static std::shared_ptr<TagweaveBridge> applier(const FigmaTextStyle& style, const FigmaColor& color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail, std::optional<float> kern = std::nullopt,
        std::optional<double> lineHeight = std::nullopt);
};

} // namespace ZTFigmaStyles

} // namespace styles
