/*
 * Keeps an ordered list of items and copies it into a short-lived QMenu for each pop-up. Filling
 * runs the update handler first, then makes Qt actions whose trigger emits itemChosen and performs
 * the item's action. Key equivalents take another path, walking the items directly with no QMenu
 * involved. Both paths judge items through isItemUsable. Items are held as raw pointers and as
 * QObject children, so list and parent must change together, as insertItem and removeItemAtIndex
 * do.
 */
#include "platform/ui/app/Menu.h"

#include "platform/ui/app/Screen.h"
#include "platform/ui/views/View.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <cmath>

#include <algorithm>

namespace ui {

Menu::Menu(const QString& title) : m_title(title) {}

Menu::~Menu()
{
    removeAllItems();
}

MenuItem* Menu::itemAtIndex(int index) const
{
    return index >= 0 && index < numberOfItems() ? m_items[size_t(index)] : nullptr;
}

MenuItem* Menu::itemWithTag(int tag) const
{
    for (MenuItem* i : m_items)
        if (i->tag() == tag)
            return i;
    return nullptr;
}

MenuItem* Menu::itemWithTitle(const QString& title) const
{
    for (MenuItem* i : m_items)
        if (i->title() == title)
            return i;
    return nullptr;
}

int Menu::indexOfItem(const MenuItem* item) const
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : int(it - m_items.begin());
}

int Menu::indexOfItemWithTag(int tag) const
{
    // A missing tag gives a null item, which is never in the list, so the result is -1.
    return indexOfItem(itemWithTag(tag));
}

MenuItem* Menu::addItem(std::unique_ptr<MenuItem> item)
{
    return insertItem(std::move(item), numberOfItems());
}

MenuItem* Menu::addItemWithTitle(const QString& title, Action action, const QString& keyEquivalent)
{
    return addItem(std::make_unique<MenuItem>(title, std::move(action), keyEquivalent));
}

MenuItem* Menu::addSeparator()
{
    return addItem(MenuItem::separatorItem());
}

// Takes ownership and returns a borrowed pointer, or null for a null item. When an earlier menu
// gives the item up, the pointer it returns is released because the argument already owns the
// object.
MenuItem* Menu::insertItem(std::unique_ptr<MenuItem> item, int index)
{
    if (!item)
        return nullptr;
    // An item lives in one menu at a time.
    if (Menu* old = item->menu())
        old->removeItem(item.get()).release();
    // Clamped after the removal above, since moving an item within this menu shortens the list:
    // with three items, index 3 becomes 2, the new end. A negative index inserts at the front.
    index = std::clamp(index, 0, numberOfItems());
    MenuItem* raw = item.release();
    raw->setParent(this);
    m_items.insert(m_items.begin() + index, raw);
    return raw;
}

std::unique_ptr<MenuItem> Menu::removeItem(MenuItem* item)
{
    const int index = indexOfItem(item);
    if (index < 0)
        return nullptr;
    return removeItemAtIndex(index);
}

std::unique_ptr<MenuItem> Menu::removeItemAtIndex(int index)
{
    MenuItem* item = itemAtIndex(index);
    if (!item)
        return nullptr;
    // The item leaves both the list and its QObject parent, so the returned pointer is its only
    // owner.
    m_items.erase(m_items.begin() + index);
    item->setParent(nullptr);
    return std::unique_ptr<MenuItem>(item);
}

void Menu::removeAllItems()
{
    // Each returned pointer is dropped at once, which deletes the item.
    while (!m_items.empty())
        removeItemAtIndex(numberOfItems() - 1);
}

// Separators and hidden items are never usable. With auto-enabling on and a validator set, the
// validator's answer alone decides and the item's own enabled flag is not consulted.
bool Menu::isItemUsable(MenuItem& item) const
{
    if (item.isSeparatorItem() || item.isHidden())
        return false;
    if (m_autoenables) {
        // Without a validator, an item with something to do is enabled.
        if (m_validator)
            return m_validator(item);
        return item.isEnabled() && (item.hasAction() || item.hasSubmenu());
    }
    return item.isEnabled();
}

void Menu::update()
{
    if (m_needsUpdate)
        m_needsUpdate(*this);
}

namespace {

// Sets the X11 window type on the menu's Show event and clears the other type's flag. Returning
// false lets the event go on to the menu.
class MenuTypeMarker : public QObject {
public:
    explicit MenuTypeMarker(bool dropDown) : m_dropDown(dropDown) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                menu->setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu, !m_dropDown);
                menu->setAttribute(Qt::WA_X11NetWmWindowTypeDropDownMenu, m_dropDown);
            }
        return false;
    }

