/*
 * Opens and closes a custom menu window and manages the input hooks around it. show() closes an
 * earlier menu, validates the items, builds a ZTContextMenuWC and covers the other windows with
 * click blockers. handleEvent() deals with clicks, shortcuts and the Shift state, while a
 * mouse-moved monitor feeds handleSubmenu(). The event handler also runs with the menu closed if
 * an item has a shortcut; m_contextMenuIsActive tells the two states apart. contextMenuWillClose()
 * takes the hooks down again.
 */
#include "windows/menus/ZTContextMenuPresenterImpl.h"

#include "controls/buttons/ZTEventHandlerImpl.h"
#include "controls/views/TableViewExtensions.h"
#include "platform/core/KeyboardLeds.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/app/Application.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/Window.h"
#include "windows/menus/ZTContextMenuItemValidation.h"
#include "windows/views/ViewPinning.h"

#include <QApplication>
#include <QKeyEvent>

using namespace controls;

namespace windows {

namespace {

// An empty provider means that the real keyboard state is read.
std::function<bool()>& capsLockProvider()
{
    static std::function<bool()> provider;
    return provider;
}

std::function<ui::Point()>& mouseLocationProvider()
{
    static std::function<ui::Point()> provider;
    return provider;
}

bool capsLockOn()
{
    return capsLockProvider() ? capsLockProvider()() : platform::KeyboardLeds::isCapsLockOn();
}

ui::Point mouseLocation()
{
    return mouseLocationProvider() ? mouseLocationProvider()() : ui::Event::mouseLocation();
}

// FlagsChanged is included so that pressing or releasing Shift alone can switch the alternative
// state.
constexpr ui::EventMask kHandledEvents = ui::eventMaskFor(ui::EventType::LeftMouseDown)
    | ui::eventMaskFor(ui::EventType::KeyDown) | ui::eventMaskFor(ui::EventType::FlagsChanged);

} // namespace

void ZTContextMenuPresenterImpl::setCapsLockProviderForTesting(std::function<bool()> provider)
{
    capsLockProvider() = std::move(provider);
}

void ZTContextMenuPresenterImpl::setMouseLocationProviderForTesting(std::function<ui::Point()> provider)
{
    mouseLocationProvider() = std::move(provider);
}

// A constructor has no shared_ptr to its own object yet, so the listener is set here, once the
// presenter is owned. One built without this function would have no listener.
std::shared_ptr<ZTContextMenuPresenterImpl> ZTContextMenuPresenterImpl::create(std::shared_ptr<ZTEventHandler> handler)
{
    std::shared_ptr<ZTContextMenuPresenterImpl> presenter(new ZTContextMenuPresenterImpl(std::move(handler)));
    presenter->m_eventsHandler->setListener(presenter);
    presenter->updateEventsHandlerState();
    return presenter;
}

ZTContextMenuPresenterImpl::ZTContextMenuPresenterImpl(std::shared_ptr<ZTEventHandler> handler)
    : m_eventsHandler(handler ? std::move(handler) : ZTEventHandlerImpl::make(kHandledEvents))
{
}

ZTContextMenuPresenterImpl::~ZTContextMenuPresenterImpl()
{
    m_eventsHandler->deactivate();
    m_monitor.reset();
    // Done directly, because a weak pointer can no longer be locked during destruction and a
    // removal still queued by contextMenuWillClose() would do nothing.
    removeClickBlockingViews();
    // Members are destroyed after this body, so the menu controller is cut off here to keep it
    // from calling back into a half-destroyed presenter.
    if (m_contextMenu)
        m_contextMenu->setDelegate(nullptr);
}

ui::Window* ZTContextMenuPresenterImpl::window() const
{
    return m_contextMenu && m_contextMenu->isWindowLoaded() ? m_contextMenu->window() : nullptr;
}

ui::Window* ZTContextMenuPresenterImpl::parentWindow() const
{
    return m_ownerView ? m_ownerView->window() : nullptr;
}

bool ZTContextMenuPresenterImpl::isVisible() const
{
    ui::Window* w = window();
    return w && w->isVisible();
}

void ZTContextMenuPresenterImpl::configure(const std::vector<ZTContextMenuDisplayItemPtr>& items)
{
    m_model.items = items;
    updateEventsHandlerState();
}

void ZTContextMenuPresenterImpl::addItem(const ZTContextMenuDisplayItemPtr& item)
{
    if (!item)
        return;
    m_model.items.push_back(item);
    updateEventsHandlerState();
}

void ZTContextMenuPresenterImpl::removeAllItems()
{
    m_model.items.clear();
    updateEventsHandlerState();
}

void ZTContextMenuPresenterImpl::updateEventsHandlerState()
{
    // An open menu needs events in any case; a closed one only for shortcuts. Hidden items count
    // here too, although handleEvent() matches just the visible ones.
    bool needed = m_contextMenuIsActive;
    for (const auto& item : m_model.items)
        needed = needed || item->shortcut().has_value();
    if (!m_eventsHandler->isActive() && needed)
        m_eventsHandler->activate();
    else if (m_eventsHandler->isActive() && !needed)
        m_eventsHandler->deactivate();
}

void ZTContextMenuPresenterImpl::setObserveMouseEvents(bool on)
{
    m_observeMouseEvents = on;
    updateMouseMovedMonitor();
}

void ZTContextMenuPresenterImpl::updateMouseMovedMonitor()
{
    // The old monitor goes first, so that repeated calls never leave two running.
    if (m_monitor) {
        ui::EventMonitor::removeMonitor(m_monitor);
        m_monitor.reset();
    }
    if (!m_observeMouseEvents)
        return;
    // A weak pointer, so the monitor does not keep the presenter alive. The handler returns the
    // event in either case, and the mouse move goes on as usual.
    std::weak_ptr<ZTContextMenuPresenterImpl> weak = weak_from_this();
    m_monitor = ui::EventMonitor::addLocalMonitor(
        ui::eventMaskFor(ui::EventType::MouseMoved), [weak](const ui::Event& event) -> const ui::Event* {
            if (auto self = weak.lock())
                self->handleSubmenu(event);
            return &event;
        });
}

void ZTContextMenuPresenterImpl::showMenu(ui::Point point, ui::View* ownerView, bool pinRightSide, bool pinBottom)
{
    show(point, ownerView, pinRightSide, pinBottom, false);
}

void ZTContextMenuPresenterImpl::showMenuWithCenter(ui::Point point, ui::View* ownerView, bool pinBottom)
{
    show(point, ownerView, false, pinBottom, true);
}

void ZTContextMenuPresenterImpl::show(
    ui::Point point, ui::View* ownerView, bool pinRightSide, bool pinBottom, bool centered)
{
    // Set only while empty: a later call with another view keeps the first owner.
    if (!m_ownerView)
        m_ownerView = ownerView;
    // Comes before the state below is set, since a close notice clears the active flag and stops
    // the mouse monitor.
    close();
    // Runs before visibleItems() is read, so an item that the host hides or shows here is already
    // counted.
    if (m_delegate)
        for (const auto& item : m_model.items)
            m_delegate->validate(*item);
    m_contextMenuIsActive = true;
    setObserveMouseEvents(true);
    m_contextMenu = std::make_unique<ZTContextMenuWC>();
    ZTContextMenuWC& wc = *m_contextMenu;
    wc.backgroundColor = m_backgroundColor;
    wc.borderColor = m_borderColor;
    wc.setBorderWidth(m_borderWidth);
    wc.cornerRadius = m_cornerRadius;
    wc.minWindowSize = m_minWindowSize;
    wc.maxWindowWidth = m_maxWindowWidth;
    wc.setParentWindow(parentWindow());
    wc.setMenuTopInset(m_menuTopInset);
    wc.setMenuBottomInset(m_menuBottomInset);
    wc.model = m_model;
    wc.registerNibs(m_model.visibleItems());
    wc.setDelegate(this);
    updateEventsHandlerState();
    wc.present(point, pinRightSide, centered, pinBottom);
    // Follows present(), so that window() can name the menu window, which must stay uncovered.
    addClickBlockingViews();
}

void ZTContextMenuPresenterImpl::close()
{
    if (!m_contextMenu)
        return;
    // Dropped first, so that the close notice finds no controller to keep.
    std::unique_ptr<ZTContextMenuWC> menu = std::move(m_contextMenu);
    menu->closeMenu();
}

// Covers each visible top-level ui::Window that has a content view, except the menu's window and
// that window's direct children.
void ZTContextMenuPresenterImpl::addClickBlockingViews()
{
    ui::Window* menuWindow = window();
    ui::Window* ownerWindow = parentWindow();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<ui::Window*>(widget);
        if (!w || w == menuWindow || !w->contentView() || !w->isVisible())
            continue;
        if (menuWindow && w->parentWindow() == menuWindow)
            continue;
        auto* blocker = new ZTClicksBlockingView;
        // The ignore area belongs to the owner's window, so the other blockers get none.
        if (w == ownerWindow)
            blocker->setIgnoreArea(m_ignoreArea);
        addPinnedSubview(w->contentView(), blocker);
        m_clickBlockingViews.emplace_back(blocker);
    }
}

