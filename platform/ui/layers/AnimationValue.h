#pragma once

#include <QVariant>

namespace ui {

// Arithmetic on the values that animations carry (QVariant holding double, bool, int, ui::Point,
// ui::Size, ui::Rect, QColor, ui::Color, ui::LayerTransform, QImage, or lists of doubles or
// colours). Qt geometry types are accepted too and read as the ui:: ones.
namespace AnimationValue {

// The value in its canonical form: numbers become double, Qt geometry becomes ui::, ui::Color
// becomes QColor, lists become QList<double> or QList<QColor>.
QVariant normalized(const QVariant& value);

// from + (to − from) × t. Values that cannot be mixed switch from one to the other half way.
QVariant interpolate(const QVariant& from, const QVariant& to, double t);
// a + b and a − b, component-wise; an invalid result when the two do not add up.
QVariant add(const QVariant& a, const QVariant& b);
QVariant subtract(const QVariant& a, const QVariant& b);

bool equal(const QVariant& a, const QVariant& b);

} // namespace AnimationValue
} // namespace ui
