#pragma once

#include "platform/ui/app/Menu.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/TableColumn.h"
#include "platform/ui/controls/TableRowView.h"

#include <QHash>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace ui {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfRowsInTableView(TableView&) = 0;
};

// Every method has a default; heightOfRow below zero means the table's rowHeight.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual View* viewForTableColumn(TableView&, const TableColumn* column, int row) { return nullptr; }
    virtual TableRowView* rowViewForRow(TableView&, int row) { return nullptr; }
    virtual double heightOfRow(TableView&, int row) { return -1; }
    virtual bool shouldSelectRow(TableView&, int row) { return true; }
    virtual void selectionDidChange(TableView&) {}
    virtual void didAddRowView(TableView&, TableRowView&, int row) {}
    virtual void didRemoveRowView(TableView&, TableRowView&, int row) {}
};

// A view-based table: one row view per row, holding one cell view per column, stacked from the
// top (the table is flipped). Rows are made by reloadData, which keeps the selection of rows
// that still exist. Clicks select (as the delegate allows) and send the action; a right click
// opens the menu when one is set.
class TableView : public Control {
    Q_OBJECT
public:
    explicit TableView(const Rect& frame = Rect());
    ~TableView() override;

    bool isFlipped() const override { return true; }

    TableViewDataSource* dataSource() const { return m_dataSource; }
    void setDataSource(TableViewDataSource* source) { m_dataSource = source; } // not owned
    TableViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; } // not owned

    // --- columns -------------------------------------------------------------------------
    TableColumn* addTableColumn(TableColumn column);
    void removeTableColumn(const QString& identifier);
    std::vector<TableColumn*> tableColumns() const;
    TableColumn* tableColumnWithIdentifier(const QString& identifier) const;
    int columnWithIdentifier(const QString& identifier) const;
    int numberOfColumns() const { return int(m_columns.size()); }

    // --- rows ----------------------------------------------------------------------------
    void reloadData();
    // Asks again for the cell views of these rows and columns (all columns when empty).
    void reloadDataForRowIndexes(const std::set<int>& rows, const std::set<int>& columns = {});
    void noteHeightOfRowsWithIndexesChanged(const std::set<int>& rows);
    int numberOfRows() const { return int(m_rows.size()); }
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height);
    Size intercellSpacing() const { return m_spacing; }
    void setIntercellSpacing(Size spacing);
    bool usesAlternatingRowBackgroundColors() const { return m_alternating; }
    void setUsesAlternatingRowBackgroundColors(bool on);
    TableSelectionHighlightStyle selectionHighlightStyle() const { return m_highlight; }
    void setSelectionHighlightStyle(TableSelectionHighlightStyle style);
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(const Color& c)
    {
        m_background = c;
        setNeedsDisplay();
    }

    // --- selection -----------------------------------------------------------------------
    int selectedRow() const;
    std::set<int> selectedRowIndexes() const { return m_selection; }
    void selectRowIndexes(const std::set<int>& rows, bool byExtendingSelection = false);
    void deselectRow(int row);
    void deselectAll();
    bool isRowSelected(int row) const { return m_selection.count(row) > 0; }
    int numberOfSelectedRows() const { return int(m_selection.size()); }
    bool allowsMultipleSelection() const { return m_multiple; }
    void setAllowsMultipleSelection(bool on) { m_multiple = on; }
    bool allowsEmptySelection() const { return m_allowsEmpty; }
    void setAllowsEmptySelection(bool on) { m_allowsEmpty = on; }
    int clickedRow() const { return m_clickedRow; }
    int clickedColumn() const { return m_clickedColumn; }

    // --- geometry and views (table coordinates: flipped) ----------------------------------
    int rowAtPoint(Point point) const;
    int columnAtPoint(Point point) const;
    Rect rectOfRow(int row) const;
    Rect rectOfColumn(int column) const;
    Rect frameOfCellAtColumn(int column, int row) const;
    View* viewAtColumn(int column, int row, bool makeIfNecessary = false) const;
    TableRowView* rowViewAtRow(int row, bool makeIfNecessary = false) const;
    int rowForView(const QWidget* view) const;
    int columnForView(const QWidget* view) const;
    void enumerateAvailableRowViews(const std::function<void(TableRowView&, int row)>& visit) const;
    void scrollRowToVisible(int row);

    // Cell views by identifier: a view set aside by a reload, else one the factory makes.
    void registerViewFactory(const QString& identifier, std::function<View*()> factory);
    View* makeViewWithIdentifier(const QString& identifier, QObject* owner = nullptr);

    // Sent on a double click, after the click's own action.
    void setDoubleAction(Action action) { m_doubleAction.setAction(std::move(action)); }
    void setMenu(Menu* menu) { m_menu = menu; } // not owned
    Menu* menu() const { return m_menu; }

    void setFrame(const Rect& frame) override;
    void drawRect(const Rect& dirtyRect) override;
    void mouseDown(const Event& event) override;
    void mouseUp(const Event& event) override;
    void rightMouseDown(const Event& event) override;
    // Up and Down select the row above or below (the first or last from no selection), Home and
    // End the first and last; rows the delegate refuses are passed over. The row is scrolled to.
    void keyDown(const Event& event) override;

    bool isAccessibilityElement() const override;
    AccessibilityRole accessibilityRole() const override;

Q_SIGNALS:
    void selectionDidChange();

private:
    void clearRows();
    void buildCells(int row, const std::set<int>& columns);
    void tile();
    void applySelection(std::set<int> rows);
    double heightFor(int row);

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    std::vector<std::unique_ptr<TableColumn>> m_columns;
    std::vector<TableRowView*> m_rows;
    std::vector<double> m_heights;
    std::set<int> m_selection;
    double m_rowHeight = 24;
    Size m_spacing{0, 0};
    bool m_alternating = false;
    TableSelectionHighlightStyle m_highlight = TableSelectionHighlightStyle::Regular;
    Color m_background = Color::clear();
    bool m_multiple = false;
    bool m_allowsEmpty = true;
    int m_clickedRow = -1;
    int m_clickedColumn = -1;
    bool m_tiling = false;
    TargetAction m_doubleAction;
    QPointer<Menu> m_menu;
    QHash<QString, std::function<View*()>> m_factories;
    QHash<QString, std::vector<QPointer<View>>> m_reusable;
    int m_pendingClickCount = 0;
};

} // namespace ui
