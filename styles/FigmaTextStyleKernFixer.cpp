/*
 * Finds, for each style, the interpolation at which a fixed sample line gets the style's recorded
 * width, by handing sampleWidth to the bisection, which converts the sample anew for every trial
 * value.
 */
#include "styles/FigmaTextStyleKernFixer.h"

#include <cmath>

#include "styles/TextStyleApplierGenerator.h"
#include "styles/sharedfonts/TextStyleData.h"

namespace styles {

double FigmaTextStyleKernFixer::sampleWidth(FigmaTextStyle style, float interpolation)
{
    auto applier = TextStyleApplierGenerator::applier(style, ui::Color::white(), ui::TextAlignment::Left,
        ui::LineBreakMode::ByTruncatingTail, std::nullopt, interpolation);
    return applier->convertString(ZTCocoaPackage::TextStyleData::boilerplateSample()).size().width;
}

std::vector<KernCalibration::Result> FigmaTextStyleKernFixer::calibrate()
{
    std::vector<KernCalibration::Result> results;
    for (FigmaTextStyle style : FigmaTextStyle::allCases()) {
        const float x = KernCalibration::bisect(
            [style](float i) { return sampleWidth(style, i); }, style.styleParameters().boilerplateWidth);
        // The result holds the found and the stored value side by side; a gap of 0.0005 is not
        // flagged, one of 0.002 is.
        results.push_back({style.name(), x, style.interpolation(), std::abs(x - style.interpolation()) > 0.001f});
    }
    return results;
}

} // namespace styles
