/*
 * Checks helpers that keep accessibility information steady while views change: filtering
 * children, posting layout notices, copying shown text into the label, and returning screen reader
 * focus after a table reload. A recorder collects the posted notices, and most assertions are made
 * on them. For tables, a focus position is captured or given as row, column and target view, the
 * rows are rebuilt, and the position is then looked up again among the new views. Whether a screen
 * reader is running is overridden for the whole process, so the table fixture resets it.
 */
#include <gtest/gtest.h>

#include "controls/fx/AccessibilityExtensions.h"
#include "controls/fx/SavedVOFocus.h"
#include "controls/fx/TableViewVoiceOverFocus.h"
#include "controls/fx/ZTCustomAccessibilityChildrenView.h"
#include "platform/ui/accessibility/AccessibilityNoticeRecorder.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/TableView.h"
#include "platform/ui/controls/TextField.h"

using N = ui::Accessibility::Notification;

TEST(AccessibilityHelpersTest, FilterDropsAbsentHiddenAndRepeatedElements)
{
    ui::View parent;
    auto* hidden = new ui::View;
    auto* a = new ui::View;
    // Marking this view as an accessibility element gives the filter something it has to keep.
    a->setAccessibilityElement(true);
    parent.addSubview(hidden);
    parent.addSubview(a);
    hidden->setHidden(true);
    // One list holds all the cases: the null and the hidden view are dropped, and of the two equal
    // pointers one remains.
    const auto result = AccessibilityExtensions::accessibilityUnignoredChildren({nullptr, hidden, a, a});
    EXPECT_EQ(result, (AccessibilityExtensions::Elements{a}));
}

TEST(AccessibilityHelpersTest, SameChildrenAgainPostNothing)
{
    ui::Window window(ui::Rect(0, 0, 100, 100));
    auto* view = new ZTCustomAccessibilityChildrenView;
    auto* a = new ui::View;
    a->setAccessibilityElement(true);
    window.contentView()->addSubview(view);
    view->addSubview(a);
    AccessibilityExtensions::setAccessibilityChildrenKeepingFocus(*view, AccessibilityExtensions::Elements{a});
    // The recorder is created after the first call, so the notices of the initial assignment are
    // not counted.
    ui::AccessibilityNoticeRecorder notices;
    AccessibilityExtensions::setAccessibilityChildrenKeepingFocus(*view, AccessibilityExtensions::Elements{a});
    EXPECT_EQ(notices.countForObject(N::LayoutChanged, &window), 0);
    // Going from a list to no custom list at all is a real change, so one layout notice is posted
    // for the window.
    AccessibilityExtensions::setAccessibilityChildrenKeepingFocus(*view, std::nullopt);
    EXPECT_EQ(notices.countForObject(N::LayoutChanged, &window), 1);
}

TEST(AccessibilityHelpersTest, LabelFollowsTheShownText)
{
    ui::TextField field;
    AccessibilityExtensions::setAttributedStringValueAndAccessibilityLabel(
        field, ui::AttributedString(QStringLiteral("Freed")));
    EXPECT_EQ(field.accessibilityLabel(), QStringLiteral("Freed"));
    // A missing control gives an empty list, so callers can pass a null pointer without testing it
    // first.
    EXPECT_TRUE(AccessibilityExtensions::customControlsAccessibilityChildren(nullptr).empty());
}

namespace {

// Serves as both data source and delegate. The row count and the refused rows are public so that a
// test can alter them between reloads.
class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    int rows = 5;
    std::set<int> refused;
    int numberOfRowsInTableView(ui::TableView&) override { return rows; }
    // Each call builds new views. The unnamed text field comes first, so a search by class alone
    // would stop at the wrong one; the identifier "name" marks the right one.
    ui::View* viewForTableColumn(ui::TableView&, const ui::TableColumn*, int row) override
    {
        auto* cell = new ui::View;
        auto* decoy = new ui::TextField;
        auto* field = new ui::TextField;
        field->setIdentifier(QStringLiteral("name"));
        cell->addSubview(decoy);
        cell->addSubview(field);
        return cell;
    }
    bool shouldSelectRow(ui::TableView&, int row) override { return !refused.count(row); }
};

class TableFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is given a plain pointer to the rows object, which is declared before it and
        // therefore destroyed after it.
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        ui::TableColumn column;
        column.identifier = QStringLiteral("c");
        table.addTableColumn(column);
        table.setFrame(ui::Rect(0, 0, 200, 200));
        table.reloadData();
    }
    // The override is process-wide and must not leak into other tests.
    void TearDown() override { ui::Accessibility::setScreenReaderRunningOverride(std::nullopt); }

    // Walks from the newest notice backwards. The result points into the recorder's own list, so
    // it should be used before that list is cleared or grows; null means that no focus notice was
    // posted.
    const ui::Accessibility::Notice* lastFocus() const
    {
        for (auto it = notices.notices().rbegin(); it != notices.notices().rend(); ++it)
            if (it->kind == N::FocusedElementChanged)
                return &*it;
        return nullptr;
    }

    Rows rows;
    ui::TableView table;
    ui::AccessibilityNoticeRecorder notices;
};

} // namespace

