/*
 * Turns the row count, views and heights supplied by a data source and a delegate into child row
 * views, places them and tracks which are selected. reloadData drives the build: clearRows sets
 * identified cells aside in m_reusable, buildCells asks the delegate for cells, which it may draw
 * from that pool through makeViewWithIdentifier, and tile assigns the frames and the table's own
 * height. m_rows and m_heights run in parallel, so both must be filled before tile. Mouse and key
 * handlers change the selection through selectRowIndexes, which announces a change to the delegate
 * first and then by signal.
 */
#include "platform/ui/controls/TableView.h"

#include "platform/ui/app/Menu.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/drawing/GraphicsContext.h"

#include <algorithm>

namespace ui {

TableView::TableView(const Rect& frame) : Control(frame) {}

// Row views and set-aside cells are children: they go with the table.
TableView::~TableView() = default;

// --- columns ----------------------------------------------------------------------------

TableColumn* TableView::addTableColumn(TableColumn column)
{
    // Each column has its own allocation, so the returned pointer stays valid while the vector
    // grows, until that column is removed. Rows already built have no cell for the new column
    // until they are reloaded.
    m_columns.push_back(std::make_unique<TableColumn>(std::move(column)));
    tile();
    return m_columns.back().get();
}

void TableView::removeTableColumn(const QString& identifier)
{
    const int index = columnWithIdentifier(identifier);
    if (index < 0)
        return;
    m_columns.erase(m_columns.begin() + index);
    // Cells after the removed index shift left with their columns. With cells A, B, C and index 1,
    // the row is given A, C and setCellViews deletes B, even if B has an identifier.
    for (TableRowView* row : m_rows) {
        std::vector<View*> cells;
        for (int c = 0; c < row->numberOfColumns(); ++c)
            if (c != index)
                cells.push_back(row->viewAtColumn(c));
        row->setCellViews(cells);
    }
    tile();
}

std::vector<TableColumn*> TableView::tableColumns() const
{
    std::vector<TableColumn*> out;
    for (const auto& c : m_columns)
        out.push_back(c.get());
    return out;
}

TableColumn* TableView::tableColumnWithIdentifier(const QString& identifier) const
{
    const int index = columnWithIdentifier(identifier);
    return index < 0 ? nullptr : m_columns[size_t(index)].get();
}

int TableView::columnWithIdentifier(const QString& identifier) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->identifier == identifier)
            return int(i);
    return -1;
}

// --- rows ---------------------------------------------------------------------------------

void TableView::clearRows()
{
    for (size_t r = 0; r < m_rows.size(); ++r) {
        TableRowView* row = m_rows[r];
        // Cells with an identifier are kept for makeViewWithIdentifier; the rest go with the row.
        for (View* cell : row->takeCellViews()) {
            // Moving the cell to the table saves it from the row's deletion below; it stays hidden
            // until buildCells uses it again.
            if (cell && !cell->identifier().isEmpty()) {
                cell->removeFromSuperview();
                cell->setParent(this);
                cell->setHidden(true);
                m_reusable[cell->identifier()].emplace_back(cell);
            }
        }
        // The delegate is told while the row view is still alive, but its cells have already been
        // taken out.
        if (m_delegate)
            m_delegate->didRemoveRowView(*this, *row, int(r));
        delete row;
    }
    m_rows.clear();
    m_heights.clear();
}

double TableView::heightFor(int row)
{
    // Zero is a height the delegate may choose; only a negative answer or no delegate falls back
    // to m_rowHeight.
    const double h = m_delegate ? m_delegate->heightOfRow(*this, row) : -1;
    return h >= 0 ? h : m_rowHeight;
}

