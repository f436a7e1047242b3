/*
 * Casts the shadow from a separate sublayer, using one path as the shadow's shape and another as a
 * mask that hides the unwanted side. Changes to radius, offset, direction or shape rebuild both
 * paths through updateShadow(), as does each layout. Until a path block is set, only the
 * sublayer's frame follows the bounds.
 */
#include "controls/ZTShadowView.h"

#include <cmath>

#include "platform/ui/Layer.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/Transaction.h"

ZTShadowView::ZTShadowView(const ui::Rect& frame) : ui::View(frame), shadowLayer_(ui::Layer::create())
{
    shadowLayer_->setShadowOpacity(1.0);
    shadowLayer_->setShadowRadius(1);
    shadowLayer_->setShadowOffset(ui::Size(0, 0));
    // Comes after the radius and offset are set. Called from the constructor, it runs this class's
    // version even when a subclass overrides it.
    setupShadowLayer();
}

ZTShadowView::~ZTShadowView() = default;

void ZTShadowView::setupShadowLayer()
{
    setWantsLayer(true);
    ui::Layer* host = layer();
    if (!host)
        return;
    host->setMasksToBounds(false);
    shadowLayer_->setAutoresizingMask(ui::Layer::WidthSizable | ui::Layer::HeightSizable);
    // Keeps a repeated setup from adding the sublayer twice.
    if (shadowLayer_->superlayer() != host)
        host->addSublayer(shadowLayer_);
    updateShadow();
}

// Colour and opacity do not alter the paths, so no rebuild is needed.
void ZTShadowView::setShadowColor(const ui::Color& color) { shadowLayer_->setShadowColor(color); }
void ZTShadowView::setShadowOpacity(double opacity) { shadowLayer_->setShadowOpacity(opacity); }

void ZTShadowView::setShadowRadius(double radius)
{
    shadowLayer_->setShadowRadius(radius);
    updateShadow();
}

void ZTShadowView::setShadowOffset(ui::Size offset)
{
    shadowLayer_->setShadowOffset(offset);
    updateShadow();
}

void ZTShadowView::setInnerShadow(bool inner)
{
    isInnerShadow_ = inner;
    updateShadow();
}

void ZTShadowView::setBuildShadowPathBlock(std::function<ui::BezierPath(const ui::Rect&)> block)
{
    buildShadowPathBlock_ = std::move(block);
    updateShadow();
}

double ZTShadowView::frameExtent() const
{
    const ui::Size o = shadowLayer_->shadowOffset();
    // Radius 4 with offset (0, −2) gives 3 × (4 + 2) = 18.
    return 3 * (shadowLayer_->shadowRadius() + std::max(std::abs(o.width), std::abs(o.height)));
}

void ZTShadowView::updateShadow()
{
    shadowLayer_->setFrame(bounds());
    if (!buildShadowPathBlock_)
        return;
    const double grow = frameExtent();
    const QPainterPath shape = buildShadowPathBlock_(bounds()).cgPath();
    QPainterPath frame;
    // Grown so that the blur from the frame's outer edge stays away from the shape; with 18,
    // bounds of 100 × 50 become 136 × 86.
    frame.addRect(bounds().insetBy(-grow, -grow).toQt());
    // A frame with a hole in the shape of the shape.
    QPainterPath ring = frame;
    ring.addPath(shape.toReversed());
    ring.setFillRule(Qt::OddEvenFill);
    auto mask = ui::ShapeLayer::create();
    mask->setFillRule(ui::ShapeLayer::FillRule::EvenOdd);
    mask->setFrame(bounds());
    // The two paths swap roles. An inner shadow is cast by the surrounding ring and kept only
    // inside the shape; an outer one is cast by the shape and kept only in the ring around it.
    if (isInnerShadow_) {
        mask->setPath(shape);
        shadowLayer_->setShadowPath(ring);
    } else {
        mask->setPath(ring);
        shadowLayer_->setShadowPath(shape);
    }
    shadowLayer_->setMask(mask);
}

void ZTShadowView::layout()
{
    ui::View::layout();
    // Without this, layer changes could animate implicitly and the shadow would trail behind a
    // resize.
    ui::Transaction::withoutActions([this] { updateShadow(); });
}
