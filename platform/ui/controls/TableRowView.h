#pragma once

#include "platform/ui/controls/ButtonCell.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace ui {

enum class TableSelectionHighlightStyle { None, Regular };

// The view of one row of a table: it draws the row's background and selection and holds the
// row's cell views, one per column.
class TableRowView : public View {
    Q_OBJECT
public:
    explicit TableRowView(const Rect& frame = Rect());
    ~TableRowView() override;

    bool isFlipped() const override { return true; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    bool isEmphasized() const { return m_emphasized; }
    void setEmphasized(bool on)
    {
        m_emphasized = on;
        updateCellBackgroundStyles();
        setNeedsDisplay();
    }
    bool isGroupRowStyle() const { return m_groupRow; }
    void setGroupRowStyle(bool on)
    {
        m_groupRow = on;
        setNeedsDisplay();
    }
    TableSelectionHighlightStyle selectionHighlightStyle() const { return m_highlight; }
    void setSelectionHighlightStyle(TableSelectionHighlightStyle s)
    {
        m_highlight = s;
        updateCellBackgroundStyles();
        setNeedsDisplay();
    }
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(const Color& color)
    {
        m_background = color;
        setNeedsDisplay();
    }
    // Emphasized while selected: cells draw for a selected background. Each table cell view
    // among the cells is given it whenever it changes and when it joins the row.
    BackgroundStyle interiorBackgroundStyle() const;

    int numberOfColumns() const { return int(m_cells.size()); }
    View* viewAtColumn(int column) const;
    // Used by the table view.
    void setCellViews(std::vector<View*> cells);
    void setCellView(int column, View* view);
    // Hands the cell views back without deleting them (they stay children until moved).
    std::vector<View*> takeCellViews();
    View* takeCellView(int column);

    void drawRect(const Rect& dirtyRect) override;
    virtual void drawBackgroundInRect(const Rect& rect);
    virtual void drawSelectionInRect(const Rect& rect);

    // A row is an element; its cells are its children.
    bool isAccessibilityElement() const override;
    AccessibilityRole accessibilityRole() const override;

private:
    void updateCellBackgroundStyles();

    bool m_selected = false;
    bool m_emphasized = true;
    bool m_groupRow = false;
    TableSelectionHighlightStyle m_highlight = TableSelectionHighlightStyle::Regular;
    Color m_background = Color::clear();
    std::vector<View*> m_cells;
};

} // namespace ui