void TableView::buildCells(int row, const std::set<int>& columns)
{
    TableRowView* rowView = m_rows[size_t(row)];
    for (int c = 0; c < numberOfColumns(); ++c) {
        if (!columns.empty() && !columns.count(c))
            continue;
        View* old = rowView->viewAtColumn(c);
        if (old && !old->identifier().isEmpty()) {
            // Set aside first so the delegate can have it back.
            rowView->takeCellView(c);
            old->removeFromSuperview();
            old->setParent(this);
            old->setHidden(true);
            m_reusable[old->identifier()].emplace_back(old);
        }
        View* cell = m_delegate ? m_delegate->viewForTableColumn(*this, m_columns[size_t(c)].get(), row) : nullptr;
        if (cell) {
            cell->setHidden(false);
            // The delegate may return a pooled view it held on to instead of one popped by
            // makeViewWithIdentifier. Dropping it from every list keeps one view from being handed
            // out for two cells.
            for (auto& list : m_reusable)
                list.erase(std::remove(list.begin(), list.end(), cell), list.end());
        }
        // An old cell without an identifier is still in its slot, so this deletes it unless the
        // delegate returned that same view.
        rowView->setCellView(c, cell);
    }
}

void TableView::reloadData()
{
    const std::set<int> oldSelection = m_selection;
    clearRows();
    const int count = m_dataSource ? std::max(0, m_dataSource->numberOfRowsInTableView(*this)) : 0;
    for (int r = 0; r < count; ++r) {
        TableRowView* rowView = m_delegate ? m_delegate->rowViewForRow(*this, r) : nullptr;
        if (!rowView)
            rowView = new TableRowView;
        rowView->setSelectionHighlightStyle(m_highlight);
        addSubview(rowView);
        // The row joins m_rows before its cells are built because buildCells looks it up there by
        // index.
        m_rows.push_back(rowView);
        m_heights.push_back(heightFor(r));
        buildCells(r, {});
    }
    tile();
    // Rows that still exist stay selected.
    std::set<int> kept;
    // With rows 1 and 5 selected and a new count of 3, kept is {1}. That differs from the old set,
    // so the change is announced once, at the end, after layout and the didAddRowView calls.
    for (int r : oldSelection)
        if (r < count)
            kept.insert(r);
    m_selection.clear();
    applySelection(kept);
    for (int r = 0; r < count; ++r)
        if (m_delegate)
            m_delegate->didAddRowView(*this, *m_rows[size_t(r)], r);
    if (kept != oldSelection) {
        if (m_delegate)
            m_delegate->selectionDidChange(*this);
        Q_EMIT selectionDidChange();
    }
}

void TableView::reloadDataForRowIndexes(const std::set<int>& rows, const std::set<int>& columns)
{
    for (int r : rows)
        if (r >= 0 && r < numberOfRows())
            buildCells(r, columns);
    tile();
}

void TableView::noteHeightOfRowsWithIndexesChanged(const std::set<int>& rows)
{
    for (int r : rows)
        if (r >= 0 && r < numberOfRows())
            m_heights[size_t(r)] = heightFor(r);
    tile();
}

void TableView::setRowHeight(double height)
{
    // Heights are asked for again, so rows the delegate sizes still follow the delegate and the
    // rest take the new value, at least 1.
    m_rowHeight = std::max(1.0, height);
    for (int r = 0; r < numberOfRows(); ++r)
        m_heights[size_t(r)] = heightFor(r);
    tile();
}

void TableView::setIntercellSpacing(Size spacing)
{
    m_spacing = spacing.sanitized();
    tile();
}

void TableView::setUsesAlternatingRowBackgroundColors(bool on)
{
    m_alternating = on;
    tile();
}

void TableView::setSelectionHighlightStyle(TableSelectionHighlightStyle style)
{
    m_highlight = style;
    for (TableRowView* r : m_rows)
        r->setSelectionHighlightStyle(style);
}

