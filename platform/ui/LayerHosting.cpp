// The layer side of View: a view may host a layer tree (its backing layer), painted in the
// view's paint pass with the view's own drawing as the backing layer's content.
#include <QPainter>
#include <QPointer>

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
    const Rect wanted(0, 0, frame_.size.width, frame_.size.height);
    if (!(layer_->frame() == wanted))
        layer_->setFrame(wanted);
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

    Layer::ContentsDrawer previous = layer_->contentsDrawer();
    const bool flipped = isFlipped();
    layer_->setContentsDrawer([this, boundsToWidget, dirtyRect, flipped, previous](QPainter& p) {
        if (previous)
            previous(p);
        p.save();
        p.setWorldTransform(boundsToWidget * p.worldTransform());
        GraphicsContext ctx(p, flipped);
        GraphicsContext::ScopedCurrent current(&ctx);
        drawRect(dirtyRect);
        p.restore();
    });
    painter.save();
    painter.setWorldTransform(widgetToDevice);
    LayerRenderer::render(painter, *layer_, height());
    painter.restore();
    layer_->setContentsDrawer(previous);
    return true;
}

} // namespace ui
