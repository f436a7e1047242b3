/*
 * Checks a context menu's presenter from the outside: items go in, then events are handed to it
 * directly and the tests look at what ran, what is open and whether the event was used up. The
 * fixture replaces the event monitor, the Caps Lock state and the mouse position, so nothing
 * depends on the real keyboard or pointer. An event that the presenter consumes comes back as
 * null, one that it passes on comes back as the same address. Placement and shortcut matching are
 * static functions and are tested with tables. Showing a menu builds a new window, so the tests
 * fetch the window and table again after they reopen it.
 */
#include <gtest/gtest.h>

#include "tests/windows/WindowsTestSupport.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/app/Window.h"
#include "windows/menus/ZTContextMenuItem.h"
#include "windows/menus/ZTContextMenuItemValidation.h"
#include "windows/menus/ZTContextMenuPresenterImpl.h"
#include "windows/menus/ZTContextMenuTitleCell.h"

#include <QApplication>
#include <QTest>

namespace {

// Stands in for the local monitor: tests hand events in themselves.
class FakeEventHandler : public ZTEventHandler {
public:
    // The listener is held weakly, so the handler does not keep it alive and listener() gives null
    // once it is gone. A strong pointer here would form a cycle if the listener in turn owned the
    // handler.
    std::shared_ptr<ZTEventHandlerListener> listener() const override { return m_listener.lock(); }
    void setListener(const std::shared_ptr<ZTEventHandlerListener>& l) override { m_listener = l; }
    bool isActive() const override { return m_active; }
    void activate() override { m_active = true; }
    void deactivate() override { m_active = false; }

private:
    std::weak_ptr<ZTEventHandlerListener> m_listener;
    bool m_active = false;
};

constexpr int kKeyC = 8; // platform key code of C

// The key code and the character must belong to the same key, because matching goes by the code
// while a main menu key equivalent is given as a character.
ZTContextMenuShortcutConfig commandC()
{
    return {ui::ModifierCommand, kKeyC, QStringLiteral("c")};
}

// The characters stay "c" whatever key code is passed, so a test that changes the code must not
// rely on the text.
ui::Event keyDown(unsigned modifiers, int keyCode = kKeyC)
{
    return ui::Event::key(ui::EventType::KeyDown, keyCode, QStringLiteral("c"), modifiers);
}

// The modifiers are the whole set held after the change, not the key that moved:
// flags(ui::ModifierShift) is Shift going down and flags(0) is its release.
ui::Event flags(unsigned modifiers)
{
    return ui::Event::key(ui::EventType::FlagsChanged, 56, QString(), modifiers);
}

class ContextMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The providers are static and capture this fixture. They read the fields at each call, so
        // a test can change capsLock or pointer at any time and the next event sees it.
        ZTContextMenuPresenterImpl::setCapsLockProviderForTesting([this] { return capsLock; });
        ZTContextMenuPresenterImpl::setMouseLocationProviderForTesting([this] { return pointer; });
        owner = std::make_unique<ui::Window>(ui::Rect(100, 100, 400, 300));
        // Shortcuts without an open menu are tried while the owner is the key window, so the
        // window is made key and also set as Qt's active window.
        owner->makeKeyAndOrderFront();
        QApplication::setActiveWindow(owner.get());
        handler = std::make_shared<FakeEventHandler>();
        presenter = ZTContextMenuPresenterImpl::create(handler);
        presenter->setBackgroundColor(ui::Color::white());
        presenter->setCornerRadius(8);
        presenter->setBorderWidth(1);
        presenter->setBorderColor(ui::Color::fromRGBA(0.8, 0.8, 0.86, 1));
    }
    void TearDown() override
    {
        // The presenter goes before the window that it was shown over. The static providers are
        // cleared as well, since they would otherwise point into a destroyed fixture.
        presenter.reset();
        owner.reset();
        ZTContextMenuPresenterImpl::setCapsLockProviderForTesting({});
        ZTContextMenuPresenterImpl::setMouseLocationProviderForTesting({});
    }
    void open()
    {
        presenter->showMenu(ui::Point(200, 350), owner->contentView(), false, false);
        // A failed ASSERT leaves only this helper. The calling test goes on, so a null menu would
        // then be used there.
        ASSERT_NE(presenter->contextMenu(), nullptr);
    }
    // Compare the result with the address of the event that was passed. For an event that should
    // pass on, keep it in a named variable, because a temporary is gone at the end of the
    // statement.
    const ui::Event* send(const ui::Event& e) { return presenter->handleEvent(e); }

    bool capsLock = false;
    ui::Point pointer{0, 0};
    std::unique_ptr<ui::Window> owner;
    std::shared_ptr<FakeEventHandler> handler;
    std::shared_ptr<ZTContextMenuPresenterImpl> presenter;
};

} // namespace