void TableView::tile()
{
    // Turns away nested calls, such as one from setFrame while the frames below are being set.
    if (m_tiling)
        return;
    m_tiling = true;
    const double width = frame().width();
    double y = 0;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        TableRowView* row = m_rows[r];
        const double h = m_heights[r];
        row->setFrame(Rect(0, y, width, h));
        if (m_alternating)
            row->setBackgroundColor(r % 2 ? Color::controlBackgroundColor().withAlphaComponent(0.5) : Color::clear());
        // The row's frame must already be set, since frameOfCellAtColumn reads it back. Its result
        // is in table coordinates; taking off y makes it relative to the row.
        for (int c = 0; c < numberOfColumns(); ++c)
            if (View* cell = row->viewAtColumn(c))
                cell->setFrame(frameOfCellAtColumn(c, int(r)).offsetBy(0, -y));
        y += h + m_spacing.height;
    }
    // Spacing goes between rows, not after the last: three rows of 24 with a spacing of 2 start at
    // 0, 26 and 52, y reaches 78 and the height becomes 76. An empty table gets height 0.
    if (!m_rows.empty())
        y -= m_spacing.height;
    if (frame().height() != y)
        setFrameSize(Size(width, y));
    m_tiling = false;
}

void TableView::setFrame(const Rect& f)
{
    const double oldWidth = frame().width();
    Control::setFrame(f);
    // A width change moves the edge that the last visible column stretches to; the height is
    // worked out by tile itself.
    if (f.width() != oldWidth)
        tile();
}

// --- selection ----------------------------------------------------------------------------

int TableView::selectedRow() const
{
    // With several rows selected, the highest index is reported.
    return m_selection.empty() ? -1 : *m_selection.rbegin();
}

// Stores the selection and marks the row views but announces nothing; that is left to the callers.
// Indexes outside the table are dropped, and under single selection the highest survives, so {2,
// 5} becomes {5}.
void TableView::applySelection(std::set<int> rows)
{
    std::set<int> valid;
    for (int r : rows)
        if (r >= 0 && r < numberOfRows())
            valid.insert(r);
    if (!m_multiple && valid.size() > 1)
        valid = {*valid.rbegin()};
    m_selection = valid;
    for (int r = 0; r < numberOfRows(); ++r)
        m_rows[size_t(r)]->setSelected(valid.count(r) > 0);
}

void TableView::selectRowIndexes(const std::set<int>& rows, bool extend)
{
    // Comparing the stored sets before and after means that picking the row already selected
    // announces nothing. Extending {1} by {3} gives {1, 3}, or just {3} when multiple selection is
    // off.
    const std::set<int> before = m_selection;
    std::set<int> next = rows;
    if (extend && m_multiple)
        next.insert(m_selection.begin(), m_selection.end());
    applySelection(next);
    if (m_selection != before) {
        if (m_delegate)
            m_delegate->selectionDidChange(*this);
        Q_EMIT selectionDidChange();
    }
}

void TableView::deselectRow(int row)
{
    std::set<int> next = m_selection;
    next.erase(row);
    if (next.empty() && !m_allowsEmpty)
        return;
    // The reduced set replaces the selection; extending here would merge the removed row back in.
    selectRowIndexes(next);
}

void TableView::deselectAll()
{
    if (m_allowsEmpty)
        selectRowIndexes({});
}

// --- geometry -----------------------------------------------------------------------------

Rect TableView::rectOfRow(int row) const
{
    if (row < 0 || row >= numberOfRows())
        return Rect();
    return m_rows[size_t(row)]->frame();
}

Rect TableView::rectOfColumn(int column) const
{
    if (column < 0 || column >= numberOfColumns())
        return Rect();
    double x = 0;
    // Found first because the last visible column stretches, even when hidden ones follow it. In a
    // table 300 wide with no spacing and columns of 100 and 50, the second starts at 100 and grows
    // to 200.
    int lastVisible = -1;
    for (int c = 0; c < numberOfColumns(); ++c)
        if (!m_columns[size_t(c)]->hidden)
            lastVisible = c;
    for (int c = 0; c < column; ++c)
        if (!m_columns[size_t(c)]->hidden)
            x += m_columns[size_t(c)]->width + m_spacing.width;
    const TableColumn& col = *m_columns[size_t(column)];
    // A hidden column keeps the x where it would start but has no width, so tile gives its cells
    // zero-width frames.
    if (col.hidden)
        return Rect(x, 0, 0, frame().height());
    // The last column takes the rest of the width.
    double w = std::clamp(col.width, col.minWidth, col.maxWidth);
    if (column == lastVisible)
        w = std::max(w, frame().width() - x);
    return Rect(x, 0, w, frame().height());
}

