#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "styles/FigmaColor.h"
#include "styles/FigmaTextStyle.h"
#include "styles/MutableTextStyleApplier.h"
#include "styles/TagweaveBridgeCore.h"
#include "styles/TextStyleApplier.h"

namespace styles {

// The application's text-style bridge: styles per tag, turned into attributed strings.
// Its class properties (DefaultTag, useSystemFontInterpolation) are its own.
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

    virtual void setStrikethrough(const QString& tag);
    // The tag's attributes (DefaultTag when none is given); the empty tag's are the default style's.
    virtual ui::TextAttributes attributesFor(const std::optional<QString>& tag = std::nullopt) const;
    // The same default style and styles; kern values and interpolations start empty.
    virtual std::shared_ptr<TagweaveBridge> copy() const;

    // P, F, C, K on the tag.
    TagweaveBridge& apply(const QString& tag, FigmaTextStyle style, FigmaColor color,
        ui::TextAlignment alignment = ui::TextAlignment::Left,
        ui::LineBreakMode lineBreakMode = ui::LineBreakMode::ByTruncatingTail,
        std::optional<float> kern = std::nullopt) override;
    TagweaveBridge& link(const QUrl& url, const QString& tag) override;

    // For callers holding styles and colours as raw values. A value outside its table is
    // reported and its steps are left out.
    void bridgedApplyWithFigmaStyle(long long style, long long color, ui::TextAlignment alignment,
        ui::LineBreakMode lineBreakMode, const QString& tag);
    // F, K, C: no paragraph style.
    void bridgedApplyWithFigmaStyle(long long style, long long color, const QString& tag);
    void applyFigmaStyleForTag(FigmaTextStyle style, FigmaColor color, const QString& tag);
    // F, K, then C only with a colour.
    void applyFigmaStyleForTagKeepingColor(FigmaTextStyle style, std::optional<FigmaColor> color, const QString& tag);

    // The steps, for the builders.
    void applyParagraphStep(
        FigmaTextStyle style, ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, const QString& tag);
    void applyFontStep(FigmaTextStyle style, const QString& tag) { setFont(style.font(), tag); }
    void applyKernStep(
        FigmaTextStyle style, std::optional<float> kern, std::optional<float> interpolation, const QString& tag)
    {
        setKern(style.effectiveKern(kern, interpolation), tag);
    }

protected:
    bool interpolationEnabled() const override { return useSystemFontInterpolation(); }
};

} // namespace styles