TEST_F(ContextMenu, EventsHandlerRunsOnlyWithShortcutsOrAnOpenMenu)
{
    EXPECT_FALSE(handler->isActive());
    presenter->addItem(ZTContextMenuItem::make(QStringLiteral("Open")));
    EXPECT_FALSE(handler->isActive());
    // The first item with a shortcut switches the handler on, even though no menu is open.
    presenter->addItem(ZTContextMenuItem::make(QStringLiteral("Copy"), {}, commandC()));
    EXPECT_TRUE(handler->isActive());
    presenter->removeAllItems();
    EXPECT_FALSE(handler->isActive());
    open();
    EXPECT_TRUE(handler->isActive());
    // No item with a shortcut is left at this point, so the open menu was the only reason for the
    // handler to run.
    presenter->close();
    EXPECT_FALSE(presenter->contextMenuIsActive());
    EXPECT_FALSE(handler->isActive());
}

// One row of the matching table. The eventFlags are what the key event carries, while capsLock is
// the state that the provider reports; the two are set apart from each other.
struct ShortcutCase {
    const char* name;
    std::uint64_t shortcutFlags;
    unsigned eventFlags;
    bool capsLock;
    bool matches;
};

class ShortcutMatching : public ContextMenu, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutMatching, ComparesMaskedModifiersAndTheKeyCode)
{
    const ShortcutCase& c = GetParam();
    capsLock = c.capsLock;
    ZTContextMenuShortcutConfig s{c.shortcutFlags, kKeyC, QStringLiteral("c")};
    EXPECT_EQ(ZTContextMenuPresenterImpl::matches(s, keyDown(c.eventFlags)), c.matches);
}

