#pragma once

#include <QString>

#include "styles/sharedfonts/TextStyleData.h"

namespace styles {

namespace ZTFigmaStyles {

// A text style of the shared windows, with the kern corrections for the two ways its font can
// resolve. Implementations also offer allCases().
class FigmaTextStyle {
public:
    virtual ~FigmaTextStyle() = default;
    virtual ZTCocoaPackage::TextStyleData textStyleData() const = 0;
    // Used when the font resolved to a system font.
    virtual float systemFontInterpolation() const = 0;
    // Used when an installed face of the family was found.
    virtual float installedFontInterpolation() const = 0;
    virtual QString name() const = 0;
};

} // namespace ZTFigmaStyles

} // namespace styles
