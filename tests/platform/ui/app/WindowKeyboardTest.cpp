/*
 * Types keys through the window system and checks where the focus goes and which controls act. The
 * fixture shows an active window, and the buttons it makes write their titles to a shared list
 * when pressed, so one comparison proves both the order and the number of presses. Positions are
 * given with y pointing up, so a larger y is higher in the window. Later tests put a slider and a
 * table in the same window and read their values after every key or group of keys.
 */
#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TableView.h"
#include "platform/ui/views/FocusRing.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace ui;

// A window on the screen with the keyboard, and what its controls did.
class WindowKeyboard : public ::testing::Test {
protected:
    // Keys go to whatever has the focus in the active window, so no test body runs until
    // activation has been seen.
    void SetUp() override
    {
        m_window = std::make_unique<Window>(Rect(100, 100, 300, 220));
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // The title doubles as the button's identity: it is what m_pressed records and what focused()
    // returns.
    Button* add(View* parent, const QString& title, const Rect& frame)
    {
        auto* b = Button::buttonWithTitle(title, [this, title](QObject*) { m_pressed << title; });
        b->setFrame(frame);
        parent->addSubview(b);
        return b;
    }

    // As the keyboard types it: through the window system to whatever holds the focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_window->windowHandle(), key, modifiers);
    }

    // A button answers with its title, another widget with its object name, so a plain Qt widget
    // needs one set to be recognised.
    QString focused() const
    {
        QWidget* f = QApplication::focusWidget();
        if (auto* b = qobject_cast<Button*>(f))
            return b->title();
        return f ? f->objectName() : QStringLiteral("(none)");
    }

    std::unique_ptr<Window> m_window;
    QStringList m_pressed;
};

TEST_F(WindowKeyboard, TabAndShiftTabWalkTheControlsAndWrap)
{
    View* content = m_window->contentView();
    // Added before "first" on purpose: Tab must follow the position, not the order of adding. The
    // row at y 180 comes first, left to right, then the editor at 120, then "third" at 20.
    add(content, QStringLiteral("second"), Rect(120, 180, 80, 24));
    add(content, QStringLiteral("first"), Rect(10, 180, 80, 24));
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("editor"));
    content->embedWidget(edit, Rect(10, 120, 200, 24));
    add(content, QStringLiteral("third"), Rect(10, 20, 80, 24));

    EXPECT_EQ(focused(), QStringLiteral("(none)")) << "nothing has the focus before the first Tab";
    QStringList forward;
    // Four stops and five presses, so the last one shows the wrap back to "first".
    for (int i = 0; i < 5; ++i) {
        type(Qt::Key_Tab);
        forward << focused();
    }
    EXPECT_EQ(forward, (QStringList{"first", "second", "editor", "third", "first"}));
    QStringList back;
    // The walk back starts on "first", where the forward one ended, so it wraps to "third" at
    // once.
    for (int i = 0; i < 2; ++i) {
        type(Qt::Key_Tab, Qt::ShiftModifier);
        back << focused();
    }
    EXPECT_EQ(back, (QStringList{"third", "editor"}));
    EXPECT_TRUE(m_pressed.isEmpty()) << "Tab presses nothing";
}

TEST_F(WindowKeyboard, SpaceAndReturnPressTheFocusedControlOnce)
{
    View* content = m_window->contentView();
    add(content, QStringLiteral("other"), Rect(10, 180, 80, 24));
    Button* target = add(content, QStringLiteral("target"), Rect(120, 180, 80, 24));
    m_window->makeFirstResponder(target);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        type(key);
    type(Qt::Key_Space, Qt::ControlModifier);
    // One entry for each of the three plain keys; Control+Space adds none, and "other" is never
    // pressed because it lacks the focus.
    EXPECT_EQ(m_pressed, (QStringList{"target", "target", "target"}));
}

