/*
 * Carries the screen reader's focus across a table reload. Before the reload, captureFocus turns
 * the focused element, or failing that the window's first responder, into a row, a column and a
 * kind of target, and storeFocus hangs this record on the table. After the reload,
 * restoreSavedVoiceOverFocus takes the record off and restoreFocus looks for a matching view in
 * the new content, then posts a notification for it. Capture has to come before reloadData,
 * because it reads the views and row numbers of the old content.
 */
#include "controls/fx/TableViewVoiceOverFocus.h"

#include <QObject>

#include <algorithm>
#include <functional>

#include "platform/ui/accessibility/Accessibility.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/TableRowView.h"
#include "platform/ui/controls/TableView.h"

namespace controls {

namespace {

const char* const kBoxName = "_SavedVOFocusBox";

// Attached to the table as a child object, so it goes away with the table.
class SavedVOFocusBox : public QObject {
public:
    SavedVOFocusBox(QObject* parent, SavedVOFocus focus) : QObject(parent), focus(std::move(focus))
    {
        setObjectName(QString::fromLatin1(kBoxName));
    }
    SavedVOFocus focus;
};

SavedVOFocusBox* boxOf(const ui::TableView& table)
{
    // The class declares no Q_OBJECT, so its type is confirmed with dynamic_cast after the name
    // matches.
    for (QObject* child : table.children())
        if (child->objectName() == QLatin1String(kBoxName))
            if (auto* box = dynamic_cast<SavedVOFocusBox*>(child))
                return box;
    return nullptr;
}

// The root is tested first, then each subtree in order, so with several matches the first one met
// wins.
ui::View* searchDepthFirst(ui::View* root, const std::function<bool(ui::View*)>& match)
{
    if (!root)
        return nullptr;
    if (match(root))
        return root;
    for (ui::View* sub : root->subviews())
        if (ui::View* found = searchDepthFirst(sub, match))
            return found;
    return nullptr;
}

ui::View* findByIdentifierThenClass(ui::View* root, const SavedVOFocus& focus)
{
    if (!root)
        return nullptr;
    // The identifier is the closer match and goes first; the class name is also tried when a saved
    // identifier no longer turns up.
    if (focus.accessibilityIdentifier) {
        if (ui::View* v
            = searchDepthFirst(root, [&](ui::View* v) { return v->identifier() == *focus.accessibilityIdentifier; }))
            return v;
    }
    // The class name comes from the meta object, as it did in classify, so both sides compare the
    // same kind of name.
    return searchDepthFirst(
        root, [&](ui::View* v) { return QString::fromLatin1(v->metaObject()->className()) == focus.viewClassName; });
}

} // namespace

void TableViewVoiceOverFocus::reloadDataSavingVoiceOverFocus(ui::TableView& table)
{
    if (!ui::Accessibility::isScreenReaderRunning()) {
        table.reloadData();
        return;
    }
    // When nothing is captured this still clears an older record, so a later restore can't use a
    // stale one.
    storeFocus(table, captureFocus(table));
    table.reloadData();
}

void TableViewVoiceOverFocus::reloadDataPreservingVoiceOverFocus(ui::TableView& table)
{
    if (!ui::Accessibility::isScreenReaderRunning()) {
        table.reloadData();
        return;
    }
    storeFocus(table, captureFocus(table));
    table.reloadData();
    restoreSavedVoiceOverFocus(table);
}

void TableViewVoiceOverFocus::restoreSavedVoiceOverFocus(ui::TableView& table)
{
    if (!ui::Accessibility::isScreenReaderRunning())
        return;
    auto focus = savedFocus(table);
    if (!focus)
        return;
    // The record is used once: it is removed before the restore, which works on the copy taken
    // above.
    storeFocus(table, std::nullopt);
    restoreFocus(table, *focus);
}

std::optional<SavedVOFocus> TableViewVoiceOverFocus::savedFocus(const ui::TableView& table)
{
    if (auto* box = boxOf(table))
        return box->focus;
    return std::nullopt;
}

void TableViewVoiceOverFocus::storeFocus(ui::TableView& table, const std::optional<SavedVOFocus>& focus)
{
    // Removing the old box first keeps at most one per table; deleting null is harmless, and the
    // new box belongs to the table.
    delete boxOf(table);
    if (focus)
        new SavedVOFocusBox(&table, *focus);
}

std::optional<SavedVOFocus> TableViewVoiceOverFocus::captureFocus(ui::TableView& table)
{
    ui::AccessibilityElement* focused = ui::Accessibility::focusedElement();
    // If the element leads to a view, the result of classify is final, even when empty. The point
    // lookup and the first responder only serve the other cases.
    if (focused) {
        if (auto* view = dynamic_cast<ui::View*>(ui::Accessibility::unignoredAncestor(focused)))
            return classify(table, view);
        // An element without a view: find the row under its centre.
        const ui::Rect frame = focused->accessibilityFrame();
        // A frame with neither width nor height gives no usable point, so the first responder is
        // asked instead.
        if (frame.size.width > 0 || frame.size.height > 0) {
            const ui::Point centre(frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2);
            const ui::Point p = table.convertPointFromScreen(centre);
            const int row = table.rowAtPoint(p);
            if (row >= 0) {
                const int column = table.columnAtPoint(p);
                std::optional<int> savedColumn;
                if (column >= 0)
                    savedColumn = column;
                ui::View* hit = nullptr;
                ui::View* container = nullptr;
                // The cell is preferred as the place to search; the row view stands in when the
                // point is in no column or the cell has no view.
                if (column >= 0 && column < table.numberOfColumns())
                    container = table.viewAtColumn(column, row, false);
                if (!container)
                    container = table.rowViewAtRow(row, false);
                if (container) {
                    // The point is given to hitTest in the coordinates of the container's
                    // superview. With no superview or no hit, the container itself counts.
                    if (ui::View* sup = container->superview())
                        hit = container->hitTest(sup->convertPointFromView(p, &table));
                    if (!hit)
                        hit = container;
                }
                if (hit)
                    if (auto result = classify(table, hit))
                        return result;
                // The row is known even though no view could be classified, so it is kept together
                // with the column.
                return SavedVOFocus{row, savedColumn, SavedVOFocus::TargetKind::Row, std::nullopt, QString()};
            }
        }
    }
    ui::Window* window = table.window();
    if (!window)
        return std::nullopt;
    auto* responder = dynamic_cast<ui::View*>(window->firstResponder());
    if (!responder)
        return std::nullopt;
    return classify(table, responder);
}

std::optional<SavedVOFocus> TableViewVoiceOverFocus::classify(ui::TableView& table, ui::View* view)
{
    // The table itself counts as focused only while a row is selected; otherwise there is nothing
    // to return to.
    if (view == &table) {
        if (table.selectedRow() >= 0)
            return SavedVOFocus{
                table.selectedRow(), std::nullopt, SavedVOFocus::TargetKind::Table, std::nullopt, QString()};
        return std::nullopt;
    }
    // Focus outside the table yields no record, so a reload doesn't pull the screen reader into
    // the table.
    if (!view->isDescendantOf(&table))
        return std::nullopt;
    // The loop climbs to the enclosing row view while view keeps pointing at the element that had
    // the focus.
    for (ui::View* v = view; v && v != &table; v = v->superview()) {
        auto* rowView = dynamic_cast<ui::TableRowView*>(v);
        if (!rowView)
            continue;
        const int row = table.rowForView(rowView);
        if (row < 0)
            return std::nullopt;
        std::optional<int> column;
        // The column is that of the cell holding the view; a view in the row but outside its cells
        // leaves it empty.
        for (int c = 0; c < table.numberOfColumns(); ++c) {
            ui::View* cell = table.viewAtColumn(c, row, false);
            if (cell && (cell == view || view->isDescendantOf(cell))) {
                column = c;
                break;
            }
        }
        if (view == rowView)
            return SavedVOFocus{row, column, SavedVOFocus::TargetKind::Row, std::nullopt, QString()};
        std::optional<QString> identifier;
        if (!view->identifier().isEmpty())
            identifier = view->identifier();
        return SavedVOFocus{row, column, SavedVOFocus::TargetKind::RowSubview, identifier,
            QString::fromLatin1(view->metaObject()->className())};
    }
    // Reached by views inside the table but under no row view; the table itself becomes the
    // target.
    return SavedVOFocus{table.selectedRow(), std::nullopt, SavedVOFocus::TargetKind::Table, std::nullopt, QString()};
}

void TableViewVoiceOverFocus::restoreFocus(ui::TableView& table, const SavedVOFocus& focus)
{
    using N = ui::Accessibility::Notification;
    const int rows = table.numberOfRows();
    // With no rows there is nothing to aim at, and the clamp below needs an upper bound of at
    // least 0.
    if (rows == 0) {
        ui::Accessibility::post(static_cast<ui::View*>(&table), N::LayoutChanged);
        return;
    }
    // If row 7 was saved and 5 rows remain, this gives row 4.
    const int clamped = std::clamp(focus.row, 0, rows - 1);
    auto selectable = [&table](int r) { return !table.delegate() || table.delegate()->shouldSelectRow(table, r); };
    int row = clamped;
    if (!selectable(clamped)) {
        // The search widens by one row at a time, the lower index first: from row 2 of 5 it tries
        // 1, 3, 0 and 4. If none is selectable, the clamped row stays.
        for (int d = 1; d <= rows - 1; ++d) {
            if (clamped - d >= 0 && selectable(clamped - d)) {
                row = clamped - d;
                break;
            }
            if (clamped + d < rows && selectable(clamped + d)) {
                row = clamped + d;
                break;
            }
        }
    }
    ui::View* target = nullptr;
    if (focus.targetKind == SavedVOFocus::TargetKind::Table) {
        target = &table;
    } else if (focus.targetKind == SavedVOFocus::TargetKind::RowSubview) {
        // The column is checked again because the table may have fewer columns by now.
        if (focus.column && *focus.column >= 0 && *focus.column < table.numberOfColumns())
            target = findByIdentifierThenClass(table.viewAtColumn(*focus.column, row, true), focus);
        // A view not found in its former cell is looked for in the whole row.
        if (!target)
            target = findByIdentifierThenClass(table.rowViewAtRow(row, true), focus);
    }
    // This serves the Row kind as well as a subview that has no match any more.
    if (!target)
        target = table.rowViewAtRow(row, true);
    if (target) {
        ui::Accessibility::post(target, N::FocusedElementChanged);
    } else if (ui::View* rowView = table.rowViewAtRow(row, false)) {
        ui::Accessibility::post(rowView, N::FocusedElementChanged);
    } else {
        ui::Accessibility::post(static_cast<ui::View*>(&table), N::LayoutChanged);
    }
}

} // namespace controls
