/*
 * Drives the controls with synthetic Qt mouse and key events and with direct calls, then compares
 * states, action counts and frames with worked-out values. Tests that need clicks or a window to
 * lie in go through Host; others build the control without a window, which is enough for state and
 * geometry. Rows feeds both table tests as data source and delegate at once. The stack and scroll
 * tests count y upwards, so the first view of a vertical stack has the highest y.
 */
#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/PopUpButton.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/StackView.h"
#include "platform/ui/controls/TableView.h"
#include "platform/ui/controls/TextField.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace ui;

// A window holding one view, shown so clicks reach it.
struct Host {
    Window window{Rect(100, 100, 400, 300), WindowStyleMaskBorderless};
    Host() { window.orderFront(); }
    // The view must be on the heap: it is handed over as a raw pointer and no test deletes it
    // afterwards.
    void add(View* v) { window.contentView()->addSubview(v); }
    // Centre of a view in its Qt widget coordinates.
    static QPoint middle(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }
};

// One click first proves that the button works, so the unchanged count further down can only come
// from the disabled flag.
TEST(Control, OwnEnabledFlagBlocksActionsAndLeavesTheWidgetEnabled)
{
    Host host;
    int sent = 0;
    auto* b = Button::buttonWithTitle("Free up", [&](QObject*) { ++sent; });
    b->setFrame(Rect(10, 10, 100, 30));
    host.add(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, Host::middle(b));
    EXPECT_EQ(sent, 1);

    b->setEnabled(false);
    EXPECT_FALSE(b->isEnabled());
    // The cast reaches QWidget's own flag, which is a different one from the control's flag
    // checked above.
    EXPECT_TRUE(static_cast<QWidget*>(b)->isEnabled()); // still gets mouse events
    QTest::mouseClick(b, Qt::LeftButton, {}, Host::middle(b));
    // The click, performClick and sendAction are three separate ways to the action. Each must be
    // stopped, which is why the count is still 1 after all of them.
    b->performClick();
    EXPECT_FALSE(b->sendAction());
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(b->isHighlighted());

    b->setEnabled(true);
    // Press inside, release outside: no click.
    QTest::mousePress(b, Qt::LeftButton, {}, Host::middle(b));
    // The release lands 20 pixels beyond the right edge. The button is enabled again by now, so
    // only the release position can hold the action back.
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(b->width() + 20, b->height() / 2));
    EXPECT_EQ(sent, 1);
}

TEST(Button, StateFollowsTheButtonType)
{
    // after1 and after2 are the states after the first and the second click of a new button. With
    // mixed allowed, a switch goes from Off to Mixed and then to On; without it, from Off to On
    // and back to Off.
    const struct {
        ButtonType type;
        bool allowsMixed;
        ControlStateValue after1, after2;
    } cases[] = {
        {ButtonType::MomentaryPushIn, false, ControlStateValue::Off, ControlStateValue::Off},
        {ButtonType::Switch, false, ControlStateValue::On, ControlStateValue::Off},
        {ButtonType::PushOnPushOff, false, ControlStateValue::On, ControlStateValue::Off},
        {ButtonType::Switch, true, ControlStateValue::Mixed, ControlStateValue::On},
    };
    for (const auto& c : cases) {
        // A new button for each case, so no state carries over from the previous row.
        Button b;
        b.setButtonType(c.type);
        b.setAllowsMixedState(c.allowsMixed);
        b.setAction([](QObject*) {});
        b.performClick();
        // The type is printed as a number to show which case failed. Both Switch rows print the
        // same number, so the expected state has to tell them apart.
        EXPECT_EQ(b.state(), c.after1) << int(c.type);
        b.performClick();
        EXPECT_EQ(b.state(), c.after2) << int(c.type);
    }
}

TEST(Button, RadioButtonsTurnTheirSiblingsOff)
{
    View parent(Rect(0, 0, 200, 100));
    auto* a = new Button;
    auto* b = new Button;
    for (Button* r : {a, b}) {
        r->setButtonType(ButtonType::Radio);
        // No group is named anywhere: having the same superview is all that ties the two buttons
        // together.
        parent.addSubview(r);
    }
    a->performClick();
    EXPECT_EQ(a->state(), ControlStateValue::On);
    b->performClick();
    EXPECT_EQ(a->state(), ControlStateValue::Off);
    EXPECT_EQ(b->state(), ControlStateValue::On);
}

TEST(Button, AlternateTitleWhileOn)
{
    Button b;
    b.setButtonType(ButtonType::Toggle);
    b.setTitle("Show");
    b.setAlternateTitle("Hide");
    EXPECT_EQ(b.cell()->displayedTitle(b).string(), "Show");
    b.setState(ControlStateValue::On);
    EXPECT_EQ(b.cell()->displayedTitle(b).string(), "Hide");
}