private:
    bool m_dropDown;
};

std::function<QString()>& styleSheetProvider()
{
    static std::function<QString()> provider;
    return provider;
}
} // namespace

void Menu::setStyleSheetProvider(std::function<QString()> provider)
{
    styleSheetProvider() = std::move(provider);
}

void Menu::fillQMenu(QMenu* qmenu)
{
    // Runs before the items are read, because the handler may add or remove some.
    update();
    qmenu->clear();
    if (const auto& provider = styleSheetProvider()) {
        const QString sheet = provider();
        // Setting a sheet makes Qt restyle the widget, so an unchanged one is skipped.
        if (qmenu->styleSheet() != sheet)
            qmenu->setStyleSheet(sheet);
    }
    qmenu->setTitle(m_title);
    for (MenuItem* item : m_items) {
        if (item->isHidden())
            continue;
        if (item->isSeparatorItem()) {
            qmenu->addSeparator();
            continue;
        }
        if (Menu* sub = item->submenu()) {
            QMenu* child = qmenu->addMenu(item->image(), item->title());
            child->setEnabled(isItemUsable(*item));
            // The submenu may be gone before the QMenu, so the pointer is guarded. The submenu is
            // filled now and again each time it opens, running its update handler both times.
            QPointer<Menu> guard(sub);
            QObject::connect(child, &QMenu::aboutToShow, child, [guard, child] {
                if (guard)
                    guard->fillQMenu(child);
            });
            sub->fillQMenu(child);
            continue;
        }
        QAction* action = qmenu->addAction(item->image(), item->title());
        action->setEnabled(isItemUsable(*item));
        action->setToolTip(item->toolTip());
        action->setShortcut(item->keyEquivalentSpec().toKeySequence());
        // Key equivalents are handled by the application, not by the shown menu.
        action->setShortcutContext(Qt::WidgetShortcut);
        if (item->state() != ControlStateValue::Off) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        QPointer<MenuItem> guard(item);
        QPointer<Menu> self(this);
        QObject::connect(action, &QAction::triggered, this, [guard, self] {
            if (!guard || !self)
                return;
            Q_EMIT self->itemChosen(guard.data());
            guard->performAction();
        });
    }
}

bool Menu::popUpAtScreenLocation(Point location, QWidget* parent, MenuKind kind)
{
    QMenu qmenu(parent);
    // The desktop is told what kind of menu it is (Qt says nothing for a menu of its own).
    // Qt marks every menu it opens by itself a pop-up menu; one opened from a button is a
    // drop-down menu: told when it shows, before it is mapped, after Qt has chosen.
    MenuTypeMarker marker(kind == MenuKind::DropDown);
    qmenu.installEventFilter(&marker);
    fillQMenu(&qmenu);
    // Rounded up, so 120.2 gives 121; zero keeps Qt's own width.
    if (m_minimumWidth > 0)
        qmenu.setMinimumWidth(int(std::ceil(m_minimumWidth)));
    bool chosen = false;
    // With qmenu as context the connection ends with this call, so the captured local is not
    // reached later.
    QObject::connect(this, &Menu::itemChosen, &qmenu, [&chosen] { chosen = true; });
    qmenu.exec(Screen::toQtGlobal(location).toPoint());
    return chosen;
}

bool Menu::popUpAtLocation(Point locationInView, View* view)
{
    if (!view)
        return popUpAtScreenLocation(locationInView);
    return popUpAtScreenLocation(view->convertPointToScreen(locationInView), view);
}

// Searches depth first in list order, without running update handlers. An unusable match does not
// stop the search: with two items on the same key and the first disabled, the second runs.
MenuItem* Menu::performKeyEquivalent(const QKeyEvent* event)
{
    for (MenuItem* item : m_items) {
        if (item->isHidden() || item->isSeparatorItem())
            continue;
        if (Menu* sub = item->submenu()) {
            if (!isItemUsable(*item) && m_autoenables && m_validator)
                continue;
            if (MenuItem* hit = sub->performKeyEquivalent(event))
                return hit;
            continue;
        }
        if (item->keyEquivalentSpec().matches(event) && isItemUsable(*item)) {
            item->performAction();
            return item;
        }
    }
    return nullptr;
}

} // namespace ui
