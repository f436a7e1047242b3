/*
 * Paints the rounded strip behind the tabs and then a highlight placed from the last tab's current
 * frame, which is read again at each paint; without a last tab, only the strip appears.
 */
#include "diskaccess/help/GASelectedTabView.h"

#include "diskaccess/help/GAStyles.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <QPainter>

namespace diskaccess {

void GASelectedTabView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    QPainter& p = context->painter();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(GAStyles::tabsBackgroundColor().toQColor());
    p.drawRoundedRect(QRectF(0, 0, bounds().size.width, bounds().size.height), 3, 3);
    if (!m_lastTab)
        return;
    // For example, a tab at (214, 4) sized 62 by 12 gives a highlight at (217, 5) sized 70 by 12,
    // with radius 3 because 12 is over 8.
    const ui::Rect tab = m_lastTab->frame(); // the tabs are the strip's own subviews
    const ui::Rect h = highlightRect(tab);
    const double r = highlightRadius(tab);
    p.setBrush(GAStyles::selectedTabColor().toQColor());
    p.drawRoundedRect(QRectF(h.origin.x, h.origin.y, h.size.width, h.size.height), r, r);
    ui::View::drawRect(dirtyRect);
}

} // namespace diskaccess