// A label is made without a line edit, while an editable field has one. The second half types into
// that inner editor, so it also checks that text travels both ways between editor and field.
TEST(TextField, LabelAndEditableField)
{
    TextField* label = TextField::labelWithString("Used memory");
    EXPECT_EQ(label->lineEdit(), nullptr);
    EXPECT_GT(label->frame().width(), 0);
    // The factory returns a raw pointer and the label gets no parent, so the test deletes it
    // itself.
    delete label;

    struct Delegate : TextFieldDelegate {
        int changes = 0;
        void controlTextDidChange(TextField&) override { ++changes; }
    } d;
    int returns = 0;
    TextField* field = TextField::textFieldWithString("abc");
    // The field is given a pointer to d. The delete at the end of the test comes before d goes out
    // of scope, so the delegate outlives the field.
    field->setDelegate(&d);
    field->setAction([&](QObject*) { ++returns; });
    ASSERT_NE(field->lineEdit(), nullptr);
    EXPECT_EQ(field->lineEdit()->text(), "abc");
    QTest::keyClicks(field->lineEdit(), "de");
    EXPECT_EQ(field->stringValue(), "abcde");
    // One notice for each key typed: "de" gives two.
    EXPECT_EQ(d.changes, 2);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    field->setStringValue("x"); // from code: no change notice
    EXPECT_EQ(field->lineEdit()->text(), "x");
    EXPECT_EQ(d.changes, 2);
    field->setEditable(false);
    EXPECT_TRUE(field->lineEdit()->isReadOnly());
    delete field;
}

TEST(Slider, ValuesClampAndSnapToTicks)
{
    Slider s;
    s.setMinValue(10);
    s.setMaxValue(90);
    s.setDoubleValue(200);
    EXPECT_DOUBLE_EQ(s.doubleValue(), 90);
    // NaN compares false with every number, so plain range checks would let it through. The slider
    // is expected to fall back to its minimum.
    s.setDoubleValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(s.doubleValue(), 10);
    // Both end values carry a tick, so the step is (90 - 10) / (5 - 1) = 20.
    s.setNumberOfTickMarks(5); // 10 30 50 70 90
    s.setAllowsTickMarkValuesOnly(true);
    // 44 is 14 away from the tick at 30 and 6 away from the one at 50, so it snaps up.
    s.setDoubleValue(44);
    EXPECT_DOUBLE_EQ(s.doubleValue(), 50);
    EXPECT_DOUBLE_EQ(s.tickMarkValueAtIndex(1), 30);
}

TEST(PopUpButton, ChoosingSelectsAndSendsTheAction)
{
    PopUpButton p;
    int sent = 0;
    p.setAction([&](QObject*) { ++sent; });
    // Nothing is selected explicitly: adding to an empty button makes the first item the selection
    // and its text the title.
    p.addItemsWithTitles({"Never", "1 hour", "1 day"});
    EXPECT_EQ(p.indexOfSelectedItem(), 0);
    EXPECT_EQ(p.title(), "Never");
    // Performing the item's own action must do three things: move the selection, change the title
    // and send the button's action once.
    p.itemAtIndex(2)->performAction();
    EXPECT_EQ(p.indexOfSelectedItem(), 2);
    EXPECT_EQ(p.titleOfSelectedItem(), "1 day");
    EXPECT_EQ(p.title(), "1 day");
    EXPECT_EQ(sent, 1);
    p.selectItemAtIndex(1); // from code: no action
    EXPECT_EQ(sent, 1);
    // The selected item itself is removed. The selection goes back to item 0 and not to "1 day",
    // which now has index 1.
    p.removeItemAtIndex(1);
    EXPECT_EQ(p.indexOfSelectedItem(), 0);
}

// Supplies both table tests with rows. A test changes count and calls reloadData to add or drop
// rows; the table does not learn of the change before that.
struct Rows : TableViewDataSource, TableViewDelegate {
    int count = 5;
    int made = 0;
    std::set<int> refused;
    int numberOfRowsInTableView(TableView&) override { return count; }
    View* viewForTableColumn(TableView& t, const TableColumn*, int row) override
    {
        ++made;
        // Asks the table for a cell set aside earlier and builds one only when there is none. The
        // identifier on a new cell is what lets a later call find it again.
        View* v = t.makeViewWithIdentifier("cell");
        if (!v) {
            v = new View;
            v->setIdentifier("cell");
        }
        // Set on reused cells too, as they still carry the tag of the row they showed before.
        v->setTag(row);
        return v;
    }
    // A negative height means that the table's own row height applies: with 20 set, row 0 is 40
    // high and the others are 20.
    double heightOfRow(TableView&, int row) override { return row == 0 ? 40 : -1; }
    bool shouldSelectRow(TableView&, int row) override { return !refused.count(row); }
};

