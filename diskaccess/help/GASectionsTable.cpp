/*
 * Fills a small fixed table and acts as its data source and delegate. The constructor nests the
 * table in a scroll view inside a coloured container, then viewDidLoad() connects the callbacks,
 * loads the rows and makes the first selection. Cells and rows are requested from the table by
 * identifier and prepared here. The views are held by guarded pointers, so the queries still
 * answer after the views have been deleted.
 */
#include "diskaccess/help/GASectionsTable.h"

#include "diskaccess/help/GASectionCellView.h"
#include "diskaccess/help/GASectionListScrollView.h"
#include "diskaccess/help/GASectionRowView.h"
#include "diskaccess/help/GASectionsTableType.h"
#include "diskaccess/help/GAStyles.h"
#include "diskaccess/views/FlippedView.h"
#include "platform/ui/drawing/GraphicsContext.h"

namespace diskaccess {

namespace {

// What the pane places: the list at its top, the list's colour below the last row.
class ListContainer final : public FlippedView {
public:
    using FlippedView::FlippedView;
    void drawRect(const ui::Rect&) override
    {
        if (ui::GraphicsContext* context = ui::GraphicsContext::current())
            context->fillRect(bounds(), GAStyles::sectionsBackgroundColor());
    }
};

} // namespace

GASectionsTable::GASectionsTable()
{
    // Exactly as tall as the rows together: nine rows of 21 make 189.
    const ui::Rect frame(0, 0, kWidth, kRowHeight * GASectionsTableTypes::kCount);
    m_view = new ListContainer(frame);
    m_scrollView = new GASectionListScrollView(frame);
    // Keeps its top and its rows' height however tall the pane makes the container.
    m_scrollView->setAutoresizingMask(ui::View::WidthSizable | ui::View::MaxYMargin);
    m_view->addSubview(m_scrollView);
    m_scrollView->setHasVerticalScroller(false);
    m_scrollView->setHasHorizontalScroller(false);
    m_scrollView->setBackgroundColor(GAStyles::sectionsBackgroundColor());
    m_tableView = new ui::TableView(frame);
    ui::TableColumn column;
    column.identifier = QStringLiteral("GASectionsTableColumn");
    column.width = kWidth;
    m_tableView->addTableColumn(column);
    m_tableView->setIntercellSpacing(ui::Size(0, 0));
    m_tableView->setAllowsEmptySelection(false);
    m_scrollView->setDocumentView(m_tableView);
    // Comes last, because it needs the finished table with its column.
    viewDidLoad();
}

GASectionsTable::~GASectionsTable()
{
    // The table holds this object as delegate and data source, so both are cleared before the
    // views go and no callback reaches it during its destruction.
    if (m_tableView) {
        m_tableView->setDelegate(nullptr);
        m_tableView->setDataSource(nullptr);
    }
    delete m_view.data();
}

void GASectionsTable::viewDidLoad()
{
    if (!m_tableView)
        return;
    m_tableView->setBackgroundColor(GAStyles::sectionsBackgroundColor());
    // Registered before the reload, since viewForTableColumn() asks for cells under this same
    // identifier and gives the table no cell if none can be made.
    m_tableView->registerViewFactory(m_sectionCellViewCellIdentifier, [] { return new GASectionCellView(); });
    m_tableView->setDelegate(this);
    m_tableView->setDataSource(this);
    m_tableView->reloadData();
    // Selected after the reload, when the table has learned its rows from the data source.
    m_tableView->selectRowIndexes({GASectionsTableTypes::kSelectableRow}, false);
}

ui::View* GASectionsTable::view() const
{
    return m_view;
}

ui::ScrollView* GASectionsTable::scrollView() const
{
    return m_scrollView.data();
}

int GASectionsTable::numberOfRows() const
{
    return m_tableView ? m_tableView->numberOfRows() : 0;
}

int GASectionsTable::selectedRow() const
{
    // -1 stands for no selection and is also the answer once the table is gone.
    return m_tableView ? m_tableView->selectedRow() : -1;
}

void GASectionsTable::clickRow(int row)
{
    // Asks the same rule the delegate gives the table, so a click on another row leaves the
    // selection as it is.
    if (m_tableView && shouldSelectRow(*m_tableView, row))
        m_tableView->selectRowIndexes({row}, false);
}

int GASectionsTable::numberOfRowsInTableView(ui::TableView&)
{
    return GASectionsTableTypes::kCount;
}

double GASectionsTable::heightOfRow(ui::TableView&, int)
{
    return kRowHeight;
}

bool GASectionsTable::shouldSelectRow(ui::TableView&, int row)
{
    return row == GASectionsTableTypes::kSelectableRow;
}

ui::View* GASectionsTable::viewForTableColumn(ui::TableView& table, const ui::TableColumn*, int row)
{
    // The row is used as an index into allCases() below, so anything outside 0 to kCount - 1 is
    // refused first.
    if (row < 0 || row >= GASectionsTableTypes::kCount)
        return nullptr;
    ui::View* made = table.makeViewWithIdentifier(m_sectionCellViewCellIdentifier, nullptr);
    auto* cell = qobject_cast<GASectionCellView*>(made);
    if (!cell) {
        // A view of another class would have no owner once this returns null, so it is deleted
        // here; deleting null does nothing.
        delete made;
        return nullptr;
    }
    cell->setType(GASectionsTableTypes::allCases()[size_t(row)]);
    // setType() only stores the type, so without this call the cell would not show its place.
    cell->updateContent();
    return cell;
}

ui::TableRowView* GASectionsTable::rowViewForRow(ui::TableView& table, int)
{
    // Tries the table first and builds a row only if that gives none of the right class, so the
    // result is never null.
    ui::View* made = table.makeViewWithIdentifier(QString::fromLatin1(kRowViewIdentifier), &table);
    if (auto* row = qobject_cast<GASectionRowView*>(made))
        return row;
    delete made;
    auto* row = new GASectionRowView();
    // Carries the same identifier as the request above, so the row can be recognised under it.
    row->setIdentifier(QString::fromLatin1(kRowViewIdentifier));
    return row;
}

} // namespace diskaccess
