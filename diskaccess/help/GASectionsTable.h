#pragma once

#include <QPointer>

#include "diskaccess/views/FlippedView.h"

namespace diskaccess {

// The places list of the illustration: nine fixed rows of 21 points; only row 4 can be selected
// and it is selected from the start; the wheel scrolls nothing.
class GASectionsTable {
public:
    static constexpr double kRowHeight = 21;

    GASectionsTable();
    ~GASectionsTable();
    GASectionsTable(const GASectionsTable&) = delete;
    GASectionsTable& operator=(const GASectionsTable&) = delete;

    ui::View* view() const { return m_view; }
    int numberOfRows() const;
    bool shouldSelectRow(int row) const;
    int selectedRow() const { return m_selectedRow; }
    // A click on a row: only the selectable one takes the selection.
    void clickRow(int row);

private:
    class ListView;
    QPointer<ui::View> m_view;
    int m_selectedRow = -1;
};

} // namespace diskaccess
