#pragma once

#include <QStringList>

#include <vector>

#include "styles/KernCalibration.h"
#include "styles/sharedstyles/FigmaTextStyle.h"

namespace styles {

namespace ZTFigmaStyles {

// The shared windows' kern calibration: one pass with system fonts forced, one with installed
// faces allowed. The font manager's forceSystem is restored afterwards.
class FigmaTextStyleBoilerplateString {
public:
    FigmaTextStyleBoilerplateString() = delete;

    static double sampleWidth(const FigmaTextStyle& style, float interpolation);
    struct Passes {
        std::vector<KernCalibration::Result> systemFonts;
        std::vector<KernCalibration::Result> installedFonts;
    };
    static Passes calibrate(const std::vector<const FigmaTextStyle*>& styles);
    // The lines of both passes, first the system-font pass.
    static QStringList calibrationLines(const std::vector<const FigmaTextStyle*>& styles);
};

} // namespace ZTFigmaStyles

} // namespace styles