Rect TableView::frameOfCellAtColumn(int column, int row) const
{
    const Rect r = rectOfRow(row);
    const Rect c = rectOfColumn(column);
    if (r.isNull() || column < 0 || column >= numberOfColumns())
        return Rect();
    return Rect(c.x(), r.y(), c.width(), r.height());
}

int TableView::rowAtPoint(Point p) const
{
    for (int r = 0; r < numberOfRows(); ++r) {
        const Rect f = m_rows[size_t(r)]->frame();
        // The lower edge is excluded, so a point where two rows touch belongs to the second. A
        // point in the spacing between rows gives -1.
        if (p.y >= f.minY() && p.y < f.maxY() && p.x >= 0 && p.x < frame().width())
            return r;
    }
    return -1;
}

int TableView::columnAtPoint(Point p) const
{
    for (int c = 0; c < numberOfColumns(); ++c) {
        const Rect f = rectOfColumn(c);
        if (f.width() > 0 && p.x >= f.minX() && p.x < f.maxX())
            return c;
    }
    return -1;
}

View* TableView::viewAtColumn(int column, int row, bool) const
{
    TableRowView* r = rowViewAtRow(row);
    return r ? r->viewAtColumn(column) : nullptr;
}

TableRowView* TableView::rowViewAtRow(int row, bool) const
{
    return row >= 0 && row < numberOfRows() ? m_rows[size_t(row)] : nullptr;
}

int TableView::rowForView(const QWidget* view) const
{
    // Climbs through the parents until one is a row view, so a control nested deep in a cell still
    // finds its row.
    for (const QWidget* w = view; w && w != this; w = w->parentWidget()) {
        auto it = std::find(m_rows.begin(), m_rows.end(), w);
        if (it != m_rows.end())
            return int(it - m_rows.begin());
    }
    return -1;
}

int TableView::columnForView(const QWidget* view) const
{
    const int row = rowForView(view);
    if (row < 0)
        return -1;
    TableRowView* r = m_rows[size_t(row)];
    // The same climb, stopped at the row: the row view itself, or a child outside its cells, gives
    // -1.
    for (const QWidget* w = view; w && w != r; w = w->parentWidget())
        for (int c = 0; c < r->numberOfColumns(); ++c)
            if (r->viewAtColumn(c) == w)
                return c;
    return -1;
}

void TableView::enumerateAvailableRowViews(const std::function<void(TableRowView&, int)>& visit) const
{
    for (int r = 0; r < numberOfRows(); ++r)
        visit(*m_rows[size_t(r)], r);
}

void TableView::scrollRowToVisible(int row)
{
    ScrollView* scroll = ScrollView::enclosingScrollView(this);
    if (!scroll || !scroll->documentView() || row < 0 || row >= numberOfRows())
        return;
    // The document view may be an ancestor of the table, so the row's rect is converted from table
    // coordinates first.
    scroll->scrollRectToVisible(convertRectToView(rectOfRow(row), scroll->documentView()));
}

void TableView::registerViewFactory(const QString& identifier, std::function<View*()> factory)
{
    m_factories.insert(identifier, std::move(factory));
}

View* TableView::makeViewWithIdentifier(const QString& identifier, QObject*)
{
    auto& pool = m_reusable[identifier];
    while (!pool.empty()) {
        // Pooled entries are guarded pointers that turn null when the view is destroyed, so dead
        // ones are popped and passed over.
        QPointer<View> v = pool.back();
        pool.pop_back();
        if (v)
            return v.data();
    }
    auto it = m_factories.constFind(identifier);
    if (it == m_factories.cend())
        return nullptr;
    View* v = (*it)();
    // The identifier is what lets clearRows and buildCells set this view aside for reuse later.
    if (v)
        v->setIdentifier(identifier);
    return v;
}

