/*
 * Computes the value of one key path at a given time and writes it into the layer's properties.
 * The end points come from whichever of the from, to and by values are set, with the current value
 * filling a gap. Pictures take a separate path that stores both images and a blend fraction.
 */
#include "platform/ui/BasicAnimation.h"

#include <QImage>

#include <algorithm>

#include "platform/ui/AnimationValue.h"
#include "platform/ui/LayerProperties.h"

namespace ui {

QVariant BasicAnimation::valueAtFraction(double fraction, const QVariant& current) const
{
    QVariant start, end;
    const bool f = from_.isValid(), t = to_.isValid(), b = by_.isValid();
    // With all three set, from and to decide and by is ignored.
    if (f && t) {
        start = from_;
        end = to_;
    } else if (f && b) {
        start = from_;
        end = AnimationValue::add(from_, by_);
    } else if (b && t) {
        // The start is derived: to 20 and by 5 run from 15 to 20.
        start = AnimationValue::subtract(to_, by_);
        end = to_;
    } else if (f) {
        start = from_;
        end = current;
    } else if (t) {
        start = current;
        end = to_;
    } else if (b) {
        start = current;
        end = AnimationValue::add(current, by_);
    } else {
        return current;
    }
    return AnimationValue::interpolate(start, end, fraction);
}

void BasicAnimation::apply(double parentTime, LayerProperties& properties) const
{
    auto t = localTime(parentTime);
    if (!t)
        return;
    // localTime() is eased already, so dividing by the cycle length gives the eased fraction: 0.1
    // of 0.25 s is 0.4.
    const double fraction = *t / effectiveDuration();
    // Read before writing, so it includes what animations applied earlier have left in the
    // properties.
    const QVariant current = properties.value(keyPath_);
    if (keyPath_ == QLatin1String("contents")) {
        // Pictures cross-fade: the presentation keeps both and the fraction of the new one.
        QVariant start = from_.isValid() ? from_ : current;
        QVariant end = to_.isValid() ? to_ : current;
        properties.contentsFrom = start.value<QImage>();
        properties.contents = end.value<QImage>();
        // Unlike the interpolation below, the blend is limited to 0…1, even if the easing
        // overshoots.
        properties.contentsFade = std::clamp(fraction, 0.0, 1.0);
        return;
    }
    properties.setValue(keyPath_, valueAtFraction(fraction, current));
}

} // namespace ui
