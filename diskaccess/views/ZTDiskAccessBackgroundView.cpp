/*
 * Draws the base view, then a valid picture over the whole bounds, whatever the dirty part.
 */
#include "diskaccess/views/ZTDiskAccessBackgroundView.h"

namespace diskaccess {

void ZTDiskAccessBackgroundView::drawRect(const ui::Rect& dirtyRect)
{
    ui::View::drawRect(dirtyRect);
    if (m_backgroundImage && m_backgroundImage->isValid())
        m_backgroundImage->draw(bounds());
}

} // namespace diskaccess
