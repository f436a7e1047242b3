/*
 * Draws its outline through one shape layer per stroke colour, all on the same rounded path.
 * Setters in the header only store values; a recreating rebuild turns them into shapes, while a
 * plain one just fits the existing shapes to the bounds.
 */
#include "windows/footer/MultyStrokeLayer.h"

#include "platform/ui/drawing/BezierPath.h"

namespace windows {

void MultyStrokeLayer::setCornerRadius(double radius)
{
    ui::Layer::setCornerRadius(radius);
    rebuildStrokeLayers(true);
}

QPainterPath MultyStrokeLayer::outlinePath() const
{
    const ui::Rect b = bounds();
    QPainterPath path;
    path.addRoundedRect(QRectF(b.minX(), b.minY(), b.width(), b.height()), cornerRadius(), cornerRadius());
    return path;
}

void MultyStrokeLayer::rebuildStrokeLayers(bool recreate)
{
    if (!recreate) {
        for (const auto& shape : m_strokeLayers) {
            shape->setFrame(bounds());
            shape->setPath(outlinePath());
        }
        return;
    }
    for (const auto& shape : m_strokeLayers)
        shape->removeFromSuperlayer();
    m_strokeLayers.clear();
    // Without stroke colours no shape is made, and as the fill belongs to the first shape, no fill
    // is drawn either.
    if (!m_strokeColors)
        return;
    for (std::size_t i = 0; i < m_strokeColors->size(); ++i) {
        auto shape = ui::ShapeLayer::create();
        shape->setLineWidth(m_lineWidth);
        // Later shapes lie above the first, so a fill on them would cover the strokes beneath.
        shape->setFillColor(i == 0 ? m_fillColor.resolved() : ui::Color::clear());
        shape->setStrokeColor((*m_strokeColors)[i].resolved());
        shape->setFrame(bounds());
        shape->setPath(outlinePath());
        addSublayer(shape);
        m_strokeLayers.push_back(shape);
    }
}

} // namespace windows