TEST(TableView, ReloadKeepsTheSelectionOfRowsThatRemain)
{
    TableView t(Rect(0, 0, 300, 0));
    Rows rows;
    t.addTableColumn({"name", "Name", 200});
    t.addTableColumn({"size", "Size", 50});
    t.setDataSource(&rows);
    t.setDelegate(&rows);
    t.setRowHeight(20);
    t.reloadData();
    ASSERT_EQ(t.numberOfRows(), 5);
    EXPECT_DOUBLE_EQ(t.frame().height(), 40 + 4 * 20);
    EXPECT_EQ(t.rectOfRow(1), Rect(0, 40, 300, 20));
    // The second column asks for 50, but the table is 300 wide and the first column takes 200, so
    // it gets the remaining 100.
    EXPECT_EQ(t.rectOfColumn(1), Rect(200, 0, 100, t.frame().height())); // last column fills

    t.selectRowIndexes({3});
    EXPECT_EQ(t.selectedRow(), 3);
    EXPECT_TRUE(t.rowViewAtRow(3)->isSelected());
    rows.count = 6;
    t.reloadData();
    EXPECT_EQ(t.selectedRow(), 3);
    EXPECT_TRUE(t.rowViewAtRow(3)->isSelected());
    // With two rows left, row 3 no longer exists, so the selection is dropped and not moved to
    // another row.
    rows.count = 2;
    t.reloadData();
    EXPECT_EQ(t.selectedRow(), -1);
    EXPECT_TRUE(t.selectedRowIndexes().empty());

    // Cells set aside by a reload come back through makeViewWithIdentifier.
    rows.count = 2;
    View* before = t.viewAtColumn(0, 1);
    t.reloadData();
    View* after = t.viewAtColumn(0, 0);
    // Which slot a reused cell ends up in is not fixed, so all four slots of the two by two table
    // are compared by address.
    EXPECT_TRUE(after == before || t.viewAtColumn(0, 1) == before || t.viewAtColumn(1, 0) == before
        || t.viewAtColumn(1, 1) == before);
}

TEST(TableView, GeometryQueriesAndClicks)
{
    Host host;
    Rows rows;
    rows.refused = {2};
    auto* t = new TableView(Rect(0, 0, 300, 0));
    t->addTableColumn({"name", "Name", 200});
    t->addTableColumn({"size", "Size", 50});
    t->setDataSource(&rows);
    t->setDelegate(&rows);
    t->setRowHeight(20);
    t->reloadData();
    host.add(t);
    // Row 0 covers y from 0 up to 40 and row 1 from 40 up to 60. The rows end at 120, so 500 hits
    // none and gives -1.
    EXPECT_EQ(t->rowAtPoint(Point(10, 45)), 1);
    EXPECT_EQ(t->rowAtPoint(Point(10, 40)), 1); // half-open
    EXPECT_EQ(t->rowAtPoint(Point(10, 39.9)), 0);
    EXPECT_EQ(t->rowAtPoint(Point(10, 500)), -1);
    EXPECT_EQ(t->columnAtPoint(Point(250, 5)), 1);
    // The column comes first and the row second; the tag set by Rows confirms that the cell
    // belongs to row 3.
    View* cell = t->viewAtColumn(1, 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->tag(), 3);
    EXPECT_EQ(t->rowForView(cell), 3);
    EXPECT_EQ(t->columnForView(cell), 1);

    int actions = 0;
    t->setAction([&](QObject*) { ++actions; });
    auto clickRow = [&](int row) {
        // rectOfRow answers in the table's coordinates while QTest wants those of the Qt widget,
        // so the rectangle is converted before its centre is taken.
        const QRectF r = t->toQtLocal(t->rectOfRow(row));
        QTest::mouseClick(t, Qt::LeftButton, {}, r.center().toPoint());
    };
    clickRow(1);
    EXPECT_EQ(t->selectedRow(), 1);
    EXPECT_EQ(t->clickedRow(), 1);
    clickRow(2); // the delegate refuses row 2
    EXPECT_EQ(t->selectedRow(), 1);
    // The refused click keeps the old selection but still sends the action, so both clicks count.
    EXPECT_EQ(actions, 2);
}

