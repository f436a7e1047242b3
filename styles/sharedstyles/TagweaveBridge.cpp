/*
 * Applies a design text style to a tag as separate paragraph, font, colour and kern steps. The
 * kern step resolves the style's font again to learn whether it is a system font, since that
 * selects the correction to subtract.
 */
#include "styles/sharedstyles/TagweaveBridge.h"

namespace styles {

namespace ZTFigmaStyles {

float TagweaveBridge::kernFor(
    const FigmaTextStyle& style, std::optional<float> kern, std::optional<float> interpolation)
{
    // A given kern is final: no interpolation is subtracted from it, and the font is not resolved.
    if (kern)
        return *kern;
    const ZTCocoaPackage::TextStyleData data = style.textStyleData();
    const float base = data.kern.value_or(0.0f);
    const bool usedSystemFont = data.font().usedSystemFont;
    if (interpolation)
        return base - *interpolation;
    // With a style kern of 0.5 and an installed-face interpolation of 0.2 the result is 0.3; with
    // no style kern it is -0.2.
    return base - (usedSystemFont ? style.systemFontInterpolation() : style.installedFontInterpolation());
}

void TagweaveBridge::applyParagraphStep(const FigmaTextStyle& style, ui::TextAlignment alignment,
    ui::LineBreakMode lineBreakMode, std::optional<double> lineHeight, const QString& tag)
{
    // A given line height wins over the style's own; when neither is set, the paragraph style is
    // built without one.
    const std::optional<double> height = lineHeight ? lineHeight : style.textStyleData().lineHeight;
    setParagraphStyle(ZTCocoaPackage::TextStyleData::paragraphStyle(alignment, height, lineBreakMode), tag);
}

TagweaveBridge& TagweaveBridge::apply(const QString& tag, const FigmaTextStyle& style, const FigmaColor& color,
    ui::TextAlignment alignment, ui::LineBreakMode lineBreakMode, std::optional<float> kern)
{
    // The empty line height lets the style's own value through.
    applyParagraphStep(style, alignment, lineBreakMode, std::nullopt, tag);
    applyFontStep(style, tag);
    setForegroundColor(color.color(), tag);
    applyKernStep(style, kern, std::nullopt, tag);
    return *this;
}

TagweaveBridge& TagweaveBridge::link(const QUrl& url, const QString& tag)
{
    setLink(url, tag);
    return *this;
}

void TagweaveBridge::apply(const FigmaTextStyle& figmaStyle, const FigmaColor* color, const QString& tag)
{
    applyFontStep(figmaStyle, tag);
    applyKernStep(figmaStyle, std::nullopt, std::nullopt, tag);
    if (color)
        setForegroundColor(color->color(), tag);
}

} // namespace ZTFigmaStyles

} // namespace styles
