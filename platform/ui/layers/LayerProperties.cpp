/*
 * Reads and writes the fields of LayerProperties by string key path, through one table that maps
 * each key to a getter and a setter working on QVariant. A read looks up the key and runs its
 * getter; a write first passes the value through AnimationValue::normalized, then runs the setter,
 * which accepts only certain variant types. Setters report a type mismatch by returning false and
 * leave the field as it was. Nothing here triggers a repaint or an animation, so a caller that
 * needs either must arrange it.
 */
#include "platform/ui/layers/LayerProperties.h"

#include <QHash>

#include <functional>

#include "platform/ui/layers/AnimationValue.h"

namespace ui {

namespace {

// Compares the stored type exactly, without trying a conversion: a variant holding the int 1 is
// not a double here, although QVariant could convert it.
template <typename T>
bool is(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<T>();
}

// The functions hold no object of their own; the properties come in as an argument, so one table
// serves all instances.
struct Accessor {
    std::function<QVariant(const LayerProperties&)> get;
    std::function<bool(LayerProperties&, const QVariant&)> set;
};

// Writes out only on success, so a setter can pass the live field directly and a refused value
// leaves it untouched.
bool readDouble(const QVariant& v, double& out)
{
    if (!is<double>(v))
        return false;
    out = v.toDouble();
    return true;
}

template <typename T>
bool readAs(const QVariant& v, T& out)
{
    if (!is<T>(v))
        return false;
    out = v.value<T>();
    return true;
}

// An invalid variant counts as "no colour" and stores an invalid QColor. This mirrors the getter
// in COLOR_FIELD, so an unset colour can be read and written back.
bool readColor(const QVariant& v, QColor& out)
{
    if (!v.isValid()) {
        out = QColor();
        return true;
    }
    return readAs<QColor>(v, out);
}

#define DOUBLE_FIELD(key, field)                                                                                       \
    table.insert(QStringLiteral(key),                                                                                  \
        Accessor{[](const LayerProperties& p) { return QVariant(p.field); },                                           \
            [](LayerProperties& p, const QVariant& v) { return readDouble(v, p.field); }})
// Type has to be the field's exact type, since readAs binds a Type& to the field. An invalid
// variant is refused, so such a field cannot be cleared that way.
#define TYPED_FIELD(key, field, Type)                                                                                  \
    table.insert(QStringLiteral(key),                                                                                  \
        Accessor{[](const LayerProperties& p) { return QVariant::fromValue(p.field); },                                \
            [](LayerProperties& p, const QVariant& v) { return readAs<Type>(v, p.field); }})
#define COLOR_FIELD(key, field)                                                                                        \
    table.insert(QStringLiteral(key),                                                                                  \
        Accessor{                                                                                                      \
            [](const LayerProperties& p) { return p.field.isValid() ? QVariant::fromValue(p.field) : QVariant(); },    \
            [](LayerProperties& p, const QVariant& v) { return readColor(v, p.field); }})

// The table is built on the first call and stays constant afterwards, so iterators from separate
// calls belong to the same hash and can be compared. Keys are matched whole, with no parsing at
// the dots: "bounds.origin" is found, but "bounds.origin.x" is not, because it has no entry. A new
// sub-key therefore needs its own line.
const QHash<QString, Accessor>& accessors()
{
    static const QHash<QString, Accessor> instance = [] {
        QHash<QString, Accessor> table;
        TYPED_FIELD("bounds", bounds, Rect);
        TYPED_FIELD("bounds.origin", bounds.origin, Point);
        TYPED_FIELD("bounds.size", bounds.size, Size);
        DOUBLE_FIELD("bounds.size.width", bounds.size.width);
        DOUBLE_FIELD("bounds.size.height", bounds.size.height);
        TYPED_FIELD("position", position, Point);
        DOUBLE_FIELD("position.x", position.x);
        DOUBLE_FIELD("position.y", position.y);
        TYPED_FIELD("anchorPoint", anchorPoint, Point);
        DOUBLE_FIELD("zPosition", zPosition);
        TYPED_FIELD("transform", transform, LayerTransform);
        DOUBLE_FIELD("transform.rotation", transform.rotation);
        // Shares its field with "transform.rotation", so a write through either key shows up in
        // both.
        DOUBLE_FIELD("transform.rotation.z", transform.rotation);
        DOUBLE_FIELD("transform.scale.x", transform.scaleX);
        DOUBLE_FIELD("transform.scale.y", transform.scaleY);
        // One number stands for both axes. Writing 2 sets scaleX and scaleY to 2, while reading
        // returns scaleX alone: with scales 2 and 3 it gives 2.
        table.insert(QStringLiteral("transform.scale"),
            Accessor{[](const LayerProperties& p) { return QVariant(p.transform.scaleX); },
                [](LayerProperties& p, const QVariant& v) {
                    double s;
                    if (!readDouble(v, s))
                        return false;
                    p.transform.scaleX = p.transform.scaleY = s;
                    return true;
                }});
        DOUBLE_FIELD("transform.translation.x", transform.translationX);
        DOUBLE_FIELD("transform.translation.y", transform.translationY);
        TYPED_FIELD("sublayerTransform", sublayerTransform, LayerTransform);
        DOUBLE_FIELD("opacity", opacity);
        // Takes a double besides a bool, and any non-zero number counts as true: 0 shows the
        // layer, 0.5 hides it.
        table.insert(QStringLiteral("hidden"),
            Accessor{[](const LayerProperties& p) { return QVariant(p.hidden); },
                [](LayerProperties& p, const QVariant& v) {
                    if (!is<bool>(v) && !is<double>(v))
                        return false;
                    p.hidden = v.toBool();
                    return true;
                }});
        table.insert(QStringLiteral("masksToBounds"),
            Accessor{[](const LayerProperties& p) { return QVariant(p.masksToBounds); },
                [](LayerProperties& p, const QVariant& v) {
                    if (!is<bool>(v) && !is<double>(v))
                        return false;
                    p.masksToBounds = v.toBool();
                    return true;
                }});
        COLOR_FIELD("backgroundColor", backgroundColor);
        COLOR_FIELD("borderColor", borderColor);
        DOUBLE_FIELD("borderWidth", borderWidth);
        DOUBLE_FIELD("cornerRadius", cornerRadius);
        COLOR_FIELD("shadowColor", shadowColor);
        DOUBLE_FIELD("shadowOpacity", shadowOpacity);
        DOUBLE_FIELD("shadowRadius", shadowRadius);
        TYPED_FIELD("shadowOffset", shadowOffset, Size);
        // The field is optional, so "no path" travels as an invalid variant in both directions. An
        // empty QPainterPath is different: it is stored as a path that is present.
        table.insert(QStringLiteral("shadowPath"),
            Accessor{
                [](const LayerProperties& p) { return p.shadowPath ? QVariant::fromValue(*p.shadowPath) : QVariant(); },
                [](LayerProperties& p, const QVariant& v) {
                    if (!v.isValid()) {
                        p.shadowPath.reset();
                        return true;
                    }
                    if (!is<QPainterPath>(v))
                        return false;
                    p.shadowPath = v.value<QPainterPath>();
                    return true;
                }});
        // A null image reads as an invalid variant, and writing an invalid variant clears the
        // picture.
        table.insert(QStringLiteral("contents"),
            Accessor{[](const LayerProperties& p) {
                         return p.contents.isNull() ? QVariant() : QVariant::fromValue(p.contents);
                     },
                [](LayerProperties& p, const QVariant& v) {
                    if (!v.isValid()) {
                        p.contents = QImage();
                        return true;
                    }
                    return readAs<QImage>(v, p.contents);
                }});
        DOUBLE_FIELD("contentsScale", contentsScale);
        TYPED_FIELD("path", path, QPainterPath);
        COLOR_FIELD("fillColor", fillColor);
        COLOR_FIELD("strokeColor", strokeColor);
        DOUBLE_FIELD("lineWidth", lineWidth);
        // Lists are replaced as a whole; there are no keys for single elements, and the length is
        // not checked against "locations".
        TYPED_FIELD("colors", colors, QList<QColor>);
        TYPED_FIELD("locations", locations, QList<double>);
        TYPED_FIELD("startPoint", startPoint, Point);
        TYPED_FIELD("endPoint", endPoint, Point);
        return table;
    }();
    return instance;
}

} // namespace

// An invalid result has two meanings: the key is unknown, or the colour, shadow path or image is
// unset. isKnownKeyPath tells them apart.
QVariant LayerProperties::value(const QString& keyPath) const
{
    auto it = accessors().constFind(keyPath);
    return it == accessors().constEnd() ? QVariant() : it->get(*this);
}

// False means an unknown key or a value whose type, after normalizing, the setter refuses.
bool LayerProperties::setValue(const QString& keyPath, const QVariant& value)
{
    auto it = accessors().constFind(keyPath);
    if (it == accessors().constEnd())
        return false;
    return it->set(*this, AnimationValue::normalized(value));
}

// Answers for this table only: "frame" gives false, since it has no entry here.
bool LayerProperties::isKnownKeyPath(const QString& keyPath)
{
    return accessors().contains(keyPath);
}

} // namespace ui