TEST(StackView, HiddenViewsAreDetached)
{
    StackView s(Rect(0, 0, 100, 200));
    s.setOrientation(UserInterfaceLayoutOrientation::Vertical);
    s.setSpacing(10);
    s.setAlignment(StackAlignment::Width);
    auto* a = new View(Rect(0, 0, 50, 30));
    auto* b = new View(Rect(0, 0, 50, 40));
    auto* c = new View(Rect(0, 0, 50, 20));
    for (View* v : {a, b, c})
        s.addArrangedSubview(v);
    s.layoutSubtreeIfNeeded();
    // From the top (y up): a at 170, b at 120, c at 90.
    EXPECT_EQ(a->frame(), Rect(0, 170, 100, 30));
    EXPECT_EQ(b->frame(), Rect(0, 120, 100, 40));
    EXPECT_EQ(c->frame(), Rect(0, 90, 100, 20));
    // The height is 30 + 40 + 20 plus two gaps of 10.
    EXPECT_EQ(s.fittingSize(), Size(100, 110));

    // Hiding b takes away its height and one gap: c moves to 200 - 30 - 10 - 20 = 140 and the
    // fitting height is 30 + 10 + 20 = 60.
    b->setHidden(true);
    s.layoutSubtreeIfNeeded();
    EXPECT_EQ(s.attachedViews().size(), 2u);
    EXPECT_EQ(c->frame(), Rect(0, 140, 100, 20));
    EXPECT_EQ(s.fittingSize(), Size(100, 60));

    s.setSpacing(-5); // overlap
    s.layoutSubtreeIfNeeded();
    // A negative spacing pulls c up over a: 200 - 30 + 5 - 20 = 155.
    EXPECT_EQ(c->frame(), Rect(0, 155, 100, 20));

    s.removeArrangedSubview(a);
    EXPECT_EQ(a->superview(), &s); // still a subview
    // The hidden b still counts as arranged, unlike in attachedViews, so b and c remain.
    EXPECT_EQ(s.arrangedSubviews().size(), 2u);
}

// Adding lines to a stack nobody sees lays nothing out (each add used to run a whole pass);
// shown, it is laid out before its first frame.
TEST(StackView, AStackNobodySeesIsLaidOutWhenShown)
{
    Window window(Rect(100, 100, 200, 200), WindowStyleMaskBorderless);
    auto* s = new StackView(Rect(0, 0, 100, 200));
    s->setOrientation(UserInterfaceLayoutOrientation::Vertical);
    s->setAlignment(StackAlignment::Width);
    window.contentView()->addSubview(s);
    auto* a = new View(Rect(0, 0, 50, 30));
    auto* b = new View(Rect(0, 0, 50, 40));
    s->addArrangedSubview(a);
    s->addArrangedSubview(b);
    // Still the frame it was made with: the adds only marked the stack as needing layout.
    EXPECT_EQ(a->frame(), Rect(0, 0, 50, 30));
    EXPECT_TRUE(s->needsLayout());

    window.orderFront();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(a->frame(), Rect(0, 170, 100, 30));
    EXPECT_EQ(b->frame(), Rect(0, 122, 100, 40)); // the default spacing is 8
    // Shown, an add is laid out at once.
    auto* c = new View(Rect(0, 0, 50, 20));
    s->addArrangedSubview(c);
    // Follows b after one default gap: 122 - 8 - 20 = 94, with no explicit layout call.
    EXPECT_EQ(c->frame(), Rect(0, 94, 100, 20));
}

TEST(StackView, HorizontalFillEqually)
{
    StackView s(Rect(0, 0, 230, 40));
    s.setDistribution(StackDistribution::FillEqually);
    s.setSpacing(10);
    s.setEdgeInsets(EdgeInsets(0, 5, 0, 5));
    auto* a = new View(Rect(0, 0, 10, 20));
    auto* b = new View(Rect(0, 0, 10, 20));
    s.addArrangedSubview(a);
    s.addArrangedSubview(b);
    s.layoutSubtreeIfNeeded();
    // The width left for views is 230 - 5 - 5 - 10 = 210, so each gets 105 and b starts at 5 + 105
    // + 10 = 120. Heights stay at 20, centred in 40, which gives y = 10.
    EXPECT_EQ(a->frame(), Rect(5, 10, 105, 20));
    EXPECT_EQ(b->frame(), Rect(120, 10, 105, 20));
}

TEST(ScrollView, DocumentFollowsAndScrolls)
{
    Host host;
    auto* scroll = new ScrollView(Rect(0, 0, 200, 100));
    host.add(scroll);
    auto* doc = new View(Rect(0, 0, 200, 400));
    doc->setAutoresizingMask(View::WidthSizable);
    scroll->setDocumentView(doc);
    EXPECT_EQ(scroll->documentView(), doc);
    // Unflipped document: the visible part starts at its top.
    scroll->scrollToPoint(Point(0, 400 - 100));
    EXPECT_DOUBLE_EQ(scroll->documentVisibleRect().maxY(), 400);
    // The visible part is y 300 to 400 at this point, so showing a rectangle at the bottom has to
    // scroll all the way down.
    scroll->scrollRectToVisible(Rect(0, 0, 10, 10));
    EXPECT_DOUBLE_EQ(scroll->documentVisibleRect().minY(), 0);
}

} // namespace
