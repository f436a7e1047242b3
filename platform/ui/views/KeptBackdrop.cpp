/*
 * Keeps an image of what lies under a widget and paints it back on request. paint() compares the
 * image with the owner's present size, scale and place in its window, and runs capture() first
 * when one differs or m_valid was cleared. capture() renders the widgets from widgetsBehind()
 * bottom first and then puts this object on them as event filter. The filter just marks the image
 * stale; drawing it again waits for the next paint().
 */
#include "platform/ui/views/KeptBackdrop.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace ui {

KeptBackdrop::KeptBackdrop(QWidget* owner, bool withOwnDrawing)
    : QObject(owner), m_owner(owner), m_withOwnDrawing(withOwnDrawing)
{
    m_owner->setAttribute(Qt::WA_OpaquePaintEvent);
    m_owner->installEventFilter(this);
}

QRect KeptBackdrop::ownerRectIn(const QWidget* widget) const
{
    return QRect(m_owner->mapTo(widget, QPoint(0, 0)), m_owner->size());
}

QVector<QWidget*> KeptBackdrop::widgetsBehind() const
{
    QVector<QWidget*> chain;
    for (QWidget* w = m_owner; w && !w->isWindow(); w = w->parentWidget())
        chain.prepend(w->parentWidget());
    QVector<QWidget*> behind;
    for (int i = 0; i < chain.size(); ++i) {
        QWidget* ancestor = chain[i];
        behind.push_back(ancestor);
        const QWidget* next = i + 1 < chain.size() ? chain[i + 1] : m_owner;
        const QRect rect = ownerRectIn(ancestor);
        for (QObject* o : ancestor->children()) {
            // children() runs from back to front, so whatever follows the branch holding the owner
            // is drawn over it and does not belong in the image.
            if (o == next)
                break;
            auto* sibling = qobject_cast<QWidget*>(o);
            if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(rect))
                behind.push_back(sibling);
        }
    }
    return behind;
}

void KeptBackdrop::watch(const QVector<QWidget*>& behind)
{
    // A widget destroyed since the last capture reads as null here.
    for (const QPointer<QWidget>& w : std::as_const(m_watched))
        if (w)
            w->removeEventFilter(this);
    m_watched.clear();
    for (QWidget* w : behind) {
        w->installEventFilter(this);
        m_watched.push_back(w);
    }
}

void KeptBackdrop::capture()
{
    QWidget* top = m_owner->window();
    const qreal scale = m_owner->devicePixelRatioF();
    const QVector<QWidget*> behind = widgetsBehind();
    m_image = QImage(m_owner->size() * scale, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(scale);
    if (!top->testAttribute(Qt::WA_TranslucentBackground) && !top->testAttribute(Qt::WA_NoSystemBackground))
        m_image.fill(top->palette().window().color());
    else
        m_image.fill(Qt::transparent);
    // render() sends paint events through eventFilter(); without this flag the capture would mark
    // its own result stale.
    m_capturing = true;
    for (QWidget* w : behind) {
        // An ancestor draws just itself, because its children under the owner have entries of
        // their own and the branch above them must stay out. A sibling brings its children along.
        const bool ancestor = w->isAncestorOf(m_owner);
        w->render(&m_image, QPoint(0, 0), QRegion(ownerRectIn(w)),
            ancestor ? QWidget::RenderFlags() : QWidget::RenderFlags(QWidget::DrawChildren));
    }
    if (m_withOwnDrawing)
        m_owner->render(&m_image, QPoint(0, 0), QRegion(m_owner->rect()), QWidget::RenderFlags());
    m_capturing = false;
    watch(behind);
    m_offset = m_owner->mapTo(top, QPoint(0, 0));
    m_valid = true;
    ++m_captures;
}

void KeptBackdrop::paint(QPainter& painter, const QRect& rect)
{
    const bool stale = !m_valid || m_image.size() != m_owner->size() * m_owner->devicePixelRatioF()
        || m_image.devicePixelRatio() != m_owner->devicePixelRatioF()
        || m_offset != m_owner->mapTo(m_owner->window(), QPoint(0, 0));
    if (stale)
        capture();
    painter.save();
    // Source mode replaces the old pixels, alpha included; blending a translucent image would add
    // to the previous frame.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal scale = m_image.devicePixelRatio();
    // The source rectangle is in image pixels: at scale 2, x 10 and width 20 read from 20 over 40.
    painter.drawImage(
        QRectF(rect), m_image, QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale));
    painter.restore();
}

bool KeptBackdrop::eventFilter(QObject* watched, QEvent* event)
{
    if (m_capturing)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        // Something behind was drawn again right beside the owner (its own drawing stays out of
        // the owner's rectangle): what is under the owner may have changed with it.
        if (watched != m_owner) {
            const QRect near = ownerRectIn(static_cast<QWidget*>(watched)).adjusted(-1, -1, 1, 1);
            if (static_cast<QPaintEvent*>(event)->region().intersects(near))
                m_valid = false;
        }
        break;
    case QEvent::ParentChange:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
        m_valid = false;
        break;
    default:
        break;
    }
    // The filter just observes, so the event goes on to its widget.
    return false;
}

} // namespace ui
