#pragma once

#include <QStringList>

#include <vector>

#include "styles/FigmaTextStyle.h"
#include "styles/KernCalibration.h"

namespace styles {

// The application's kern calibration. fix() is what start-up calls: it does nothing.
class FigmaTextStyleKernFixer {
public:
    FigmaTextStyleKernFixer() = delete;

    static void fix() {}

    // The sample's width in the style with a trial interpolation.
    static double sampleWidth(FigmaTextStyle style, float interpolation);
    // One result per style, in raw order.
    static std::vector<KernCalibration::Result> calibrate();
    // The table lines to print (none when every style is within 0.001 of the table).
    static QStringList calibrationLines() { return KernCalibration::lines(calibrate()); }
};

} // namespace styles
