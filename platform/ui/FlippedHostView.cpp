/*
 * Hosts a plain QWidget inside a View and keeps it stretched over the whole area as the view
 * resizes.
 */
#include "platform/ui/FlippedHostView.h"

#include <QResizeEvent>

namespace ui {

FlippedHostView::FlippedHostView(const Rect& frame, QWidget* hosted) : View(frame), hosted_(hosted)
{
    if (hosted_) {
        hosted_->setParent(this);
        hosted_->setGeometry(0, 0, width(), height());
        // Qt hides a widget when setParent() moves it, so it has to be shown again.
        hosted_->show();
    }
}

void FlippedHostView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    if (hosted_)
        hosted_->setGeometry(0, 0, width(), height());
}

} // namespace ui
