#include "diskaccess/help/GASectionListScrollView.h"

#include <QEvent>

namespace diskaccess {

void GASectionListScrollView::scrollWheel(const ui::Event&) {}

bool GASectionListScrollView::eventFilter(QObject* watched, QEvent* event)
{
    // The document and the visible area report here; a wheel there would scroll the area.
    if (event->type() == QEvent::Wheel)
        return true;
    return ui::ScrollView::eventFilter(watched, event);
}

} // namespace diskaccess
