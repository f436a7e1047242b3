// The layer side of View: a view may host a layer tree (its backing layer), painted in the
// view's paint pass with the view's own drawing as the backing layer's content. The backing
// layer sits in the superview's coordinates: its frame is the view's frame and its bounds the
// view's bounds, so a position set from the frame's centre turns the layer in place.
#include <QPainter>
#include <QPointer>

#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layers/LayerRenderer.h"
#include "platform/ui/views/View.h"

namespace ui {

void View::setLayer(std::shared_ptr<Layer> layer)
{
    if (m_layer == layer)
        return;
    if (m_layer)
        m_layer->setDisplayInvalidator(nullptr);
    m_layer = std::move(layer);
    if (!m_layer)
        return;
    m_wantsLayer = true;
    // A view's own layer follows the view without implicit animations.
    m_layer->setImplicitAnimationsAllowed(false);
    m_layer->setGeometryFlipped(isFlipped());
    syncLayerGeometry();
    QPointer<View> self(this);
    m_layer->setDisplayInvalidator([self] {
        if (self)
            self->update();
    });
    update();
}

void View::syncLayerGeometry()
{
    if (!m_layer)
        return;
    const Rect bounds(m_boundsOrigin, m_frame.size);
    if (!(m_layer->bounds() == bounds))
        m_layer->setBounds(bounds);
    const Point a = m_layer->anchorPoint();
    const Point position(m_frame.origin.x + a.x * m_frame.size.width, m_frame.origin.y + a.y * m_frame.size.height);
    if (!(m_layer->position() == position))
        m_layer->setPosition(position);
}

bool View::paintLayerTree(GraphicsContext& context, const Rect& dirtyRect)
{
    if (!m_layer)
        return false;
    if (m_layer->isGeometryFlipped() != isFlipped())
        m_layer->setGeometryFlipped(isFlipped());
    QPainter& painter = context.painter();
    // Bounds coordinates → the widget's top-left coordinates, as the paint pass set them up.
    QTransform boundsToWidget = QTransform::fromTranslate(-m_boundsOrigin.x, -m_boundsOrigin.y);
    if (!isFlipped())
        boundsToWidget = boundsToWidget * QTransform(1, 0, 0, -1, 0, height());
    const QTransform widgetToDevice = boundsToWidget.inverted() * painter.worldTransform();
    // Superview coordinates → the widget's top-left coordinates.
    const View* s = superview();
    const QTransform hostToWidget = s && s->isFlipped()
        ? QTransform::fromTranslate(-m_frame.origin.x, -m_frame.origin.y)
        : QTransform(1, 0, 0, -1, -m_frame.origin.x, m_frame.origin.y + m_frame.size.height);

    Layer::ContentsDrawer previous = m_layer->contentsDrawer();
    const bool flipped = isFlipped();
    // The view's drawing is the layer's content: it is drawn in the layer's bounds space, which
    // is the view's bounds space, and so turns with the layer.
    m_layer->setContentsDrawer([this, dirtyRect, flipped, previous](QPainter& p) {
        if (previous)
            previous(p);
        GraphicsContext ctx(p, flipped);
        GraphicsContext::ScopedCurrent current(&ctx);
        drawRect(dirtyRect);
    });
    painter.save();
    painter.setWorldTransform(widgetToDevice);
    LayerRenderer::render(painter, *m_layer, hostToWidget, currentMediaTime());
    painter.restore();
    m_layer->setContentsDrawer(previous);
    return true;
}

} // namespace ui
