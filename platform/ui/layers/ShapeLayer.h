#pragma once

#include <QPainterPath>

#include "platform/ui/layers/Layer.h"

namespace ui {

// A layer that fills and strokes a path given in its own space.
class ShapeLayer : public Layer {
public:
    enum class FillRule { NonZero, EvenOdd };

    static std::shared_ptr<ShapeLayer> create() { return std::make_shared<ShapeLayer>(); }

    const QPainterPath& path() const { return modelProperties().path; }
    void setPath(const QPainterPath& path);
    // Opaque black by default; clear fills nothing.
    Color fillColor() const { return Color::fromQColor(modelProperties().fillColor); }
    void setFillColor(const Color& color);
    // None by default.
    Color strokeColor() const { return Color::fromQColor(modelProperties().strokeColor); }
    void setStrokeColor(const Color& color);
    double lineWidth() const { return modelProperties().lineWidth; }
    void setLineWidth(double width);
    FillRule fillRule() const { return m_fillRule; }
    void setFillRule(FillRule rule);

    void drawContent(QPainter& painter, const LayerProperties& properties) const override;

protected:
    Ptr makeEmptyCopy() const override;

private:
    FillRule m_fillRule = FillRule::NonZero;
};

} // namespace ui
