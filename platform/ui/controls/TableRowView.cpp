/*
 * Draws a row's background and selection and keeps its cell views in m_cells, indexed by column,
 * with null for an empty slot. Changes to selection, emphasis or highlight push a fresh background
 * style down to the cells. The row deletes cells that the setters replace; the take methods
 * release them undeleted, still children of the row until the caller moves them.
 */
#include "platform/ui/controls/TableRowView.h"

#include "platform/ui/controls/TableCellView.h"

#include "platform/ui/drawing/GraphicsContext.h"

namespace ui {

TableRowView::TableRowView(const Rect& frame) : View(frame) {}
TableRowView::~TableRowView() = default;

void TableRowView::setSelected(bool selected)
{
    // The table sets this on every row at each selection change, so an unchanged row skips the
    // restyle and redraw.
    if (m_selected == selected)
        return;
    m_selected = selected;
    updateCellBackgroundStyles();
    setNeedsDisplay();
}

void TableRowView::updateCellBackgroundStyles()
{
    const BackgroundStyle style = interiorBackgroundStyle();
    for (View* cell : m_cells)
        if (auto* tableCell = qobject_cast<TableCellView*>(cell))
            tableCell->setBackgroundStyle(style);
}

BackgroundStyle TableRowView::interiorBackgroundStyle() const
{
    // A selected row without emphasis still gives Normal, though drawSelectionInRect fills it with
    // the unemphasized colour.
    return m_selected && m_emphasized && m_highlight != TableSelectionHighlightStyle::None ? BackgroundStyle::Emphasized
                                                                                           : BackgroundStyle::Normal;
}

View* TableRowView::viewAtColumn(int column) const
{
    return column >= 0 && column < numberOfColumns() ? m_cells[size_t(column)] : nullptr;
}

void TableRowView::setCellViews(std::vector<View*> cells)
{
    // Cells that also appear in the new list must survive, so only the others are deleted: A, B, C
    // replaced by A, C loses B.
    for (View* old : m_cells)
        if (old && std::find(cells.begin(), cells.end(), old) == cells.end())
            delete old;
    m_cells = std::move(cells);
    for (View* v : m_cells)
        if (v && v->superview() != this)
            addSubview(v);
    updateCellBackgroundStyles();
}

void TableRowView::setCellView(int column, View* view)
{
    if (column < 0)
        return;
    if (size_t(column) >= m_cells.size())
        m_cells.resize(size_t(column) + 1, nullptr);
    View*& slot = m_cells[size_t(column)];
    // Without this check, setting the view already in the slot would delete it and then store the
    // dead pointer.
    if (slot == view)
        return;
    delete slot;
    slot = view;
    if (view && view->superview() != this)
        addSubview(view);
    if (auto* tableCell = qobject_cast<TableCellView*>(view))
        tableCell->setBackgroundStyle(interiorBackgroundStyle());
}

std::vector<View*> TableRowView::takeCellViews()
{
    std::vector<View*> out;
    out.swap(m_cells);
    return out;
}

View* TableRowView::takeCellView(int column)
{
    if (column < 0 || column >= numberOfColumns())
        return nullptr;
    View* v = m_cells[size_t(column)];
    // The slot is emptied, not erased, so later columns keep their indexes.
    m_cells[size_t(column)] = nullptr;
    return v;
}

void TableRowView::drawRect(const Rect& dirty)
{
    drawBackgroundInRect(dirty);
    // Selection is painted last so that it covers the background.
    if (m_selected && m_highlight != TableSelectionHighlightStyle::None)
        drawSelectionInRect(dirty);
}

void TableRowView::drawBackgroundInRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    if (context && m_background.toQColor().alpha() > 0)
        context->fillRect(bounds(), m_background);
}

void TableRowView::drawSelectionInRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    if (context)
        context->fillRect(bounds(),
            m_emphasized ? Color::selectedContentBackgroundColor()
                         : Color::unemphasizedSelectedContentBackgroundColor());
}

} // namespace ui

namespace ui {

bool TableRowView::isAccessibilityElement() const
{
    return explicitElementFlag().value_or(true);
}

AccessibilityRole TableRowView::accessibilityRole() const
{
    const AccessibilityRole role = View::accessibilityRole();
    return role != AccessibilityRole::Unknown ? role : AccessibilityRole::Row;
}

} // namespace ui
