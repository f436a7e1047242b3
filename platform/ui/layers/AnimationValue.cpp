/*
 * Converts the loosely typed values that animations carry into a few canonical types, then mixes,
 * adds, subtracts and compares them. interpolate(), combine() and equal() each pass both operands
 * through normalized() first, so an int meets a double or a QRectF meets a Rect on equal terms.
 * After that the two types must match exactly: interpolation falls back to a switch half way,
 * addition and subtraction to an invalid result, comparison to false. The functions share no
 * state, and a new value type needs a branch in every operation that should support it.
 */
#include "platform/ui/layers/AnimationValue.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/layers/LayerTransform.h"
#include "platform/ui/views/Geometry.h"

namespace ui::AnimationValue {

namespace {

// Bool is left out on purpose of the list: it stays a bool through normalized(), so interpolate()
// switches it at half time instead of producing 0.5.
bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Exact type match. QVariant::canConvert() would be too lenient here, since an int also converts
// to a string or a bool and would enter the wrong branch.
template <typename T>
bool is(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<T>();
}

// t is not limited to 0…1, so a fraction past the end extrapolates: from 0 to 10 at 1.2 gives 12.
double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

// An invalid colour counts as transparent black, so fading from no colour to opaque red passes
// half-transparent dark red (red 0.5, alpha 0.5) at t = 0.5. Channels are mixed separately in RGB,
// without premultiplying by alpha.
QColor mixColor(const QColor& a, const QColor& b, double t)
{
    QColor ca = a.isValid() ? a.toRgb() : QColor(0, 0, 0, 0);
    QColor cb = b.isValid() ? b.toRgb() : QColor(0, 0, 0, 0);
    return QColor::fromRgbF(float(mix(ca.redF(), cb.redF(), t)), float(mix(ca.greenF(), cb.greenF(), t)),
        float(mix(ca.blueF(), cb.blueF(), t)), float(mix(ca.alphaF(), cb.alphaF(), t)));
}

// Element by element; none when the lists differ in length.
template <typename T, typename Mix>
std::optional<QVariant> mixLists(const QVariant& from, const QVariant& to, double t, Mix mixOne)
{
    auto a = from.value<QList<T>>(), b = to.value<QList<T>>();
    if (a.size() != b.size())
        return std::nullopt;
    QList<T> r;
    for (qsizetype i = 0; i < a.size(); ++i)
        r.push_back(mixOne(a[i], b[i], t));
    return QVariant::fromValue(r);
}

} // namespace

// Types without a branch, such as bool, QImage or an already canonical value, come back unchanged,
// so normalizing twice does no harm. An invalid value stays invalid, which callers use to mean
// "not set".
QVariant normalized(const QVariant& value)
{
    if (!value.isValid())
        return value;
    if (isNumber(value))
        return value.toDouble();
    if (is<QPointF>(value) || is<QPoint>(value))
        return QVariant::fromValue(Point::fromQt(value.toPointF()));
    if (is<QSizeF>(value) || is<QSize>(value))
        return QVariant::fromValue(Size::fromQt(value.toSizeF()));
    if (is<QRectF>(value) || is<QRect>(value))
        return QVariant::fromValue(
            Rect(value.toRectF().x(), value.toRectF().y(), value.toRectF().width(), value.toRectF().height()));
    if (is<Color>(value))
        return QVariant::fromValue(value.value<Color>().toQColor());
    if (is<QTransform>(value))
        return QVariant::fromValue(LayerTransform::fromQTransform(value.value<QTransform>()));
    if (is<QVariantList>(value)) {
        const QVariantList list = value.toList();
        // Both flags start false for an empty list; otherwise an empty list would count as all
        // numbers and all colours at once. A mixed list clears both flags and leaves the function
        // as the QVariantList it was.
        bool allNumbers = !list.isEmpty(), allColors = !list.isEmpty();
        for (const QVariant& e : list) {
            allNumbers = allNumbers && isNumber(e);
            allColors = allColors && (is<QColor>(e) || is<Color>(e));
        }
        if (allNumbers) {
            QList<double> out;
            for (const QVariant& e : list)
                out.push_back(e.toDouble());
            return QVariant::fromValue(out);
        }
        if (allColors) {
            QList<QColor> out;
            for (const QVariant& e : list)
                out.push_back(is<Color>(e) ? e.value<Color>().toQColor() : e.value<QColor>());
            return QVariant::fromValue(out);
        }
        // An empty list has no element to tell its type, so it is read as numbers. Against a list
        // of colours it therefore has a different type, and interpolate() switches instead of
        // mixing.
        if (list.isEmpty())
            return QVariant::fromValue(QList<double>());
    }
    if (is<QList<Color>>(value)) {
        QList<QColor> out;
        for (const Color& c : value.value<QList<Color>>())
            out.push_back(c.toQColor());
        return QVariant::fromValue(out);
    }
    if (is<QList<float>>(value)) {
        QList<double> out;
        for (float f : value.value<QList<float>>())
            out.push_back(f);
        return QVariant::fromValue(out);
    }
    return value;
}

// With one side invalid the other is returned for any t, so an animation whose computed end is
// invalid rests on its start value.
QVariant interpolate(const QVariant& fromValue, const QVariant& toValue, double t)
{
    QVariant from = normalized(fromValue), to = normalized(toValue);
    if (!from.isValid())
        return to;
    if (!to.isValid())
        return from;
    // The fallback for pairs that cannot be mixed: at t = 0.49 the result is still `from`, at 0.5
    // it is `to`.
    auto step = [&] { return t < 0.5 ? from : to; };
    if (from.metaType() != to.metaType())
        return step();
    if (is<double>(from))
        return mix(from.toDouble(), to.toDouble(), t);
    if (is<Point>(from)) {
        auto a = from.value<Point>(), b = to.value<Point>();
        return QVariant::fromValue(Point(mix(a.x, b.x, t), mix(a.y, b.y, t)));
    }
    if (is<Size>(from)) {
        auto a = from.value<Size>(), b = to.value<Size>();
        return QVariant::fromValue(Size(mix(a.width, b.width, t), mix(a.height, b.height, t)));
    }
    if (is<Rect>(from)) {
        auto a = from.value<Rect>(), b = to.value<Rect>();
        return QVariant::fromValue(Rect(mix(a.origin.x, b.origin.x, t), mix(a.origin.y, b.origin.y, t),
            mix(a.size.width, b.size.width, t), mix(a.size.height, b.size.height, t)));
    }
    if (is<QColor>(from))
        return QVariant::fromValue(mixColor(from.value<QColor>(), to.value<QColor>(), t));
    // Mixing the parts rather than a matrix keeps a turn a turn: half way from rotation 0 to 3 is
    // rotation 1.5 at full scale, where averaged matrices would shrink and skew the picture.
    if (is<LayerTransform>(from)) {
        auto a = from.value<LayerTransform>(), b = to.value<LayerTransform>();
        LayerTransform r;
        r.translationX = mix(a.translationX, b.translationX, t);
        r.translationY = mix(a.translationY, b.translationY, t);
        r.rotation = mix(a.rotation, b.rotation, t);
        r.scaleX = mix(a.scaleX, b.scaleX, t);
        r.scaleY = mix(a.scaleY, b.scaleY, t);
        return QVariant::fromValue(r);
    }
    if (is<QList<double>>(from)) {
        auto r = mixLists<double>(from, to, t, mix);
        return r ? *r : step();
    }
    if (is<QList<QColor>>(from)) {
        auto r = mixLists<QColor>(from, to, t, mixColor);
        return r ? *r : step();
    }
    return step();
}

namespace {

// Shared body of add() and subtract(); sign is 1 or -1. Colours, colour lists, bools and images
// have no branch and give an invalid result, as do two different types or number lists of unequal
// length.
QVariant combine(const QVariant& av, const QVariant& bv, double sign)
{
    QVariant a = normalized(av), b = normalized(bv);
    if (!a.isValid() || !b.isValid() || a.metaType() != b.metaType())
        return {};
    if (is<double>(a))
        return a.toDouble() + sign * b.toDouble();
    if (is<Point>(a)) {
        auto p = a.value<Point>(), q = b.value<Point>();
        return QVariant::fromValue(Point(p.x + sign * q.x, p.y + sign * q.y));
    }
    if (is<Size>(a)) {
        auto p = a.value<Size>(), q = b.value<Size>();
        return QVariant::fromValue(Size(p.width + sign * q.width, p.height + sign * q.height));
    }
    if (is<Rect>(a)) {
        auto p = a.value<Rect>(), q = b.value<Rect>();
        return QVariant::fromValue(Rect(p.origin.x + sign * q.origin.x, p.origin.y + sign * q.origin.y,
            p.size.width + sign * q.size.width, p.size.height + sign * q.size.height));
    }
    if (is<LayerTransform>(a)) {
        auto p = a.value<LayerTransform>(), q = b.value<LayerTransform>();
        LayerTransform r;
        r.translationX = p.translationX + sign * q.translationX;
        r.translationY = p.translationY + sign * q.translationY;
        r.rotation = p.rotation + sign * q.rotation;
        // Scales compose by product; the inverse divides.
        r.scaleX = sign > 0 ? p.scaleX * q.scaleX : (q.scaleX != 0 ? p.scaleX / q.scaleX : p.scaleX);
        // Adding scale 3 to scale 2 gives 6, and subtracting 3 from 6 gives 2 again. A zero
        // divisor leaves the scale as it is, so no infinity reaches the transform.
        r.scaleY = sign > 0 ? p.scaleY * q.scaleY : (q.scaleY != 0 ? p.scaleY / q.scaleY : p.scaleY);
        return QVariant::fromValue(r);
    }
    if (is<QList<double>>(a)) {
        auto p = a.value<QList<double>>(), q = b.value<QList<double>>();
        if (p.size() != q.size())
            return {};
        for (qsizetype i = 0; i < p.size(); ++i)
            p[i] += sign * q[i];
        return QVariant::fromValue(p);
    }
    return {};
}

} // namespace

QVariant add(const QVariant& a, const QVariant& b)
{
    return combine(a, b, 1.0);
}
QVariant subtract(const QVariant& a, const QVariant& b)
{
    return combine(a, b, -1.0);
}

// Compares exactly, without tolerance, after normalizing, so int 1 equals double 1.0. Two values
// of a type without a branch, images for instance, count as different, and so do two invalid ones.
bool equal(const QVariant& av, const QVariant& bv)
{
    QVariant a = normalized(av), b = normalized(bv);
    if (a.metaType() != b.metaType())
        return false;
    if (is<double>(a))
        return a.toDouble() == b.toDouble();
    if (is<Point>(a))
        return a.value<Point>() == b.value<Point>();
    if (is<Size>(a))
        return a.value<Size>() == b.value<Size>();
    if (is<Rect>(a))
        return a.value<Rect>() == b.value<Rect>();
    if (is<LayerTransform>(a))
        return a.value<LayerTransform>() == b.value<LayerTransform>();
    if (is<QColor>(a))
        return a.value<QColor>() == b.value<QColor>();
    if (is<QList<double>>(a))
        return a.value<QList<double>>() == b.value<QList<double>>();
    if (is<QList<QColor>>(a))
        return a.value<QList<QColor>>() == b.value<QList<QColor>>();
    if (is<bool>(a))
        return a.toBool() == b.toBool();
    return false;
}

} // namespace ui::AnimationValue
