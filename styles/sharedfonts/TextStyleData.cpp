/*
 * Turns a design text style into a font, either through the shared font manager or directly as a
 * monospaced system font, and supplies sample text and paragraph styles. Both font paths split the
 * style's weight into a platform weight and an italic flag.
 */
#include "styles/sharedfonts/TextStyleData.h"

#include "styles/TextStyleData.h"
#include "styles/sharedfonts/ZTFontsManager.h"

namespace styles {

namespace ZTCocoaPackage {

TextStyleData::ResolvedFont TextStyleData::font() const
{
    QString family = name;
    if (family == QLatin1String("Azeret Mono"))
        family = QStringLiteral("SF Mono");
    else if (family == QLatin1String("Roboto"))
        family = QStringLiteral("SF Pro Text");
    // The monospaced flag stays false even for "SF Mono": true would make the manager skip the
    // installed faces and return a system font at once.
    auto [usedSystemFont, f] = ZTFontsManager::shared().font(family, fontWeight(weight), isItalic(weight), false, size);
    return {usedSystemFont, f};
}

ui::Font TextStyleData::monospacedSystemFont() const
{
    ZTFontsManager::shared().loadFonts();
    ui::Font f = ui::Font::monospacedSystemFont(size, fontWeight(weight));
    return isItalic(weight) ? f.italic() : f;
}

QString TextStyleData::boilerplateSample()
{
    return QStringLiteral("Lorem Ipsum is simply dummy text of the printing and typesetting industry. Lorem Ipsum "
                          "has been the industry's standard dummy text ever since the 1500s");
}

QString TextStyleData::boilerplateString(TextCase textCase)
{
    switch (textCase) {
    case TextCase::upper:
        return boilerplateSample().toUpper();
    case TextCase::lower:
        return boilerplateSample().toLower();
    // Title case is not applied: both cases leave the switch and return the sample as written.
    case TextCase::title:
    case TextCase::original:
        break;
    }
    return boilerplateSample();
}

std::shared_ptr<ui::ParagraphStyle> TextStyleData::paragraphStyle(
    ui::TextAlignment alignment, std::optional<double> lineHeight, ui::LineBreakMode lineBreakMode)
{
    // The styles:: qualifier is needed: inside this struct a plain TextStyleData names the struct
    // itself, and the call would recurse without end.
    return styles::TextStyleData::paragraphStyle(alignment, lineHeight, lineBreakMode);
}

} // namespace ZTCocoaPackage

} // namespace styles
