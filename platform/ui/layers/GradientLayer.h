#pragma once

#include <QList>

#include "platform/ui/layers/Layer.h"

namespace ui {

// A layer filled with an axial gradient. Start and end are unit points of the bounds in the
// layer's space (y-up by default: (0.5, 1) is the top middle). Without locations the colours are
// spread evenly; locations outside 0…1 are allowed (the gradient line is extended).
class GradientLayer : public Layer {
public:
    static std::shared_ptr<GradientLayer> create() { return std::make_shared<GradientLayer>(); }

    QList<Color> colors() const;
    void setColors(const QList<Color>& colors);
    const QList<double>& locations() const { return modelProperties().locations; }
    void setLocations(const QList<double>& locations);
    Point startPoint() const { return modelProperties().startPoint; }
    void setStartPoint(Point p);
    Point endPoint() const { return modelProperties().endPoint; }
    void setEndPoint(Point p);

    void drawContent(QPainter& painter, const LayerProperties& properties) const override;

protected:
    Ptr makeEmptyCopy() const override { return create(); }
};

} // namespace ui
