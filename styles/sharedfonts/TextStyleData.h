#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <utility>

#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "styles/sharedfonts/FigmaFontWeight.h"

namespace styles {

namespace ZTCocoaPackage {

// One design text style of the shared library: its font comes from an installed face of the
// design family when there is one, else from the system fonts.
struct TextStyleData {
    enum class TextCase { upper, lower, title, original };

    QString name;
    FigmaFontWeight weight = FigmaFontWeight::regular;
    double size = 13;
    std::optional<float> kern;
    double boilerplateWidth = 0;
    std::optional<TextCase> textCase;
    std::optional<double> lineHeight;

    struct ResolvedFont {
        bool usedSystemFont;
        ui::Font font;
    };
    // "Azeret Mono" is set as "SF Mono" and "Roboto" as "SF Pro Text", then resolved by the
    // shared font manager.
    ResolvedFont font() const;
    ui::Font monospacedSystemFont() const;

    // The sample in upper or lower case; unchanged for title and original.
    static QString boilerplateString(TextCase textCase);
    static QString boilerplateSample();

    static std::shared_ptr<ui::ParagraphStyle> paragraphStyle(
        ui::TextAlignment alignment, std::optional<double> lineHeight, ui::LineBreakMode lineBreakMode);
};

} // namespace ZTCocoaPackage

} // namespace styles
