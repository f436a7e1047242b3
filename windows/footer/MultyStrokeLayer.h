#pragma once

#include <optional>
#include <vector>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/ShapeLayer.h"

namespace windows {

// A rounded rectangle filled with one colour and outlined once per stroke colour, all outlines
// on the same path (the last one on top). Colours are resolved for the appearance when the
// outlines are made.
class MultyStrokeLayer : public ui::Layer {
public:
    static std::shared_ptr<MultyStrokeLayer> create() { return std::make_shared<MultyStrokeLayer>(); }

    ui::Color fillColor() const { return m_fillColor; }
    void setFillColor(const ui::Color& color) { m_fillColor = color; }
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { m_lineWidth = width; }
    const std::optional<std::vector<ui::Color>>& strokeColors() const { return m_strokeColors; }
    void setStrokeColors(std::optional<std::vector<ui::Color>> colors) { m_strokeColors = std::move(colors); }
    const std::vector<std::shared_ptr<ui::ShapeLayer>>& strokeLayers() const { return m_strokeLayers; }

    // Rebuilds the outlines with the new radius.
    void setCornerRadius(double radius);
    // recreate: new shape layers with the current colours; otherwise only frames and paths
    // follow the bounds.
    void rebuildStrokeLayers(bool recreate);
    // Re-lays the outlines after a change of bounds.
    void layoutSublayers() { rebuildStrokeLayers(false); }

    // The rounded rectangle of the bounds.
    QPainterPath outlinePath() const;

private:
    ui::Color m_fillColor = ui::Color::clear();
    double m_lineWidth = 1;
    std::optional<std::vector<ui::Color>> m_strokeColors;
    std::vector<std::shared_ptr<ui::ShapeLayer>> m_strokeLayers;
};

} // namespace windows
