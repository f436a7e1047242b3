#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"
#include "styles/FigmaFontWeight.h"

namespace styles {

// One design text style of the application. The family is the design tool's name; the
// application always sets its text in the system fonts.
struct TextStyleData {
    QString name;
    FigmaFontWeight weight = FigmaFontWeight::regular;
    double size = 13;
    std::optional<float> kern;
    // Width in points of the boilerplate sample set on one line in this style.
    double boilerplateWidth = 0;
    // Both the minimum and the maximum line height when present.
    std::optional<double> lineHeight;

    // The monospaced system font for "SF Mono" and "Azeret Mono", the system font otherwise, at
    // the style's size and weight; never italic.
    ui::Font font() const;

    // A new paragraph style: the default one with the alignment, the line height (when given) as
    // minimum and maximum, and the line-break mode.
    static std::shared_ptr<ui::ParagraphStyle> paragraphStyle(
        ui::TextAlignment alignment, std::optional<double> lineHeight, ui::LineBreakMode lineBreakMode);
};

} // namespace styles
