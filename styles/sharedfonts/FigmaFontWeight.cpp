/*
 * Splits a design weight into the two things a font request needs: the platform weight and,
 * separately, the italic flag.
 */
#include "styles/sharedfonts/FigmaFontWeight.h"

namespace styles {

namespace ZTCocoaPackage {

ui::FontWeight fontWeight(FigmaFontWeight weight)
{
    switch (weight) {
    case FigmaFontWeight::medium:
        return ui::FontWeight::Medium;
    case FigmaFontWeight::bold:
        return ui::FontWeight::Bold;
    case FigmaFontWeight::regular:
        return ui::FontWeight::Regular;
    case FigmaFontWeight::light:
        return ui::FontWeight::Light;
    case FigmaFontWeight::semibold:
        return ui::FontWeight::Semibold;
    case FigmaFontWeight::heavy:
        return ui::FontWeight::Heavy;
    // The slant is dropped here, so a caller that skips isItalic() gets an upright Medium.
    case FigmaFontWeight::mediumItalic:
        return ui::FontWeight::Medium;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return ui::FontWeight::Regular;
}

bool isItalic(FigmaFontWeight weight)
{
    return weight == FigmaFontWeight::mediumItalic;
}

} // namespace ZTCocoaPackage

} // namespace styles
