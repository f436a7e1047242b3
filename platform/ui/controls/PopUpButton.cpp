/*
 * Keeps a menu, the selected item and the button's title in step. A pop-up shows its selection,
 * while a pull-down shows its first item. Items without an action get one from hookItem that leads
 * to chooseItemAtIndex, which selects and then sends the button's action. Methods that change the
 * items or the selection end in syncTitle, so code that edits the menu directly does not update
 * the title.
 */
#include "platform/ui/controls/PopUpButton.h"

namespace ui {

PopUpButton::PopUpButton(const Rect& frame, bool pullsDown)
    : Button(frame), m_menu(std::make_unique<Menu>()), m_pullsDown(pullsDown)
{
    setImagePosition(ImagePosition::NoImage);
    setAlignment(TextAlignment::Left);
    m_menu->setAutoenablesItems(false);
}

PopUpButton::~PopUpButton() = default;

void PopUpButton::setMenu(std::unique_ptr<Menu> menu)
{
    // Null becomes an empty menu, because the other methods use m_menu without checking it.
    m_menu = menu ? std::move(menu) : std::make_unique<Menu>();
    for (MenuItem* item : m_menu->items())
        hookItem(item);
    m_selected = nullptr;
    if (!m_pullsDown && numberOfItems() > 0)
        m_selected = m_menu->itemAtIndex(0);
    syncTitle();
}

void PopUpButton::hookItem(MenuItem* item)
{
    // An item without an action of its own selects itself and sends the button's action.
    if (item->hasAction())
        return;
    QPointer<MenuItem> guard(item);
    item->setAction([this, guard](QObject*) {
        if (!guard)
            return;
        // The index is looked up when the item is chosen, since inserts and removals may have
        // shifted it after the hook was set.
        chooseItemAtIndex(m_menu->indexOfItem(guard));
    });
}

void PopUpButton::addItemWithTitle(const QString& title)
{
    insertItemWithTitle(title, numberOfItems());
}

void PopUpButton::addItemsWithTitles(const QStringList& titles)
{
    for (const QString& t : titles)
        addItemWithTitle(t);
}

void PopUpButton::insertItemWithTitle(const QString& title, int index)
{
    // Titles are unique: an existing item of that title goes first.
    if (MenuItem* existing = m_menu->itemWithTitle(title))
        m_menu->removeItem(existing);
    MenuItem* item = m_menu->insertItem(std::make_unique<MenuItem>(title), index);
    hookItem(item);
    // The first item added to an empty pop-up becomes the selection: after adding A, B and C, A is
    // selected and gives the title.
    if (!m_selected && !m_pullsDown)
        m_selected = item;
    syncTitle();
}

void PopUpButton::removeItemAtIndex(int index)
{
    // Holding the removed item keeps it alive for the comparison; were it destroyed first, the
    // QPointer m_selected would already read null. A pop-up that loses its selection falls back to
    // its first item.
    auto removed = m_menu->removeItemAtIndex(index);
    if (removed && removed.get() == m_selected)
        m_selected = m_pullsDown || numberOfItems() == 0 ? nullptr : m_menu->itemAtIndex(0);
    syncTitle();
}

void PopUpButton::removeAllItems()
{
    m_menu->removeAllItems();
    m_selected = nullptr;
    syncTitle();
}

QStringList PopUpButton::itemTitles() const
{
    QStringList out;
    for (MenuItem* i : m_menu->items())
        out << i->title();
    return out;
}

void PopUpButton::selectItem(MenuItem* item)
{
    // An item from another menu is ignored, but null passes and clears the selection.
    if (item && m_menu->indexOfItem(item) < 0)
        return;
    // The old item goes off before the new one goes on, so selecting the same item again leaves it
    // on.
    if (m_selected)
        m_selected->setState(ControlStateValue::Off);
    m_selected = item;
    if (item && !m_pullsDown)
        item->setState(ControlStateValue::On);
    syncTitle();
}

void PopUpButton::selectItemAtIndex(int index)
{
    selectItem(m_menu->itemAtIndex(index));
}
void PopUpButton::selectItemWithTitle(const QString& title)
{
    selectItem(m_menu->itemWithTitle(title));
}

bool PopUpButton::selectItemWithTag(int tag)
{
    MenuItem* item = m_menu->itemWithTag(tag);
    // An unknown tag leaves the selection alone, whereas selectItemWithTitle passes on a null
    // result and so clears it.
    if (!item)
        return false;
    selectItem(item);
    return true;
}

int PopUpButton::indexOfSelectedItem() const
{
    return m_selected ? m_menu->indexOfItem(m_selected) : -1;
}
MenuItem* PopUpButton::selectedItem() const
{
    return m_selected.data();
}
QString PopUpButton::titleOfSelectedItem() const
{
    return m_selected ? m_selected->title() : QString();
}

void PopUpButton::chooseItemAtIndex(int index)
{
    if (!isEnabled() || !m_menu->itemAtIndex(index))
        return;
    // Selected before sending, so the action's receiver already reads the new selection.
    selectItemAtIndex(index);
    sendAction();
}

void PopUpButton::syncTitle()
{
    // A pull-down's title does not follow the selection.
    if (m_pullsDown)
        setTitle(numberOfItems() > 0 ? m_menu->itemAtIndex(0)->title() : QString());
    else
        setTitle(titleOfSelectedItem());
}

void PopUpButton::mouseDown(const Event&)
{
    if (!isEnabled())
        return;
    highlight(true);
    // Below the button's bottom-left corner.
    m_menu->popUpAtScreenLocation(convertPointToScreen(Point(0, 0)), this);
    // Cleared here because this class's mouseUp does nothing.
    highlight(false);
}

} // namespace ui
