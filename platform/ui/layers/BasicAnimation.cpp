/*
 * Computes the value of a two-point animation at a given time and writes it into a set of layer
 * properties. apply() turns the parent's time into a fraction of the duration, and
 * valueAtFraction() picks the two ends and interpolates. Images take a separate path, as they are
 * blended when drawn and not here.
 */
#include "platform/ui/layers/BasicAnimation.h"

#include <QImage>

#include <algorithm>

#include "platform/ui/layers/AnimationValue.h"
#include "platform/ui/layers/LayerProperties.h"

namespace ui {

// With all three set, from and to decide and by is ignored. With by 5 and to 20 the span is 15 to
// 20. If the sum or difference is invalid, as for colours, interpolate() returns the valid end
// throughout.
QVariant BasicAnimation::valueAtFraction(double fraction, const QVariant& current) const
{
    QVariant start, end;
    const bool f = m_from.isValid(), t = m_to.isValid(), b = m_by.isValid();
    if (f && t) {
        start = m_from;
        end = m_to;
    } else if (f && b) {
        start = m_from;
        end = AnimationValue::add(m_from, m_by);
    } else if (b && t) {
        start = AnimationValue::subtract(m_to, m_by);
        end = m_to;
    } else if (f) {
        start = m_from;
        end = current;
    } else if (t) {
        start = current;
        end = m_to;
    } else if (b) {
        start = current;
        end = AnimationValue::add(current, m_by);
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
    const double fraction = *t / effectiveDuration();
    // Read from the properties being built, so it includes what animations applied earlier in the
    // same pass have written.
    const QVariant current = properties.value(m_keyPath);
    if (m_keyPath == QLatin1String("contents")) {
        // Pictures cross-fade: the presentation keeps both and the fraction of the new one.
        QVariant start = m_from.isValid() ? m_from : current;
        QVariant end = m_to.isValid() ? m_to : current;
        properties.contentsFrom = start.value<QImage>();
        properties.contents = end.value<QImage>();
        properties.contentsFade = std::clamp(fraction, 0.0, 1.0);
        return;
    }
    properties.setValue(m_keyPath, valueAtFraction(fraction, current));
}

} // namespace ui
