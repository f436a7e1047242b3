/*
 * Takes a Qt widget as its child and keeps it at the view's full size through resizes.
 */
#include "platform/ui/views/FlippedHostView.h"

#include <QResizeEvent>

namespace ui {

FlippedHostView::FlippedHostView(const Rect& frame, QWidget* hosted) : View(frame), m_hosted(hosted)
{
    if (m_hosted) {
        m_hosted->setParent(this);
        m_hosted->setGeometry(0, 0, width(), height());
        // Changing the parent hides a widget, so it must be shown again.
        m_hosted->show();
    }
}

void FlippedHostView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    if (m_hosted)
        m_hosted->setGeometry(0, 0, width(), height());
}

} // namespace ui
