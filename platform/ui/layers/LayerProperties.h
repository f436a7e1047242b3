#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QVariant>

#include <optional>

#include "platform/ui/layers/LayerTransform.h"
#include "platform/ui/views/Geometry.h"

namespace ui {

// The animatable state of a layer (and of its shape and gradient kinds): one copy is the model,
// another, with running animations applied, the presentation. Values are addressed by key path.
struct LayerProperties {
    // Geometry. bounds is in the layer's own space; position places the anchor point (a unit
    // point of the bounds) in the superlayer's space.
    Rect bounds;
    Point position;
    Point anchorPoint{0.5, 0.5};
    double zPosition = 0;
    LayerTransform transform;
    LayerTransform sublayerTransform;

    // Look. An invalid colour draws nothing.
    double opacity = 1;
    bool hidden = false;
    bool masksToBounds = false;
    QColor backgroundColor;
    QColor borderColor{0, 0, 0};
    double borderWidth = 0;
    double cornerRadius = 0;

    QColor shadowColor{0, 0, 0};
    double shadowOpacity = 0;
    double shadowRadius = 3;
    Size shadowOffset{0, -3};
    std::optional<QPainterPath> shadowPath;

    QImage contents;
    double contentsScale = 1;
    // Presentation only: while "contents" animates, the picture faded out and the fraction shown
    // of the new one.
    QImage contentsFrom;
    double contentsFade = 1;

    // Shape layers.
    QPainterPath path;
    QColor fillColor{0, 0, 0};
    QColor strokeColor;
    double lineWidth = 1;

    // Gradient layers: unit points of the bounds.
    QList<QColor> colors;
    QList<double> locations;
    Point startPoint{0.5, 0};
    Point endPoint{0.5, 1};

    // The value under a key path, or an invalid variant for an unknown one.
    QVariant value(const QString& keyPath) const;
    // Sets the value under a key path; false for an unknown path or a value of the wrong kind.
    bool setValue(const QString& keyPath, const QVariant& value);

    // Key paths that animations can drive.
    static bool isKnownKeyPath(const QString& keyPath);
};

} // namespace ui
