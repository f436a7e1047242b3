#pragma once

#include <QHash>
#include <QIcon>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/views/View.h"

namespace app {

class ProcessTableModel;
class ProcessTableRowElement;

// The rows of the process table: icon, name and size, with a rounded selection. It draws the
// model it is given and reports clicks; the controller does the rest.
class ProcessTableView : public ui::View {
    Q_OBJECT
public:
    static constexpr double kRowHeight = 26;

    explicit ProcessTableView(const ProcessTableModel& model, const ui::Rect& frame = ui::Rect());
    ~ProcessTableView() override;

    const ProcessTableModel& model() const { return m_model; }

    bool isFlipped() const override { return true; }
    // The row under a point of this view (y down); -1 below the rows.
    int rowAtPoint(ui::Point point) const;
    // The height the rows need.
    double contentHeight() const;
    // How far the rows are scrolled up; kept within the rows.
    double scrollOffset() const { return m_scrollOffset; }
    void setScrollOffset(double offset);

    std::function<void(int row)> onSelect;
    std::function<void(int row)> onDoubleClick;
    std::function<void(int row, ui::Point where)> onContextMenu;

    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    void rightMouseDown(const ui::Event& event) override;
    void scrollWheel(const ui::Event& event) override;
    // Focused: Up, Down, Home and End select a row (and scroll to it), Return opens the selected
    // row as a double click does, and the menu key or Shift+F10 opens its context menu.
    void keyDown(const ui::Event& event) override;

    // The application's icon from its desktop entry; a generic one without entry or icon.
    QIcon iconFor(const QString& desktopEntryPath);
    // An icon file named by its path; none for anything but a plain image file of at most
    // kMaxIconFileBytes.
    static constexpr qint64 kMaxIconFileBytes = 4 * 1024 * 1024;
    static QIcon iconFromFile(const QString& path);

    // A table named "Heavy applications" whose children are its rows.
    bool isAccessibilityElement() const override { return true; }
    ui::AccessibilityRole accessibilityRole() const override { return ui::AccessibilityRole::Table; }
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override;

private:
    const ProcessTableModel& m_model;
    // Made when a screen reader asks, one per row shown.
    mutable std::vector<std::unique_ptr<ProcessTableRowElement>> m_rowElements;
    QHash<QString, QIcon> m_icons;
    double m_scrollOffset = 0;
};

} // namespace app