// --- drawing and events ---------------------------------------------------------------------

void TableView::drawRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    if (context && m_background.toQColor().alpha() > 0)
        context->fillRect(bounds(), m_background);
}

void TableView::mouseDown(const Event& event)
{
    if (!isEnabled())
        return;
    const Point p = convertPointFromView(event.locationInWindow(), nullptr);
    // Recorded before the delegate is asked, so clickedRow and clickedColumn are current in its
    // callbacks and when mouseUp sends the action.
    m_clickedRow = rowAtPoint(p);
    m_clickedColumn = columnAtPoint(p);
    m_pendingClickCount = event.clickCount();
    if (m_clickedRow >= 0) {
        if (!m_delegate || m_delegate->shouldSelectRow(*this, m_clickedRow)) {
            // Command toggles a row only under multiple selection: from {1}, Command-clicking row
            // 3 gives {1, 3}, and doing so again gives {1}. Otherwise the clicked row replaces the
            // selection.
            const bool toggle = m_multiple && (event.modifierFlags() & ModifierCommand);
            if (toggle && isRowSelected(m_clickedRow))
                deselectRow(m_clickedRow);
            else
                selectRowIndexes({m_clickedRow}, toggle);
        }
    } else {
        deselectAll();
    }
}

void TableView::mouseUp(const Event&)
{
    if (!isEnabled())
        return;
    // Runs on release even if the delegate refused the row or the press hit no row, so an action
    // handler should check clickedRow for -1.
    sendAction();
    if (m_pendingClickCount >= 2)
        m_doubleAction.send(this);
    m_pendingClickCount = 0;
}

void TableView::keyDown(const Event& event)
{
    const unsigned held = event.modifierFlags() & (ModifierShift | ModifierControl | ModifierOption | ModifierCommand);
    const int rows = numberOfRows();
    const int key = event.keyCode();
    const bool handled
        = key == keycode::UpArrow || key == keycode::DownArrow || key == keycode::Home || key == keycode::End;
    if (!isEnabled() || held || !handled || rows == 0) {
        Control::keyDown(event);
        return;
    }
    const int current = selectedRow();
    // This is also the search direction when a row is refused: Home starts at row 0 and looks
    // down, End starts at the last row and looks up. With row 1 of five selected and row 2
    // refused, Down tries 2 and settles on 3.
    const bool down = key == keycode::DownArrow || key == keycode::Home;
    int row = key == keycode::Home ? 0
        : key == keycode::End      ? rows - 1
        : current < 0              ? (down ? 0 : rows - 1)
                                   : current + (down ? 1 : -1);
    const int step = down ? 1 : -1;
    while (row >= 0 && row < rows && m_delegate && !m_delegate->shouldSelectRow(*this, row))
        row += step;
    // Running off either end means no row that way can be selected, so the selection stays as it
    // is.
    if (row < 0 || row >= rows || row == current)
        return;
    selectRowIndexes({row});
    scrollRowToVisible(row);
}

void TableView::rightMouseDown(const Event& event)
{
    const Point p = convertPointFromView(event.locationInWindow(), nullptr);
    // The selection is left alone; the clicked cell is recorded before the menu opens so that menu
    // handlers can read it.
    m_clickedRow = rowAtPoint(p);
    m_clickedColumn = columnAtPoint(p);
    if (m_menu && isEnabled())
        m_menu->popUpAtScreenLocation(convertPointToScreen(p), this);
}

} // namespace ui

namespace ui {

bool TableView::isAccessibilityElement() const
{
    return explicitElementFlag().value_or(true);
}

AccessibilityRole TableView::accessibilityRole() const
{
    const AccessibilityRole role = View::accessibilityRole();
    // Table fills in only when the base class reports no role of its own.
    return role != AccessibilityRole::Unknown ? role : AccessibilityRole::Table;
}

} // namespace ui
