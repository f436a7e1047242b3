#pragma once

#include <QString>

namespace ui {

// One column of a table view.
struct TableColumn {
    QString identifier;
    QString title;
    double width = 100;
    double minWidth = 10;
    double maxWidth = 1e6;
    bool hidden = false;
};

} // namespace ui
