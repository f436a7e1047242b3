#pragma once

#include <QPointer>
#include <QString>

#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TableView.h"

namespace diskaccess {

class GASectionListScrollView;

// The places list of the illustration: a table of nine fixed rows of 21 points in a scroll view
// that the wheel does not move; only row 4 can be selected and it is selected from the start.
class GASectionsTable : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    static constexpr double kRowHeight = 21;
    static constexpr double kWidth = 130;
    static constexpr const char* kRowViewIdentifier = "GASectionRowView";

    GASectionsTable();
    ~GASectionsTable() override;
    GASectionsTable(const GASectionsTable&) = delete;
    GASectionsTable& operator=(const GASectionsTable&) = delete;

    // The list's view: a container with the scroll view that holds the table at its top.
    ui::View* view() const;
    ui::ScrollView* scrollView() const;
    ui::TableView* tableView() const { return m_tableView; }
    QString sectionCellViewCellIdentifier() const { return m_sectionCellViewCellIdentifier; }

    int numberOfRows() const;
    int selectedRow() const;
    // A click on a row: only the selectable one takes the selection.
    void clickRow(int row);

    int numberOfRowsInTableView(ui::TableView&) override;
    double heightOfRow(ui::TableView&, int row) override;
    bool shouldSelectRow(ui::TableView&, int row) override;
    ui::View* viewForTableColumn(ui::TableView& table, const ui::TableColumn* column, int row) override;
    ui::TableRowView* rowViewForRow(ui::TableView& table, int row) override;

private:
    void viewDidLoad();

    QPointer<ui::View> m_view;
    QPointer<GASectionListScrollView> m_scrollView;
    QPointer<ui::TableView> m_tableView;
    const QString m_sectionCellViewCellIdentifier = QStringLiteral("GASectionCellView_cellIdentifier");
};

} // namespace diskaccess
