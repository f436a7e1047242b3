#pragma once

#include <QMetaType>
#include <QTransform>

#include <cmath>

namespace ui {

// A layer's 2-D transform kept as its parts, so that rotation, scale and translation can be set
// and animated one by one (key paths "transform.rotation.z", "transform.scale.x", …). Applied to a
// point: scale, then rotate (radians, counter-clockwise in a y-up space), then translate.
struct LayerTransform {
    double translationX = 0;
    double translationY = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;

    static LayerTransform identity() { return {}; }
    static LayerTransform makeRotation(double radians)
    {
        LayerTransform t;
        t.rotation = radians;
        return t;
    }
    static LayerTransform makeScale(double sx, double sy)
    {
        LayerTransform t;
        t.scaleX = sx;
        t.scaleY = sy;
        return t;
    }
    static LayerTransform makeTranslation(double tx, double ty)
    {
        LayerTransform t;
        t.translationX = tx;
        t.translationY = ty;
        return t;
    }

    bool isIdentity() const { return *this == LayerTransform(); }

    QTransform toQTransform() const
    {
        QTransform m;
        m.translate(translationX, translationY);
        m.rotateRadians(rotation);
        m.scale(scaleX, scaleY);
        return m;
    }
    // Parts of a matrix without shear.
    static LayerTransform fromQTransform(const QTransform& m)
    {
        LayerTransform t;
        t.translationX = m.dx();
        t.translationY = m.dy();
        t.scaleX = std::hypot(m.m11(), m.m12());
        t.rotation = std::atan2(m.m12(), m.m11());
        double det = m.m11() * m.m22() - m.m12() * m.m21();
        t.scaleY = t.scaleX != 0 ? det / t.scaleX : std::hypot(m.m21(), m.m22());
        return t;
    }

    friend bool operator==(const LayerTransform&, const LayerTransform&) = default;
};

} // namespace ui

Q_DECLARE_METATYPE(ui::LayerTransform)
