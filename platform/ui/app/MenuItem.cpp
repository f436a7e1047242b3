/*
 * Builds menu items, separators included, and fires an item's action through its target/action
 * pair with the item itself as sender.
 */
#include "platform/ui/app/MenuItem.h"

#include "platform/ui/app/Menu.h"

namespace ui {

MenuItem::MenuItem(const QString& title, Action action, const QString& keyEquivalent) : m_title(title)
{
    m_action.setAction(std::move(action));
    m_key.key = keyEquivalent;
}

MenuItem::~MenuItem() = default;

std::unique_ptr<MenuItem> MenuItem::separatorItem()
{
    auto item = std::make_unique<MenuItem>();
    item->m_separator = true;
    item->m_enabled = false;
    return item;
}

void MenuItem::setSubmenu(std::unique_ptr<Menu> submenu)
{
    m_submenu = std::move(submenu);
}

Menu* MenuItem::menu() const
{
    // Null both without a parent and under a parent that is no Menu.
    return qobject_cast<Menu*>(parent());
}

bool MenuItem::performAction()
{
    if (m_separator)
        return false;
    return m_action.send(this);
}

} // namespace ui
