#include "diskaccess/help/ScaledSnapshotView.h"

#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainter>

#include <algorithm>

namespace diskaccess {

ScaledSnapshotView::ScaledSnapshotView(ui::View* source, double scale)
    : FlippedView(ui::Rect(0, 0, source->bounds().size.width * scale, source->bounds().size.height * scale)),
      m_source(source),
      m_scale(scale > 0 ? scale : 1.0)
{
    // The subtree stays a hidden top-level widget of its own.
    source->setParent(nullptr);
}

ScaledSnapshotView::~ScaledSnapshotView()
{
    delete m_source.data();
}

QImage ScaledSnapshotView::snapshot()
{
    if (!m_source)
        return {};
    // Rendered at full size and twice the density, then drawn smaller: sharp at any scale.
    return m_source->renderToImage(std::max(2.0, backingScaleFactor()));
}

void ScaledSnapshotView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context || !m_source)
        return;
    const QImage image = snapshot();
    QPainter& p = context->painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const ui::Size s = m_source->bounds().size;
    p.drawImage(QRectF(0, 0, s.width * m_scale, s.height * m_scale), image);
}

} // namespace diskaccess
