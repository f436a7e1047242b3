/*
 * Finds, for each style, the kern interpolation that brings the sample text to the style's design
 * width, and compares it with the value the style ships. Each measurement builds a fresh applier,
 * which resolves its font through the shared manager, so the manager's force-system flag decides
 * what a pass measures.
 */
#include "styles/sharedstyles/FigmaTextStyleBoilerplateString.h"

#include <cmath>

#include "styles/sharedfonts/ZTFontsManager.h"
#include "styles/sharedstyles/TextStyleApplierGenerator.h"

namespace styles {

namespace ZTFigmaStyles {

double FigmaTextStyleBoilerplateString::sampleWidth(const FigmaTextStyle& style, float interpolation)
{
    // The kern argument must stay empty: a given kern overrides the interpolation, and the width
    // would no longer change during the search.
    auto applier = TextStyleApplierGenerator::applier(style, ui::Color::white(), ui::TextAlignment::Left,
        ui::LineBreakMode::ByTruncatingTail, std::nullopt, std::nullopt, interpolation);
    return applier->convertString(ZTCocoaPackage::TextStyleData::boilerplateSample()).size().width;
}

FigmaTextStyleBoilerplateString::Passes FigmaTextStyleBoilerplateString::calibrate(
    const std::vector<const FigmaTextStyle*>& styles)
{
    auto& manager = ZTCocoaPackage::ZTFontsManager::shared();
    const bool saved = manager.forceSystem();
    Passes passes;
    for (bool force : {true, false}) {
        // Must be set before the first measurement of the pass, because fonts are resolved anew
        // for each sample.
        manager.setForceSystem(force);
        auto& results = force ? passes.systemFonts : passes.installedFonts;
        for (const FigmaTextStyle* style : styles) {
            const float x = KernCalibration::bisect(
                [style](float i) { return sampleWidth(*style, i); }, style->textStyleData().boilerplateWidth);
            const float shipped = force ? style->systemFontInterpolation() : style->installedFontInterpolation();
            // In the second pass only styles set in an installed face count.
            const bool counts = force || !style->textStyleData().font().usedSystemFont;
            // A difference above 0.001 sets the last field: 0.252 found against 0.250 shipped
            // does, 0.2505 does not.
            results.push_back({style->name(), x, shipped, counts && std::abs(x - shipped) > 0.001f});
        }
    }
    manager.setForceSystem(saved);
    return passes;
}

QStringList FigmaTextStyleBoilerplateString::calibrationLines(const std::vector<const FigmaTextStyle*>& styles)
{
    const Passes passes = calibrate(styles);
    return KernCalibration::lines(passes.systemFonts) + KernCalibration::lines(passes.installedFonts);
}

} // namespace ZTFigmaStyles

} // namespace styles
