#pragma once

#include <QString>

#include <optional>

#include "styles/TagweaveBridgeCore.h"
#include "styles/sharedstyles/FigmaColor.h"
#include "styles/sharedstyles/FigmaTextStyle.h"
#include "styles/sharedstyles/MutableTextStyleApplier.h"
#include "styles/sharedstyles/TextStyleApplier.h"

namespace styles {

namespace ZTFigmaStyles {

// The shared windows' text-style bridge, with class properties of its own.
class TagweaveBridge : public TagweaveBridgeCore,
                       public TagweaveBridgeClassProperties<TagweaveBridge>,
                       public TextStyleApplier,
                       public MutableTextStyleApplier {
public:
    TagweaveBridge() = default;

    ui::AttributedString convertString(const QString& text) const override
    {
        return TagweaveBridgeCore::convertString(text);
    }

    // The shared-window kern rule: the given kern, else the style's kern (0 when none) minus the
    // given interpolation, else minus the interpolation for the way the style's font resolved.
    static float kernFor(const FigmaTextStyle& style, std::optional<float> kern = std::nullopt,
        std::optional<float> interpolation = std::nullopt);

    // P, F, C, K on the tag.
    TagweaveBridge& apply(const QString& tag, const FigmaTextStyle& style, const FigmaColor& color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail,
        std::optional<float> kern = std::nullopt) override;
    TagweaveBridge& link(const QUrl& url, const QString& tag) override;
    // F, K, then C only with a colour; no paragraph style.
    void apply(const FigmaTextStyle& figmaStyle, const FigmaColor* color, const QString& tag);

    // The steps, for the builders.
    void applyParagraphStep(const FigmaTextStyle& style, ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode,
        std::optional<double> lineHeight, const QString& tag);
    void applyFontStep(const FigmaTextStyle& style, const QString& tag)
    {
        setFont(style.textStyleData().font().font, tag);
    }
    void applyKernStep(
        const FigmaTextStyle& style, std::optional<float> kern, std::optional<float> interpolation, const QString& tag)
    {
        setKern(kernFor(style, kern, interpolation), tag);
    }

protected:
    bool interpolationEnabled() const override { return useSystemFontInterpolation(); }
};

} // namespace ZTFigmaStyles

} // namespace styles
