/*
 * Converts an event's window position into the table's own coordinates and asks the table what
 * lies there; a negative answer becomes an empty optional, so index 0 still counts as a hit.
 */
#include "controls/views/TableViewExtensions.h"

namespace controls {

std::optional<int> TableViewExtensions::rowAtEvent(const ui::TableView& table, const ui::Event& event)
{
    const int row = table.rowAtPoint(table.convertPointFromView(event.locationInWindow(), nullptr));
    return row < 0 ? std::nullopt : std::optional<int>(row);
}

std::optional<int> TableViewExtensions::columnAtEvent(const ui::TableView& table, const ui::Event& event)
{
    const int column = table.columnAtPoint(table.convertPointFromView(event.locationInWindow(), nullptr));
    return column < 0 ? std::nullopt : std::optional<int>(column);
}

} // namespace controls
