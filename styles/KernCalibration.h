#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace styles {

// The bisection shared by the kern calibrations: the interpolation in [−5, 5] at which a
// style's boilerplate sample is as wide as the design measured it.
class KernCalibration {
public:
    KernCalibration() = delete;

    struct Result {
        QString name;
        float calibrated;
        float shipped;
        // Counts towards printing (more than 0.001 apart, and in a pass where it counts).
        bool differs;
    };

    // width(x): the sample's width with interpolation x; a larger x gives a narrower line.
    static float bisect(const std::function<double(float)>& width, double target);
    // "case .<name>: return <value %.4f>" per result when any result differs, else nothing.
    static QStringList lines(const std::vector<Result>& results);
};

} // namespace styles
