#pragma once

#include <memory>
#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"
#include "styles/TagweaveBridge.h"

namespace styles {

// Builders of new bridges configured on TagweaveBridge::DefaultTag(). With the empty default
// tag an applier styles the whole converted text. The caller owns the bridge.
class TextStyleApplierGenerator {
public:
    TextStyleApplierGenerator() = delete;

    // P, F, C, K.
    static std::shared_ptr<TagweaveBridge> applier(FigmaTextStyle style, FigmaColor color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail,
        std::optional<float> kern = std::nullopt);
    // P, F, C, K with the kern computed from the given interpolation when no kern is given.
    static std::shared_ptr<TagweaveBridge> applier(FigmaTextStyle style, const ui::Color& color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail, std::optional<float> kern = std::nullopt,
        std::optional<float> interpolation = std::nullopt);
    // P with the given line height, F with the font, C, then K only with a kern.
    static std::shared_ptr<TagweaveBridge> applier(const ui::Color& color, const ui::Font& font,
        std::optional<float> kern = std::nullopt, std::optional<double> lineHeight = std::nullopt,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail);
};

} // namespace styles
