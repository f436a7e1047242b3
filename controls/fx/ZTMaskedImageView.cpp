#include "controls/fx/ZTMaskedImageView.h"

#include <QPainter>

#include <algorithm>

#include "platform/ui/drawing/GraphicsContext.h"

namespace controls {

ZTMaskedImageView::ZTMaskedImageView(const ui::Rect& frame) : ZTMaskedViewBase(frame) {}

namespace {

// The picture's coverage in one colour. Source-in rather than source-atop: the same for opaque
// colours, and a clear colour shows nothing instead of the untinted picture.
QImage tintedCopy(const QImage& source, const ui::Color& color)
{
    QImage copy = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(copy.rect(), color.toQColor());
    return copy;
}

} // namespace

void ZTMaskedImageView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!image().isValid() || !context) {
        ui::ImageView::drawRect(dirtyRect);
        return;
    }
    const double scale = std::max(1.0, devicePixelRatioF());
    const QImage source = image().toQImage(scale, image().size());
    if (source.isNull()) {
        ui::ImageView::drawRect(dirtyRect);
        return;
    }
    drawMasked(*context, [&](const ui::Color& color) {
        ui::Image::fromQImage(tintedCopy(source, color), scale).draw(*context, bounds());
    });
}

} // namespace controls
