#pragma once

#include <QColor>
#include <QImage>

#include "platform/ui/layers/AnimationClock.h"

namespace layertest {

// Drives the shared animation clock by hand for the length of a test.
class ManualClock {
public:
    explicit ManualClock(double start = 100.0)
    {
        ui::AnimationClock::shared().setManual(true);
        ui::AnimationClock::shared().setTime(start);
    }
    ~ManualClock() { ui::AnimationClock::shared().setManual(false); }
    void set(double t) { ui::AnimationClock::shared().setTime(t); }
    double now() const { return ui::AnimationClock::shared().now(); }
};

// The pixel at (x, y) of an image, counted from its top-left corner in points.
inline QColor pixel(const QImage& image, int x, int y)
{
    const double dpr = image.devicePixelRatio();
    return image.pixelColor(int(x * dpr), int(y * dpr));
}

inline bool isTransparent(const QColor& c)
{
    return c.alpha() < 8;
}
inline bool isNear(const QColor& a, const QColor& b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace layertest
