/*
 * Supplies the path drawing that the layer renderer calls between a layer's contents and its
 * sublayers. The setters pass their edits to change() under a key path, while the fill rule is a
 * plain member outside LayerProperties.
 */
#include "platform/ui/layers/ShapeLayer.h"

#include <QPainter>
#include <QPen>

namespace ui {

namespace {
// Turns a fully transparent colour into an invalid one, which drawContent skips.
QColor orNone(const Color& c)
{
    QColor q = c.toQColor();
    return q.alpha() == 0 ? QColor() : q;
}
} // namespace

void ShapeLayer::setPath(const QPainterPath& path)
{
    change("path", [&](LayerProperties& p) { p.path = path; });
}

void ShapeLayer::setFillColor(const Color& color)
{
    QColor c = orNone(color);
    change("fillColor", [&](LayerProperties& p) { p.fillColor = c; });
}

void ShapeLayer::setStrokeColor(const Color& color)
{
    QColor c = orNone(color);
    change("strokeColor", [&](LayerProperties& p) { p.strokeColor = c; });
}

void ShapeLayer::setLineWidth(double width)
{
    change("lineWidth", [&](LayerProperties& p) { p.lineWidth = width; });
}

void ShapeLayer::setFillRule(FillRule rule)
{
    m_fillRule = rule;
    // The rule doesn't go through change(), so the redraw is requested here.
    setNeedsDisplay();
}

void ShapeLayer::drawContent(QPainter& painter, const LayerProperties& p) const
{
    if (p.path.isEmpty())
        return;
    QPainterPath path = p.path;
    path.setFillRule(m_fillRule == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    if (p.fillColor.isValid())
        painter.fillPath(path, p.fillColor);
    if (p.strokeColor.isValid() && p.lineWidth > 0) {
        // The stroke is centred on the path, so a width of 4 reaches 2 to either side.
        QPen pen(p.strokeColor, p.lineWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        painter.strokePath(path, pen);
    }
}

Layer::Ptr ShapeLayer::makeEmptyCopy() const
{
    auto copy = create();
    // The fill rule isn't part of LayerProperties, so it is carried over here.
    copy->m_fillRule = m_fillRule;
    return copy;
}

} // namespace ui
