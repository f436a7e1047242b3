#include "diskaccess/help/GASectionRowView.h"

#include "diskaccess/help/GAStyles.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace diskaccess {

void GASectionRowView::drawSelectionInRect(const ui::Rect& dirtyRect)
{
    // In the context's own compositing (source over when it has none set).
    if (ui::GraphicsContext* context = ui::GraphicsContext::current())
        context->fillRect(dirtyRect, GAStyles::selectedRowColor());
}

} // namespace diskaccess