// The Caps Lock rows carry no Caps Lock bit in the event, so the state must come from the
// provider: it breaks plain Command and completes Command with Caps Lock. A numeric pad bit in the
// event is ignored. A shortcut that asks for Function fails even when the event has that bit too.
INSTANTIATE_TEST_SUITE_P(Modifiers, ShortcutMatching,
    ::testing::Values(ShortcutCase{"Exact", ui::ModifierCommand, ui::ModifierCommand, false, true},
        ShortcutCase{"MissingShift", ui::ModifierCommand | ui::ModifierShift, ui::ModifierCommand, false, false},
        ShortcutCase{"ExtraOption", ui::ModifierCommand, ui::ModifierCommand | ui::ModifierOption, false, false},
        ShortcutCase{
            "NumericPadIgnored", ui::ModifierCommand, ui::ModifierCommand | ui::ModifierNumericPad, false, true},
        ShortcutCase{"ShortcutWithFunctionNeverMatches", ui::ModifierCommand | ui::ModifierFunction,
            ui::ModifierCommand | ui::ModifierFunction, false, false},
        ShortcutCase{"CapsLockOnBreaksAPlainShortcut", ui::ModifierCommand, ui::ModifierCommand, true, false},
        ShortcutCase{"CapsLockShortcut", ui::ModifierCommand | ui::ModifierCapsLock, ui::ModifierCommand, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextMenu, ShortcutWithoutMenuRunsTheItemAndMarksItAlone)
{
    int copies = 0;
    auto other = ZTContextMenuItem::make(QStringLiteral("Paste"));
    // This is a copy, so the change takes effect only when it is set back on the item.
    auto cfg = other->cellConfiguration();
    cfg.isSelected = true;
    other->setCellConfiguration(cfg);
    auto copy = ZTContextMenuItem::make(
        QStringLiteral("Copy"), [&] { ++copies; }, commandC());
    presenter->configure({other, copy});
    // Showing and closing once gives the presenter its owner view. The shortcut is then sent with
    // no menu open, which is the case under test.
    presenter->showMenu(ui::Point(0, 0), owner->contentView(), false, false);
    presenter->close();
    ASSERT_TRUE(owner->isKeyWindow());
    EXPECT_EQ(send(keyDown(ui::ModifierCommand)), nullptr);
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(copy->cellConfiguration().isSelected);
    // The other item was marked by hand above, so this shows that running a shortcut moves the
    // mark and does not merely add one.
    EXPECT_FALSE(other->cellConfiguration().isSelected);
    // Another key passes on.
    const ui::Event plain = keyDown(0);
    EXPECT_EQ(send(plain), &plain);
}

TEST_F(ContextMenu, HiddenItemsHaveNoRowAndNoShortcut)
{
    int runs = 0;
    auto hidden = ZTContextMenuItem::make(
        QStringLiteral("Secret"), [&] { ++runs; }, commandC());
    hidden->setHidden(true);
    presenter->configure({ZTContextMenuItem::make(QStringLiteral("Open")), hidden});
    open();
    EXPECT_EQ(presenter->contextMenu()->tableView()->numberOfRows(), 1);
    const ui::Event e = keyDown(ui::ModifierCommand);
    // The shortcut would match by its keys, but a hidden item does not take it, so the event
    // passes on.
    EXPECT_EQ(send(e), &e);
    EXPECT_EQ(runs, 0);
}

TEST_F(ContextMenu, MainMenuKeyEquivalentWinsOverTheItem)
{
    int menuRuns = 0, itemRuns = 0;
    auto mainMenu = std::make_unique<ui::Menu>();
    mainMenu->addItemWithTitle(
        QStringLiteral("Copy"), [&](QObject*) { ++menuRuns; }, QStringLiteral("c"));
    ui::Application::shared().setMainMenu(std::move(mainMenu));
    presenter->configure({ZTContextMenuItem::make(
        QStringLiteral("Copy"), [&] { ++itemRuns; }, commandC())});
    presenter->showMenu(ui::Point(0, 0), owner->contentView(), false, false);
    presenter->close();
    ui::Event e = ui::Event::key(ui::EventType::KeyDown, kKeyC, QStringLiteral("c"), ui::ModifierCommand);
    // The event is used up by the main menu, so null alone would not tell who handled it. The two
    // counters below do.
    EXPECT_EQ(send(e), nullptr);
    // The application object outlives the test, and the menu's action refers to a local counter.
    // The menu is therefore removed before the test ends.
    ui::Application::shared().setMainMenu(nullptr);
    EXPECT_EQ(itemRuns, 0);
    EXPECT_EQ(menuRuns, 1);
}

TEST_F(ContextMenu, ShiftSwitchesRowsToTheirAlternativeAndBack)
{
    int normal = 0, alternative = 0;
    auto item = ZTContextMenuItem::make(QStringLiteral("Move to Trash"), [&] { ++normal; });
    auto c = item->cellConfiguration();
    c.alternativeTitle = QStringLiteral("Delete Immediately");
    item->setCellConfiguration(c);
    item->setAlternativeAction([&] { ++alternative; });
    presenter->configure({item});
    open();
    ZTContextMenuWC* wc = presenter->contextMenu();
    // The cell is fetched anew at each call, so the title comes from what the table shows now and
    // not from a cell kept from before the switch. An unexpected cell type gives an empty title,
    // and the comparison fails.
    auto cellTitle = [&] {
        auto* cell = dynamic_cast<ZTContextMenuTitleCell*>(wc->tableView()->viewAtColumn(0, 0));
        return cell ? cell->shownTitle() : QString();
    };
    EXPECT_EQ(cellTitle(), QStringLiteral("Move to Trash"));
    send(flags(ui::ModifierShift));
    EXPECT_TRUE(wc->isInAlternativeState);
    EXPECT_EQ(cellTitle(), QStringLiteral("Delete Immediately"));
    send(flags(0));
    EXPECT_EQ(cellTitle(), QStringLiteral("Move to Trash"));
    send(flags(ui::ModifierShift));
    // Selecting a row from code counts as choosing it: the action runs and the menu closes. Shift
    // is still held here, so it is the alternative action.
    wc->tableView()->selectRowIndexes({0});
    EXPECT_EQ(alternative, 1);
    EXPECT_EQ(normal, 0);
    EXPECT_FALSE(presenter->contextMenuIsActive());
}

TEST_F(ContextMenu, ChoosingRowsRunsActionsAndCloses)
{
    int runs = 0;
    auto plain = ZTContextMenuItem::make(QStringLiteral("No action"));
    auto locked = ZTContextMenuItem::make(QStringLiteral("Locked"), [&] { ++runs; });
    locked->setSelectable(false);
    auto fallback = ZTContextMenuItem::make(QStringLiteral("Fallback"), [&] { ++runs; });
    presenter->configure({plain, locked, fallback});
    open();
    ui::TableView* table = presenter->contextMenu()->tableView();
    // A click asks the table's delegate first.
    EXPECT_FALSE(table->delegate()->shouldSelectRow(*table, 1));
    EXPECT_TRUE(table->delegate()->shouldSelectRow(*table, 0));
    // Row 7 does not exist. The delegate refuses it instead of reading past the three items.
    EXPECT_FALSE(table->delegate()->shouldSelectRow(*table, 7));
    table->selectRowIndexes({0});
    EXPECT_FALSE(presenter->contextMenuIsActive());
    // A row without an action still closes the menu; there is just nothing to run.
    EXPECT_EQ(runs, 0);

    open();
    presenter->contextMenu()->isInAlternativeState = true;
    // The table is fetched again because the earlier pointer belongs to the menu that was closed.
    // The item has no alternative action, so its normal one runs even in the alternative state.
    presenter->contextMenu()->tableView()->selectRowIndexes({2});
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(fallback->cellConfiguration().isSelected);
}

TEST_F(ContextMenu, ClicksOutsideCloseButNotInsideTheIgnoreArea)
{
    presenter->configure({ZTContextMenuItem::make(QStringLiteral("Open"))});
    presenter->setIgnoreArea(ui::Rect(500, 500, 40, 40));
    open();
    const ui::Rect menu = presenter->window()->frame();
    // The location in the event is the same for all three clicks. What changes is the pointer from
    // the provider, and that decides whether a click counts as inside.
    const ui::Event click = ui::Event::mouse(ui::EventType::LeftMouseDown, ui::Point(5, 5), 0, 1);
    // Y grows upwards, so this is 5 points in from the menu's top left corner.
    pointer = ui::Point(menu.minX() + 5, menu.maxY() - 5);
    EXPECT_EQ(send(click), &click);
    EXPECT_NE(presenter->contextMenu(), nullptr);
    pointer = ui::Point(510, 510);
    send(click);
    EXPECT_NE(presenter->contextMenu(), nullptr);
    EXPECT_FALSE(presenter->clickBlockingViews().empty());
    pointer = ui::Point(5, 5);
    // A click outside closes the menu and still passes on, so whatever lies under it can react.
    EXPECT_EQ(send(click), &click);
    EXPECT_EQ(presenter->contextMenu(), nullptr);
    // The blockers go on the next turn of the main queue.
    QTest::qWait(20);
    EXPECT_TRUE(presenter->clickBlockingViews().empty());
}

TEST_F(ContextMenu, ValidationRunsBeforeEveryShowAndAShowReplacesTheOpenMenu)
{
    struct Hider : ZTContextMenuItemValidation {
        void validate(ZTContextMenuDisplayItem& item) override
        {
            // The count goes up once per item and show. Two items give 2 and then 4, so an item
            // hidden by the first show is validated again by the second and could come back.
            ++calls;
            item.setHidden(item.cellConfiguration().title == QStringLiteral("Hide me"));
        }
        int calls = 0;
    } hider;
    presenter->setDelegate(&hider);
    presenter->configure(
        {ZTContextMenuItem::make(QStringLiteral("Keep")), ZTContextMenuItem::make(QStringLiteral("Hide me"))});
    open();
    EXPECT_EQ(hider.calls, 2);
    // If the old window has been deleted by the time of the comparison, this pointer reads null,
    // which also differs from the new window.
    QPointer<ui::Window> first = presenter->window();
    open();
    EXPECT_EQ(hider.calls, 4);
    EXPECT_NE(presenter->window(), first.data());
    EXPECT_EQ(presenter->contextMenu()->tableView()->numberOfRows(), 1);
}

TEST_F(ContextMenu, AnEmptyMenuOpensAsItsBorderOnly)
{
    open();
    EXPECT_EQ(presenter->contextMenu()->tableView()->numberOfRows(), 0);
    // Two borders of 1 point each, with no rows and no insets between them.
    EXPECT_EQ(presenter->window()->frame().height(), 2);
    // The same width that a menu with one very short title gets, so it is the lower bound and not
    // a measured row.
    EXPECT_EQ(presenter->window()->frame().width(), 169);
    ui::Event moved = ui::Event::mouse(ui::EventType::MouseMoved, ui::Point(3, 3), 0, 0, presenter->window());
    EXPECT_TRUE(presenter->handleSubmenu(moved));
}

// One row of the placement table: a point and three switches go in, the origin of the menu's frame
// comes out.
struct PlaceCase {
    const char* name;
    ui::Point point;
    bool pinRight, centered, pinBottom;
    ui::Point origin;
};

class MenuPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MenuPlacement, KeepsTenPointsFromTheScreenEdges)
{
    const PlaceCase& c = GetParam();
    const ui::Rect r = ZTContextMenuWC::placement(
        c.point, ui::Size(200, 100), c.pinRight, c.centered, c.pinBottom, ui::Rect(0, 0, 1920, 1080));
    EXPECT_EQ(r.origin, c.origin);
}

// The menu is 200 × 100 on a 1920 × 1080 screen. By default its top left corner is at the point,
// so y is 500 - 100 = 400. Pinning right puts the right edge there, 300 - 200 = 100, and centring
// gives 300 - 100 = 200. At x = 1800 the menu would end at 2000, so it moves back to 1920 - 10 -
// 200 = 1710. At x = 4 it moves up to 10.
INSTANTIATE_TEST_SUITE_P(Points, MenuPlacement,
    ::testing::Values(PlaceCase{"HangsBelow", {300, 500}, false, false, false, {300, 400}},
        PlaceCase{"PinnedBottom", {300, 500}, false, false, true, {300, 500}},
        PlaceCase{"PinnedRight", {300, 500}, true, false, false, {100, 400}},
        PlaceCase{"Centred", {300, 500}, false, true, false, {200, 400}},
        PlaceCase{"NearRightEdge", {1800, 500}, false, false, false, {1710, 400}},
        PlaceCase{"LeftOfTen", {4, 500}, false, false, false, {10, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextMenu, WidthFollowsTheWidestRowBetweenItsBounds)
{
    presenter->configure({ZTContextMenuItem::make(QStringLiteral("A"))});
    open();
    EXPECT_EQ(presenter->window()->frame().width(), 169);
    // The maximum is set below the lower bound of 169 on purpose, and the maximum wins.
    presenter->setMaxWindowWidth(120);
    open();
    EXPECT_EQ(presenter->window()->frame().width(), 120);
    // An empty optional removes the limit, so the long title can widen the menu again.
    presenter->setMaxWindowWidth(std::nullopt);
    presenter->configure({ZTContextMenuItem::make(QStringLiteral("A rather long row title that needs room"))});
    open();
    EXPECT_GT(presenter->window()->frame().width(), 169);
}

TEST_F(ContextMenu, RenderedRows)
{
    auto cut
        = ZTContextMenuItem::make(QStringLiteral("Cut"), {}, ZTContextMenuShortcutConfig{ui::ModifierCommand, 7, "x"});
    auto copy = ZTContextMenuItem::make(QStringLiteral("Copy"), {}, commandC());
    auto c = copy->cellConfiguration();
    c.isSelected = true;
    copy->setCellConfiguration(c);
    auto disabled = ZTContextMenuItem::make(QStringLiteral("Paste"));
    disabled->setSelectable(false);
    auto more = ZTContextMenuItem::make(QStringLiteral("Share"));
    more->setSubMenu(ZTContextMenuPresenterImpl::create(std::make_shared<FakeEventHandler>()));
    presenter->setMenuTopInset(5);
    // The two insets are the 10 in the height checked at the end: borders 2, insets 10 and four
    // rows of 26 make 116. The disabled row and the one with a sub-menu are as high as the others.
    presenter->setMenuBottomInset(5);
    presenter->configure({cut, copy, disabled, more});
    open();
    ui::View* content = presenter->window()->contentView();
    // The layout is brought up to date first, so that the image shows the rows in their final
    // places.
    content->layoutSubtreeIfNeeded();
    const QImage image = content->renderToImage(2.0);
    windows_test::writeTestOutput(image, QStringLiteral("windows-context-menu.png"));
    EXPECT_EQ(presenter->window()->frame().height(), 2 + 10 + 4 * 26);
}

TEST_F(ContextMenu, SubMenusFollowThePointerBetweenRows)
{
    // One presenter serves as the sub-menu of two rows. That makes it possible to see whether
    // moving from one row to the other keeps its window.
    auto shared = ZTContextMenuPresenterImpl::create(std::make_shared<FakeEventHandler>());
    shared->configure(
        {ZTContextMenuItem::make(QStringLiteral("By mail")), ZTContextMenuItem::make(QStringLiteral("By link"))});
    auto first = ZTContextMenuItem::make(QStringLiteral("Share"));
    auto second = ZTContextMenuItem::make(QStringLiteral("Send"));
    for (const auto& item : {first, second}) {
        item->setSubMenu(shared);
        item->setSubMenuEnabled(true);
    }
    auto plain = ZTContextMenuItem::make(QStringLiteral("Rename"));
    presenter->configure({first, second, plain});
    open();
    ui::Window* menuWindow = presenter->window();
    ZTContextMenuTableView* table = presenter->contextMenu()->tableView();
    const auto over = [&](int row) {
        // A null view converts to window coordinates, which is what a mouse event carries. The
        // rect's centre keeps the point clear of the neighbouring rows.
        const ui::Rect r = table->convertRectToView(table->rectOfRow(row), nullptr);
        return ui::Event::mouse(ui::EventType::MouseMoved, r.center(), 0, 0, menuWindow);
    };
    EXPECT_TRUE(presenter->handleSubmenu(over(0)));
    EXPECT_EQ(presenter->visibleSubMenu(), shared);
    QPointer<ui::Window> subWindow = shared->window();
    ASSERT_TRUE(subWindow);
    // The sub-menu opens right of the row, its first row level with it.
    EXPECT_GE(subWindow->frame().minX(), menuWindow->frame().maxX());
    EXPECT_TRUE(presenter->handleSubmenu(over(1)));
    // Going from one row to another with the same sub-menu does not build a new window.
    EXPECT_EQ(shared->window(), subWindow.data());
    // A row without a sub-menu gives false and closes the one that is open.
    EXPECT_FALSE(presenter->handleSubmenu(over(2)));
    EXPECT_EQ(presenter->visibleSubMenu(), nullptr);
    EXPECT_EQ(shared->contextMenu(), nullptr);
    // An event of another window finds its row but changes nothing.
    const ui::Event elsewhere
        = ui::Event::mouse(ui::EventType::MouseMoved, over(0).locationInWindow(), 0, 0, owner.get());
    EXPECT_FALSE(presenter->handleSubmenu(elsewhere));
}

TEST_F(ContextMenu, TheOwnerWindowResigningKeyClosesTheMenu)
{
    presenter->configure({ZTContextMenuItem::make(QStringLiteral("Open"))});
    open();
    // The notification is posted by hand with the owner as its sender, so the test does not depend
    // on the window system moving the focus. The check follows at once, so the menu must close
    // during the post.
    platform::NotificationCenter::defaultCenter().post(ui::WindowDidResignKeyNotification, owner.get());
    EXPECT_FALSE(presenter->contextMenuIsActive());
}