TEST_F(TableFocusTest, WithoutScreenReaderAReloadStoresAndPostsNothing)
{
    ui::Accessibility::setScreenReaderRunningOverride(false);
    // Without a screen reader there is no focus worth keeping, so the reload goes through with
    // neither a stored position nor a notice.
    TableViewVoiceOverFocus::reloadDataPreservingVoiceOverFocus(table);
    EXPECT_FALSE(TableViewVoiceOverFocus::savedFocus(table).has_value());
    EXPECT_TRUE(notices.notices().empty());
}

TEST_F(TableFocusTest, FocusInARowGoneAfterReloadLandsOnTheSameViewOfTheLastRow)
{
    ui::Accessibility::setScreenReaderRunningOverride(true);
    // Row 7 does not exist in a table of 5 rows, numbered 0 to 4, so restoring has to settle for
    // row 4 while still looking for the view called "name".
    TableViewVoiceOverFocus::storeFocus(table,
        SavedVOFocus{
            7, 0, SavedVOFocus::TargetKind::RowSubview, QStringLiteral("name"), QStringLiteral("ui::TextField")});
    table.reloadData();
    TableViewVoiceOverFocus::restoreSavedVoiceOverFocus(table);
    // Restoring uses up the stored position, so a later reload cannot bring back an outdated one.
    EXPECT_FALSE(TableViewVoiceOverFocus::savedFocus(table).has_value());
    const auto* notice = lastFocus();
    ASSERT_NE(notice, nullptr);
    auto* view = dynamic_cast<ui::View*>(notice->element);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->identifier(), QStringLiteral("name"));
    EXPECT_EQ(table.rowForView(view), 4);
}

TEST_F(TableFocusTest, RefusedRowsAreSkippedNearestFirstUpperFirst)
{
    ui::Accessibility::setScreenReaderRunningOverride(true);
    rows.refused = {2};
    // Rows 1 and 3 are equally near to the refused row 2, and the one above is tried first.
    TableViewVoiceOverFocus::restoreFocus(
        table, SavedVOFocus{2, std::nullopt, SavedVOFocus::TargetKind::Row, std::nullopt, {}});
    const auto* notice = lastFocus();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->object, table.rowViewAtRow(1));
    // With row 1 refused as well, the search turns to row 3, at the same distance on the other
    // side.
    rows.refused = {1, 2};
    TableViewVoiceOverFocus::restoreFocus(
        table, SavedVOFocus{2, std::nullopt, SavedVOFocus::TargetKind::Row, std::nullopt, {}});
    EXPECT_EQ(lastFocus()->object, table.rowViewAtRow(3));
}

TEST_F(TableFocusTest, EmptyTableOnlyGetsALayoutNotice)
{
    ui::Accessibility::setScreenReaderRunningOverride(true);
    rows.rows = 0;
    table.reloadData();
    // The reload may post notices of its own, so they are discarded before the one under test.
    notices.clear();
    TableViewVoiceOverFocus::restoreFocus(
        table, SavedVOFocus{3, std::nullopt, SavedVOFocus::TargetKind::Row, std::nullopt, {}});
    // With no row to land on, the table itself is reported as changed and no focus is moved.
    EXPECT_EQ(notices.countForObject(N::LayoutChanged, &table), 1);
    EXPECT_EQ(lastFocus(), nullptr);
}

TEST_F(TableFocusTest, ReloadPutsTheFocusBackOnTheRebuiltRow)
{
    ui::Accessibility::setScreenReaderRunningOverride(true);
    ui::Window window(ui::Rect(0, 0, 300, 300));
    // The table is a fixture member, so it is detached from any parent before it joins this local
    // window.
    table.setParent(nullptr);
    window.contentView()->addSubview(&table);
    table.reloadData();
    ui::View* cell = table.viewAtColumn(0, 2);
    ASSERT_NE(cell, nullptr);
    // The named field was added last, so it is the back of the list; the front is the unnamed
    // decoy.
    ui::View* field = cell->subviews().back();
    // Keyboard focus inside the row is what the capture below finds and turns into a row and a
    // kind of target.
    window.makeFirstResponder(field);
    const auto captured = TableViewVoiceOverFocus::captureFocus(table);
    ASSERT_TRUE(captured.has_value());
    EXPECT_EQ(captured->row, 2);
    EXPECT_EQ(captured->targetKind, SavedVOFocus::TargetKind::RowSubview);

    notices.clear();
    TableViewVoiceOverFocus::reloadDataPreservingVoiceOverFocus(table);
    const auto* notice = lastFocus();
    ASSERT_NE(notice, nullptr);
    auto* view = dynamic_cast<ui::View*>(notice->element);
    ASSERT_NE(view, nullptr);
    // The old pointer is used as an address only from here on, since the reload has replaced the
    // views of the row.
    EXPECT_NE(view, field); // rebuilt
    EXPECT_EQ(view->identifier(), QStringLiteral("name"));
    EXPECT_EQ(table.rowForView(view), 2);
    // The window is destroyed before the fixture, so the table has to leave its view tree first.
    table.removeFromSuperview();
}
