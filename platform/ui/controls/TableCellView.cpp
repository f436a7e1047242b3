/*
 * Keeps the background style last set on the cell view; storing it requests no redraw.
 */
#include "platform/ui/controls/TableCellView.h"

namespace ui {

TableCellView::TableCellView(const Rect& frame) : View(frame) {}

TableCellView::~TableCellView() = default;

void TableCellView::setBackgroundStyle(BackgroundStyle style)
{
    m_backgroundStyle = style;
}

} // namespace ui