void ZTContextMenuPresenterImpl::removeClickBlockingViews()
{
    // A blocker may already have gone with the window it covered, hence the test.
    for (const auto& blocker : m_clickBlockingViews)
        if (blocker)
            delete blocker.data();
    m_clickBlockingViews.clear();
}

void ZTContextMenuPresenterImpl::contextMenuWillClose()
{
    // Cleared before updateEventsHandlerState() reads it; the handler then stays on only if an
    // item has a shortcut.
    m_contextMenuIsActive = false;
    setObserveMouseEvents(false);
    updateEventsHandlerState();
    // The queued block may run after the presenter has gone, and then does nothing.
    std::weak_ptr<ZTContextMenuPresenterImpl> weak = weak_from_this();
    platform::dispatch::main().async([weak] {
        if (auto self = weak.lock())
            self->removeClickBlockingViews();
    });
}

// The masked modifiers must be equal, not just contained: for a Command shortcut, one more held
// modifier that the mask covers prevents the match. Caps Lock is read from the keyboard and added
// to the event's flags first.
bool ZTContextMenuPresenterImpl::matches(const ZTContextMenuShortcutConfig& shortcut, const ui::Event& event)
{
    std::uint64_t flags = event.modifierFlags();
    if (capsLockOn())
        flags |= ui::ModifierCapsLock;
    return (flags & kShortcutModifierMask) == shortcut.modifierFlags && event.keyCode() == int(shortcut.keyCode);
}

