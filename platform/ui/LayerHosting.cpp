// The layer side of View: a view may host a layer tree (its backing layer), painted in the
// view's paint pass with the view's own drawing as the backing layer's content. The backing
// layer sits in the superview's coordinates: its frame is the view's frame and its bounds the
// view's bounds, so a position set from the frame's centre turns the layer in place.
#include <QPainter>
#include <QPointer>

#include "platform/ui/AnimationClock.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Layer.h"
#include "platform/ui/LayerRenderer.h"
#include "platform/ui/View.h"

namespace ui {

void View::setLayer(std::shared_ptr<Layer> layer)
{
    if (layer_ == layer)
        return;
    if (layer_)
        layer_->setDisplayInvalidator(nullptr);
    layer_ = std::move(layer);
    if (!layer_)
        return;
    wantsLayer_ = true;
    // A view's own layer follows the view without implicit animations.
    layer_->setImplicitAnimationsAllowed(false);
    layer_->setGeometryFlipped(isFlipped());
    syncLayerGeometry();
    QPointer<View> self(this);
    layer_->setDisplayInvalidator([self] {
        if (self)
            self->update();
    });
    update();
}

void View::syncLayerGeometry()
{
    if (!layer_)
        return;
    const Rect bounds(boundsOrigin_, frame_.size);
    if (!(layer_->bounds() == bounds))
        layer_->setBounds(bounds);
    const Point a = layer_->anchorPoint();
    const Point position(frame_.origin.x + a.x * frame_.size.width, frame_.origin.y + a.y * frame_.size.height);
    if (!(layer_->position() == position))
        layer_->setPosition(position);
}

bool View::paintLayerTree(GraphicsContext& context, const Rect& dirtyRect)
{
    if (!layer_)
        return false;
    if (layer_->isGeometryFlipped() != isFlipped())
        layer_->setGeometryFlipped(isFlipped());
    QPainter& painter = context.painter();
    // Bounds coordinates → the widget's top-left coordinates, as the paint pass set them up.
    QTransform boundsToWidget = QTransform::fromTranslate(-boundsOrigin_.x, -boundsOrigin_.y);
    if (!isFlipped())
        boundsToWidget = boundsToWidget * QTransform(1, 0, 0, -1, 0, height());
    const QTransform widgetToDevice = boundsToWidget.inverted() * painter.worldTransform();
    // Superview coordinates → the widget's top-left coordinates.
    const View* s = superview();
    const QTransform hostToWidget = s && s->isFlipped()
        ? QTransform::fromTranslate(-frame_.origin.x, -frame_.origin.y)
        : QTransform(1, 0, 0, -1, -frame_.origin.x, frame_.origin.y + frame_.size.height);

    Layer::ContentsDrawer previous = layer_->contentsDrawer();
    const bool flipped = isFlipped();
    // The view's drawing is the layer's content: it is drawn in the layer's bounds space, which
    // is the view's bounds space, and so turns with the layer.
    layer_->setContentsDrawer([this, dirtyRect, flipped, previous](QPainter& p) {
        if (previous)
            previous(p);
        GraphicsContext ctx(p, flipped);
        GraphicsContext::ScopedCurrent current(&ctx);
        drawRect(dirtyRect);
    });
    painter.save();
    painter.setWorldTransform(widgetToDevice);
    LayerRenderer::render(painter, *layer_, hostToWidget, currentMediaTime());
    painter.restore();
    layer_->setContentsDrawer(previous);
    return true;
}

} // namespace ui
