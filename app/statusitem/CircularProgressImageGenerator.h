#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

namespace app {

// The status item's ring: a faint full circle and, over it, an arc from the top running
// clockwise for the used share. Drawn at any size; the design size is 14 with a 3-wide line.
class CircularProgressImageGenerator {
public:
    static constexpr double kDesignSize = 14;

    double lineWidth = 3;
    QColor progressColor;
    QColor backgroundRingColor;
    double startAngle = 90; // degrees, counter-clockwise from the right

    // Colours for a light tray (the design's) or a dark one.
    explicit CircularProgressImageGenerator(bool darkTray = false);

    // Progress below 0 or not a number draws only the background ring; above 1 a full ring.
    static double clampedProgress(double progress);
    // The sweep of the arc in degrees (negative: clockwise).
    double sweepFor(double progress) const { return -360.0 * clampedProgress(progress); }

    void draw(QPainter& painter, const QRectF& square, double progress) const;
    QImage generate(double progress, int pixels) const;
};

} // namespace app
