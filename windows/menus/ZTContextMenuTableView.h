#pragma once

#include "platform/ui/controls/TableView.h"

namespace windows {

// The menu's table: one column; controls inside the cells take clicks directly.
class ZTContextMenuTableView : public ui::TableView {
    Q_OBJECT
public:
    explicit ZTContextMenuTableView(const ui::Rect& frame = ui::Rect()) : TableView(frame)
    {
        addTableColumn(ui::TableColumn{QStringLiteral("menu"), QString(), frame.width(), 10, 1e6, false});
    }

    static bool validateProposedFirstResponder() { return true; }
};

} // namespace windows
