/*
 * Draws one picture in two tints, the default colour outside the mask rectangle and the masked
 * colour inside it. The rectangle arrives either from the mask observer's callback or from
 * layout(), and both then ask for a redraw. The tinted copies are made afresh in each draw, so
 * colour changes need no cache to be cleared.
 */
#include "controls/ZTMaskedImageView.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "platform/ui/GraphicsContext.h"

ZTMaskedImageView::ZTMaskedImageView(const ui::Rect& frame) : ui::ImageView(frame) {}

void ZTMaskedImageView::awakeFromNib()
{
    m_maskObserver.setOwnerView(this);
    // The callback holds the view weakly and does nothing once the view is gone.
    QPointer<ZTMaskedImageView> self(this);
    m_maskObserver.onMaskFrameChanged = [self](const ui::Rect& rect) {
        if (!self)
            return;
        self->setMaskRect(rect);
        self->setNeedsDisplay();
    };
}

void ZTMaskedImageView::layout()
{
    ui::ImageView::layout();
    ui::View* mask = maskView();
    if (mask && mask->superview()) {
        // The mask's frame is in its superview's coordinates, while drawRect() clips in this
        // view's own. Without a mask or its superview the last rectangle stays in force.
        m_maskRect = convertRectFromView(mask->frame(), mask->superview());
        setNeedsDisplay();
    }
}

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
    // With no picture to tint or no context to clip, the base class draws instead.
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
    const ui::Image outside = ui::Image::fromQImage(tintedCopy(source, m_defaultColor), scale);
    const ui::Image inside = ui::Image::fromQImage(tintedCopy(source, m_maskedColor), scale);
    QPainter& painter = context->painter();
    QPainterPath rest;
    // Under the odd-even rule the overlap counts twice and drops out: bounds 0 to 100 with a mask
    // from 20 to 50 leave 0 to 20 and 50 to 100. An empty mask leaves the whole picture in the
    // default colour.
    rest.setFillRule(Qt::OddEvenFill);
    rest.addRect(bounds().toQt());
    rest.addRect(m_maskRect.toQt());
    painter.save();
    painter.setClipPath(rest, Qt::IntersectClip);
    outside.draw(*context, bounds());
    painter.restore();
    painter.save();
    painter.setClipRect(m_maskRect.toQt(), Qt::IntersectClip);
    inside.draw(*context, bounds());
    painter.restore();
}
