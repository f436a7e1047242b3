/*
 * Sits as an event filter on one mask view at a time and turns its geometry events into rectangles
 * for a callback.
 */
#include "controls/fx/ZTMaskViewObserver.h"

#include <QEvent>

namespace controls {

ZTMaskViewObserver::~ZTMaskViewObserver()
{
    if (m_maskView)
        m_maskView->removeEventFilter(this);
}

void ZTMaskViewObserver::setMaskView(ui::View* view)
{
    if (m_maskView)
        m_maskView->removeEventFilter(this);
    m_maskView = view;
    if (!m_maskView)
        return;
    m_maskView->installEventFilter(this);
    // Reports straight away, which reaches the callback only if the owner view and the callback
    // were set before.
    report();
}

void ZTMaskViewObserver::report()
{
    if (!m_maskView || !m_ownerView || !m_maskView->superview())
        return;
    const ui::Rect rect = m_ownerView->convertRectFromView(m_maskView->frame(), m_maskView->superview());
    if (onMaskFrameChanged)
        onMaskFrameChanged(rect);
}

bool ZTMaskViewObserver::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_maskView.data() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        report();
    // The event is passed on, so the mask view still handles its own move or resize.
    return QObject::eventFilter(watched, event);
}

} // namespace controls
