/*
 * Draws only the shadow of a shape, outside or inside its outline, never the shape's own fill. One
 * sublayer casts the shadow and also stores the radius and offset from which the geometry is
 * computed. Changes to radius, offset, direction, shape or layout all end in updateShadow, which
 * rebuilds the shadow path and the mask together.
 */
#include "controls/views/ZTShadowView.h"

#include <cmath>

#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/ShapeLayer.h"
#include "platform/ui/layers/Transaction.h"

namespace controls {

ZTShadowView::ZTShadowView(const ui::Rect& frame) : ui::View(frame), m_shadowLayer(ui::Layer::create())
{
    m_shadowLayer->setShadowOpacity(1.0);
    m_shadowLayer->setShadowRadius(1);
    m_shadowLayer->setShadowOffset(ui::Size(0, 0));
    // Comes after the radius and offset are set, since updateShadow reads them; called from a
    // constructor, it runs this class's version, not an override.
    setupShadowLayer();
}

ZTShadowView::~ZTShadowView() = default;

void ZTShadowView::setupShadowLayer()
{
    setWantsLayer(true);
    ui::Layer* host = layer();
    if (!host)
        return;
    // An outer shadow falls beyond the bounds and would be cut off otherwise.
    host->setMasksToBounds(false);
    m_shadowLayer->setAutoresizingMask(ui::Layer::WidthSizable | ui::Layer::HeightSizable);
    if (m_shadowLayer->superlayer() != host)
        host->addSublayer(m_shadowLayer);
    updateShadow();
}

void ZTShadowView::setShadowColor(const ui::Color& color)
{
    m_shadowLayer->setShadowColor(color);
}
void ZTShadowView::setShadowOpacity(double opacity)
{
    m_shadowLayer->setShadowOpacity(opacity);
}

void ZTShadowView::setShadowRadius(double radius)
{
    m_shadowLayer->setShadowRadius(radius);
    updateShadow();
}

void ZTShadowView::setShadowOffset(ui::Size offset)
{
    m_shadowLayer->setShadowOffset(offset);
    updateShadow();
}

void ZTShadowView::setInnerShadow(bool inner)
{
    m_isInnerShadow = inner;
    updateShadow();
}

void ZTShadowView::setBuildShadowPathBlock(std::function<ui::BezierPath(const ui::Rect&)> block)
{
    m_buildShadowPathBlock = std::move(block);
    updateShadow();
}

double ZTShadowView::frameExtent() const
{
    const ui::Size o = m_shadowLayer->shadowOffset();
    // With radius 4 and offset (0, -2) this is 3 * (4 + 2) = 18 on every side.
    return 3 * (m_shadowLayer->shadowRadius() + std::max(std::abs(o.width), std::abs(o.height)));
}

void ZTShadowView::updateShadow()
{
    m_shadowLayer->setFrame(bounds());
    if (!m_buildShadowPathBlock)
        return;
    const double grow = frameExtent();
    const QPainterPath shape = m_buildShadowPathBlock(bounds()).cgPath();
    QPainterPath frame;
    frame.addRect(bounds().insetBy(-grow, -grow).toQt());
    // A frame with a hole in the shape of the shape.
    QPainterPath ring = frame;
    ring.addPath(shape.toReversed());
    ring.setFillRule(Qt::OddEvenFill);
    auto mask = ui::ShapeLayer::create();
    mask->setFillRule(ui::ShapeLayer::FillRule::EvenOdd);
    mask->setFrame(bounds());
    // The shadow path and the mask are complements. Outer: the shape casts and the ring lets
    // through only what falls outside it. Inner: the ring casts inward and the shape hides
    // everything beyond its edge.
    if (m_isInnerShadow) {
        mask->setPath(shape);
        m_shadowLayer->setShadowPath(ring);
    } else {
        mask->setPath(ring);
        m_shadowLayer->setShadowPath(shape);
    }
    m_shadowLayer->setMask(mask);
}

void ZTShadowView::layout()
{
    ui::View::layout();
    // Without this, implicit layer animations would make the shadow trail behind a resize.
    ui::Transaction::withoutActions([this] { updateShadow(); });
}

} // namespace controls
