/*
 * Drives key presses into a real window and checks which menu items or buttons they run, then
 * checks a menu's own bookkeeping without any window. The fixture installs a two-level menu on the
 * shared application and lets every item's action bump a counter, so a test types and compares
 * counts. The last test needs no fixture: it looks items up, validates them, exports them to a
 * QMenu and takes one out again.
 */
#include <gtest/gtest.h>

#include "platform/ui/app/Application.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/views/View.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

using namespace ui;

class MainMenuTest : public ::testing::Test {
protected:
    // Takes the raw item pointers while the submenu is still at hand, then moves the submenu into
    // its top item and the whole tree into the application, which from then on keeps the items
    // alive. If the final assertion fails, the test body is skipped.
    void SetUp() override
    {
        auto menu = std::make_unique<Menu>("Main");
        auto appMenu = std::make_unique<Menu>("Virelle");
        quit = appMenu->addItemWithTitle(
            "Quit", [this](QObject*) { ++quits; }, "q");
        prefs = appMenu->addItemWithTitle(
            "Preferences…", [this](QObject*) { ++prefsCount; }, ",");
        hidden = appMenu->addItemWithTitle(
            "Hidden", [this](QObject*) { ++hiddenCount; }, "h");
        // With this mask H needs both modifiers; the tests type ModifierCommand as Control and
        // ModifierOption as Alt.
        hidden->setKeyEquivalentModifierMask(ModifierCommand | ModifierOption);
        shifted = appMenu->addItemWithTitle(
            "Shifted", [this](QObject*) { ++shiftedCount; }, "D");
        auto* top = menu->addItemWithTitle("Virelle", {});
        top->setSubmenu(std::move(appMenu));
        Application::shared().setMainMenu(std::move(menu));
        window = std::make_unique<Window>(Rect(0, 0, 300, 200));
        window->makeKeyAndOrderFront();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The actions capture the fixture, so the shared application has to drop the menu before the
    // fixture is destroyed.
    void TearDown() override { Application::shared().setMainMenu(nullptr); }

    int quits = 0, prefsCount = 0, hiddenCount = 0, shiftedCount = 0;
    MenuItem* quit = nullptr;
    MenuItem* prefs = nullptr;
    MenuItem* hidden = nullptr;
    MenuItem* shifted = nullptr;
    std::unique_ptr<Window> window;
};

TEST_F(MainMenuTest, KeyEquivalentTriggersItsActionInAWindow)
{
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
    QTest::keyClick(window.get(), Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(prefsCount, 1);
    QTest::keyClick(window.get(), Qt::Key_Q); // no modifier: nothing
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier); // Option missing
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(hiddenCount, 0);
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(hiddenCount, 1);
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier); // upper case = Shift
    EXPECT_EQ(shiftedCount, 1);
}

TEST_F(MainMenuTest, WorksWhileATextFieldHasFocusAndNotForDisabledItems)
{
    auto* edit = new QLineEdit;
    window->contentView()->embedWidget(edit, Rect(10, 10, 200, 24), 0);
    edit->setFocus();
    // Sent to the text field, not the window: the menu has to get the key although another widget
    // holds the focus.
    QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(edit->text().isEmpty());
    quit->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
    // Enabled again first, so that being hidden is the one thing left to stop the third press.
    quit->setEnabled(true);
    quit->setHidden(true);
    QTest::keyClick(edit, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
}

TEST_F(MainMenuTest, ButtonKeyEquivalentClicksIt)
{
    int clicks = 0;
    auto* b = Button::buttonWithTitle("Cancel", [&](QObject*) { ++clicks; });
    b->setKeyEquivalent(QString(QChar(0x1b)));
    // An empty mask lets the bare Escape key match.
    b->setKeyEquivalentModifierMask(0);
    window->contentView()->addSubview(b);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    b->setEnabled(false);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
}

TEST(Menu, ItemsAndValidation)
{
    Menu m;
    int ran = 0;
    auto* a = m.addItemWithTitle("A", [&](QObject*) { ++ran; });
    a->setTag(7);
    m.addSeparator();
    auto* b = m.addItemWithTitle("B", {});
    // The separator counts as an item, which puts B at index 2.
    EXPECT_EQ(m.numberOfItems(), 3);
    EXPECT_EQ(m.itemWithTag(7), a);
    EXPECT_EQ(m.indexOfItem(b), 2);
    EXPECT_TRUE(m.isItemUsable(*a));
    EXPECT_FALSE(m.isItemUsable(*b)); // nothing to do
    m.setItemValidator([](MenuItem& i) { return i.title() != "A"; });
    EXPECT_FALSE(m.isItemUsable(*a));

    QMenu q;
    // The validator refuses A, so it is removed before A is exported and triggered.
    m.setItemValidator({});
    m.fillQMenu(&q);
    ASSERT_EQ(q.actions().size(), 3);
    EXPECT_TRUE(q.actions()[1]->isSeparator());
    q.actions()[0]->trigger();
    EXPECT_EQ(ran, 1);

    // A target that is gone stops the action.
    auto target = std::make_unique<QObject>();
    a->setTarget(target.get());
    target.reset();
    EXPECT_FALSE(a->performAction());
    EXPECT_EQ(ran, 1);

    // Ownership comes back to the caller, so b stays valid through taken after the menu has let go
    // of it.
    std::unique_ptr<MenuItem> taken = m.removeItem(b);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->menu(), nullptr);
    EXPECT_EQ(m.numberOfItems(), 2);
}

} // namespace
