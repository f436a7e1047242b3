#pragma once

#include "platform/ui/app/Menu.h"
#include "platform/ui/controls/TableView.h"

namespace controls {

// A table that ignores the scroll wheel; the enclosing scroll view does not scroll either.
class NotScrollableTableView : public ui::TableView {
    Q_OBJECT
public:
    explicit NotScrollableTableView(const ui::Rect& frame = ui::Rect()) : ui::TableView(frame) {}

    void scrollWheel(const ui::Event&) override {}
};

} // namespace controls