// Offers the key to the main menu instead of merely asking about it; true means that the menu took
// it.
bool ZTContextMenuPresenterImpl::mainMenuHandles(const ui::Event& event) const
{
    if (event.type() != ui::EventType::KeyDown)
        return false;
    ui::Menu* menu = ui::Application::shared().mainMenu();
    if (!menu)
        return false;
    Qt::KeyboardModifiers mods;
    const unsigned flags = event.modifierFlags();
    // Follows Qt's macOS convention, where Command is ControlModifier and Control is MetaModifier:
    // Command+Shift becomes ControlModifier with ShiftModifier.
    if (flags & ui::ModifierCommand)
        mods |= Qt::ControlModifier;
    if (flags & ui::ModifierOption)
        mods |= Qt::AltModifier;
    if (flags & ui::ModifierControl)
        mods |= Qt::MetaModifier;
    if (flags & ui::ModifierShift)
        mods |= Qt::ShiftModifier;
    int qtKey = event.qtKey();
    // Qt's letter keys carry the upper-case character code, so without a Qt key "c" becomes "C",
    // which equals Qt::Key_C.
    if (qtKey == 0 && !event.characters().isEmpty())
        qtKey = event.characters().at(0).toUpper().unicode();
    const QKeyEvent key(QEvent::KeyPress, qtKey, mods, event.characters());
    return menu->performKeyEquivalent(&key) != nullptr;
}

