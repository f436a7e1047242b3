/*
 * Describes one table row to a screen reader by reading the table's model at the moment of each
 * question. The element holds only an index, so after a refresh it speaks for whichever process
 * now has that place.
 */
#include "app/processes/ProcessTableRowElement.h"

#include "app/processes/ProcessTableModel.h"
#include "app/processes/ProcessTableView.h"

using namespace memory;

namespace app {

QString ProcessTableRowElement::accessibilityLabel() const
{
    const ProcessRow* row = m_table.model().row(m_row);
    // An element asked about after the list became shorter gives an empty label.
    if (!row)
        return {};
    const QString size = ProcessTableModel::sizeText(*row);
    const QString name = ProcessTableModel::displayName(*row);
    return size.isEmpty() ? name : name + QStringLiteral(", ") + size;
}

QVariant ProcessTableRowElement::accessibilityValue() const
{
    return int(m_table.model().selectedRow() == m_row);
}

ui::AccessibilityElement* ProcessTableRowElement::accessibilityParent() const
{
    return const_cast<ProcessTableView*>(&m_table);
}

ui::Rect ProcessTableRowElement::accessibilityFrame() const
{
    const double w = m_table.bounds().size.width;
    // Row 3 in a table scrolled by 40 starts at 3 * 26 - 40 = 38.
    const ui::Rect inTable(
        0, m_row * ProcessTableView::kRowHeight - m_table.scrollOffset(), w, ProcessTableView::kRowHeight);
    return m_table.convertRectToScreen(inTable);
}

} // namespace app