// The ring goes around the focused view, over the window, in the ring colour, and leaves with
// the focus; a plain Qt widget draws its own focus and gets no ring.
TEST_F(WindowKeyboard, TheFocusRingFollowsTheFocus)
{
    View* content = m_window->contentView();
    Button* b = add(content, QStringLiteral("ringed"), Rect(50, 150, 100, 30));
    auto* edit = new QLineEdit;
    content->embedWidget(edit, Rect(10, 20, 200, 24));
    // Set here because the pixel check below depends on it: red 0 and blue 255 leave a wide margin
    // to the limits of 80 and 200.
    FocusRing::setColor(Color::fromRGBA8(0x00, 0x7A, 0xFF));

    type(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), b);
    // The ring need not be there as soon as the focus moves, so it gets up to two seconds to
    // appear.
    ASSERT_TRUE(QTest::qWaitFor([] { return FocusRing::shown() != nullptr; }, 2000));
    FocusRing* ring = FocusRing::shown();
    EXPECT_EQ(ring->view(), b);
    EXPECT_EQ(ring->parentWidget(), m_window.get()) << "drawn over the window, not clipped by a superview";
    const QRect around = ring->geometry();
    // Mapped into the window's coordinates, which the ring's geometry uses as well, being a direct
    // child of the window.
    const QRect button(b->mapTo(m_window.get(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(around.contains(button.adjusted(-4, -4, 4, 4))) << "the ring lies outside the button";

    // Grabbing a widget draws its children too, so the ring is in the picture. The pixel read lies
    // 3 to the left of the button, within the 4 the ring is known to extend.
    const QImage shot = m_window->grab().toImage();
    // Left of the button, half-way down: the ring's colour.
    const QColor c = shot.pixelColor(button.left() - 3, button.center().y());
    EXPECT_LT(c.red(), 80) << c.name().toStdString();
    EXPECT_GT(c.blue(), 200) << c.name().toStdString();

    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(FocusRing::shown(), nullptr);
}

// Arrows move between the stops of a toolbar or tab list and press the one reached; they stop at
// the ends, and outside such a group they do nothing.
TEST_F(WindowKeyboard, ArrowsMoveWithinAToolbar)
{
    View* content = m_window->contentView();
    auto* bar = new View(Rect(0, 160, 300, 50));
    // The role is what makes the buttons inside a group for the arrow keys; "outside" sits
    // directly in the content view and has none.
    bar->setAccessibilityRole(AccessibilityRole::Toolbar);
    content->addSubview(bar);
    Button* first = add(bar, QStringLiteral("one"), Rect(10, 10, 80, 30));
    add(bar, QStringLiteral("two"), Rect(110, 10, 80, 30));
    add(bar, QStringLiteral("three"), Rect(210, 10, 80, 30));
    Button* outside = add(content, QStringLiteral("outside"), Rect(10, 20, 80, 24));

    m_window->makeFirstResponder(first);
    // Already at the first stop, so the focus stays and nothing is pressed.
    type(Qt::Key_Left);
    EXPECT_EQ(focused(), QStringLiteral("one"));
    type(Qt::Key_Right);
    type(Qt::Key_Right);
    // The first two presses reach "two" and "three"; this one is at the end and must not press
    // "three" again.
    type(Qt::Key_Right);
    EXPECT_EQ(focused(), QStringLiteral("three"));
    type(Qt::Key_Left);
    EXPECT_EQ(focused(), QStringLiteral("two"));
    EXPECT_EQ(m_pressed, (QStringList{"two", "three", "two"}));

    m_window->makeFirstResponder(outside);
    type(Qt::Key_Right);
    EXPECT_EQ(focused(), QStringLiteral("outside"));
}

TEST_F(WindowKeyboard, EscapeAndControlWCloseThroughTheCloseControl)
{
    // The button has no title, so a press adds an empty string to the list. Its action does not
    // close the window, which stays up for the next key.
    Button* close = add(m_window->contentView(), QString(), Rect(10, 190, 14, 14));
    close->setAccessibilitySubrole(AccessibilitySubrole::CloseButton);
    EXPECT_EQ(close->accessibilityLabel(), QStringLiteral("Close")) << "a title-bar dot is named by its subrole";
    type(Qt::Key_Escape);
    type(Qt::Key_W, Qt::ControlModifier);
    type(Qt::Key_W);
    // Two entries, from Escape and Control+W; W without Control adds nothing.
    EXPECT_EQ(m_pressed, (QStringList{QString(), QString()}));

    // Without a close button a closable window closes itself; a window without either stays.
    close->setHidden(true);
    type(Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());

    // Titled but without the closable flag, so neither key has anything to close.
    Window plain(Rect(0, 0, 200, 100), WindowStyleMaskTitled);
    plain.show();
    plain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    QTest::keyClick(plain.windowHandle(), Qt::Key_Escape);
    QTest::keyClick(plain.windowHandle(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(plain.isVisible());
}

TEST_F(WindowKeyboard, ArrowsHomeAndEndMoveASliderAndTellTheScreenReader)
{
    auto* slider = new Slider(Rect(10, 100, 200, 24));
    slider->setMinValue(0);
    slider->setMaxValue(1);
    int sent = 0;
    slider->setAction([&](QObject*) { ++sent; });
    m_window->contentView()->addSubview(slider);
    m_window->makeFirstResponder(slider);

    type(Qt::Key_Right);
    // One arrow step here is 0.05, a twentieth of the range from 0 to 1.
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.05);
    type(Qt::Key_End);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 1.0);
    type(Qt::Key_Up);
    // Right and End each sent the action; Up at the maximum changes nothing and sends none.
    EXPECT_EQ(sent, 2) << "no action when the value stays";
    type(Qt::Key_Home);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.0);

    // With tick values only an arrow goes one tick.
    slider->setNumberOfTickMarks(5);
    // Five ticks from 0 to 1 lie 0.25 apart, so one arrow press from 0 lands on 0.25.
    slider->setAllowsTickMarkValuesOnly(true);
    type(Qt::Key_Right);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.25);

    // What a screen reader uses: it must read the slider's present value, and writing through it
    // must move the slider itself.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(slider);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Slider);
    ASSERT_TRUE(iface->valueInterface());
    EXPECT_DOUBLE_EQ(iface->valueInterface()->currentValue().toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(iface->valueInterface()->maximumValue().toDouble(), 1.0);
    iface->valueInterface()->setCurrentValue(0.75);
    EXPECT_DOUBLE_EQ(slider->doubleValue(), 0.75);
    EXPECT_TRUE(iface->state().focusable);
}

// Five rows of which row 2 refuses selection; one object serves as both data source and delegate.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    int numberOfRowsInTableView(TableView&) override { return 5; }
    bool shouldSelectRow(TableView&, int row) override { return row != 2; }
};

TEST_F(WindowKeyboard, UpDownHomeAndEndSelectRowsOfAFocusedTable)
{
    Rows rows;
    auto* table = new TableView(Rect(10, 10, 200, 150));
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    m_window->contentView()->addSubview(table);
    table->reloadData();
    m_window->makeFirstResponder(table);

    // Starting with no row selected, Down gives 0, 1 and then 3, since 2 is passed over. End gives
    // 4, Up gives 3 and then 1, Home gives 0, and the last Up stays there.
    QList<int> seen;
    for (Qt::Key key :
        {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Up, Qt::Key_Home, Qt::Key_Up}) {
        type(key);
        seen << table->selectedRow();
    }
    // Row 2 may not be selected: the arrows pass over it.
    EXPECT_EQ(seen, (QList<int>{0, 1, 3, 4, 3, 1, 0, 0}));
    // The table lives on in the fixture's window after this local object is gone, so both pointers
    // are cleared first.
    table->setDelegate(nullptr);
    table->setDataSource(nullptr);
}

} // namespace
