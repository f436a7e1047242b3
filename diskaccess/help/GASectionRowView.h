#pragma once

#include "platform/ui/controls/TableRowView.h"

namespace diskaccess {

// The places list's row: the selection is a plain fill in the list's selected-row colour.
class GASectionRowView : public ui::TableRowView {
    Q_OBJECT
public:
    using ui::TableRowView::TableRowView;

    void drawSelectionInRect(const ui::Rect& dirtyRect) override;
};

} // namespace diskaccess