// Returning null swallows the event, and returning its address passes it on. Clicks are dealt with
// first; the rest counts only while the owner's window is the key window.
const ui::Event* ZTContextMenuPresenterImpl::handleEvent(const ui::Event& event)
{
    ui::Window* owner = parentWindow();
    if (!owner)
        return &event;
    if (event.type() == ui::EventType::LeftMouseDown) {
        if (ui::Window* menuWindow = window()) {
            const ui::Point p = mouseLocation();
            // A click outside both the menu and the ignore area closes the menu, yet is still
            // passed on.
            if (!menuWindow->frame().containsPoint(p) && !m_ignoreArea.containsPoint(p) && m_contextMenuIsActive)
                close();
        }
        return &event;
    }
    if (!owner->isKeyWindow())
        return &event;
    for (const auto& item : m_model.visibleItems()) {
        const auto shortcut = item->shortcut();
        if (!shortcut || !matches(*shortcut, event))
            continue;
        // The main menu comes first: if it takes the key, the item is neither selected nor run.
        if (mainMenuHandles(event))
            return nullptr;
        // With the menu open, the shortcut only selects the row. Rows count visible items: in A,
        // hidden B, C, the shortcut of C selects row 1.
        if (m_contextMenuIsActive) {
            if (m_contextMenu) {
                const auto visible = m_model.visibleItems();
                const int row = int(std::find(visible.begin(), visible.end(), item) - visible.begin());
                m_contextMenu->tableView()->selectRowIndexes({row}, false);
            }
            return nullptr;
        }
        // Clears the mark on hidden items as well, so that the chosen item ends up as the only
        // selected one.
        for (const auto& other : m_model.items) {
            auto c = other->cellConfiguration();
            c.isSelected = false;
            other->setCellConfiguration(c);
        }
        auto c = item->cellConfiguration();
        c.isSelected = true;
        item->setCellConfiguration(c);
        // The mark is set before the action runs, so the action sees the new selection. The loop
        // walks a copy of the list, so an action may refill the menu.
        if (auto action = item->action())
            action();
        return nullptr;
    }
    if (m_contextMenu) {
        const bool alternative = (event.modifierFlags() & ui::ModifierShift) != 0;
        // Reloads only on a change; otherwise each key press would rebuild the rows.
        if (alternative != m_contextMenu->isInAlternativeState) {
            m_contextMenu->isInAlternativeState = alternative;
            m_contextMenu->tableView()->reloadData();
        }
    }
    return &event;
}

// Follows the pointer: opens the sub-menu of the row under it and closes the one opened for
// another row.
bool ZTContextMenuPresenterImpl::handleSubmenu(const ui::Event& event)
{
    if (!m_contextMenu)
        return false;
    ZTContextMenuTableView* table = m_contextMenu->tableView();
    const auto row = TableViewExtensions::rowAtEvent(*table, event);
    // Off the rows, an open sub-menu stays, so the pointer can cross the gap towards it.
    if (!row)
        return true;
    const auto visible = m_model.visibleItems();
    // The model may have been changed since the table was filled, so the row is checked against
    // the current list.
    if (*row >= int(visible.size()))
        return true;
    const auto item = visible[std::size_t(*row)];
    if (event.window() != window())
        return false;
    const auto subMenu = item->subMenu();
    if (item->isSubMenuEnabled() && subMenu) {
        // Without this, each mouse move within the row would close and reopen its sub-menu.
        if (subMenu == m_visibleSubMenu)
            return true;
        if (m_visibleSubMenu)
            m_visibleSubMenu->close();
        m_visibleSubMenu.reset();
        if (!m_ownerView)
            return false;
        const ui::Rect r = table->convertRectToScreen(table->rectOfRow(*row));
        const double width = subMenu->window() && subMenu->window()->contentView()
            ? subMenu->window()->contentView()->frame().width()
            : m_minWindowSize;
        // For a row from x 400 to 600 and a width of 180, left gives 400 - 180 - 2 = 218 and the
        // other directions give 605.
        const double x = item->cellConfiguration().subMenuDirection == ZTContextSubMenuDirection::left
            ? r.minX() - width - 2
            : r.maxX() + 5;
        // Set before showMenu(), which hands the area to the owner window's blocker. A click on
        // the parent row then leaves the sub-menu open.
        subMenu->setIgnoreArea(r);
        // Screen y grows upwards, so maxY() lines the sub-menu's top up with the top of the row.
        subMenu->showMenu(ui::Point(x, r.maxY()), m_ownerView, false, false);
        m_visibleSubMenu = subMenu;
        return true;
    }
    // The pointer is on a row without a usable sub-menu, so the one left open by another row goes.
    if (m_visibleSubMenu)
        m_visibleSubMenu->close();
    m_visibleSubMenu.reset();
    return false;
}

} // namespace windows
