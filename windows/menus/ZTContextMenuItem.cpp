/*
 * Builds title items and keeps the width their row asks for in step with its contents. make(),
 * setShortcut() and setSubMenu() each end in updatePreferredWidth(), which writes into the same
 * configuration that cellConfiguration() hands out.
 */
#include "windows/menus/ZTContextMenuItem.h"

#include "platform/ui/controls/TableRowView.h"
#include "windows/menus/ZTContextMenuTitleCell.h"

#include <algorithm>

namespace windows {

namespace {

// The row itself draws nothing: the cell shows hover and selection.
class PlainRowView : public ui::TableRowView {
public:
    using ui::TableRowView::TableRowView;
    void drawSelectionInRect(const ui::Rect&) override {}
    void drawBackgroundInRect(const ui::Rect&) override {}
};

} // namespace

std::shared_ptr<ZTContextMenuItem> ZTContextMenuItem::make(const QString& title, std::function<void()> action,
    std::optional<ZTContextMenuShortcutConfig> shortcut, double rowHeight)
{
    auto item = std::make_shared<ZTContextMenuItem>();
    item->m_configuration.title = title;
    item->m_action = std::move(action);
    item->m_shortcut = std::move(shortcut);
    item->m_rowHeight = rowHeight;
    // Has to follow the title and the shortcut, since the width is worked out from both.
    item->updatePreferredWidth();
    return item;
}

std::function<ui::View*()> ZTContextMenuItem::cellFactory() const
{
    return [] { return new ZTContextMenuTitleCell; };
}

ui::TableRowView* ZTContextMenuItem::makeRowView() const
{
    return new PlainRowView;
}

void ZTContextMenuItem::setShortcut(std::optional<ZTContextMenuShortcutConfig> shortcut)
{
    m_shortcut = std::move(shortcut);
    updatePreferredWidth();
}

void ZTContextMenuItem::setSubMenu(std::shared_ptr<ZTContextMenuPresenter> subMenu)
{
    m_subMenu = std::move(subMenu);
    m_configuration.showsSubMenuArrow = m_subMenu != nullptr;
    updatePreferredWidth();
}

void ZTContextMenuItem::updatePreferredWidth()
{
    // Length is counted in characters, and a tie takes the title: with "Copy" and the alternative
    // "Copy All", the 8-character text is measured, so the row fits when Shift swaps the titles.
    const QString longest = m_configuration.alternativeTitle.size() > m_configuration.title.size()
        ? m_configuration.alternativeTitle
        : m_configuration.title;
    // A shortcut's text takes precedence over the sub-menu arrow; with neither, the text is empty.
    m_configuration.preferredWidth = ZTContextMenuTitleCell::preferredWidth(longest,
        m_shortcut ? m_shortcut->keyChar : (m_configuration.showsSubMenuArrow ? QStringLiteral("›") : QString()));
}

} // namespace windows
