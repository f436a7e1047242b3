/*
 * Stores the state of one menu row in plain members and passes its configuration by copy in both
 * directions. Changing the look therefore means reading cellConfiguration(), editing the copy and
 * handing it back. The shortcut and sub-menu setters do more than store: they also work out the
 * preferred width again.
 */
#pragma once

#include "windows/menus/ZTContextMenuDisplayItem.h"

namespace windows {

// A ready menu item drawn by ZTContextMenuTitleCell.
class ZTContextMenuItem : public ZTContextMenuDisplayItem {
public:
    static std::shared_ptr<ZTContextMenuItem> make(const QString& title, std::function<void()> action = {},
        std::optional<ZTContextMenuShortcutConfig> shortcut = std::nullopt, double rowHeight = 26);

    QString cellIdentifier() const override { return QStringLiteral("ZTContextMenuTitleCell"); }
    std::function<ui::View*()> cellFactory() const override;
    // The same for each item of this class, so a menu window registers the title cell once,
    // however many rows use it.
    QString cellNibName() const override { return QStringLiteral("ZTContextMenuTitleCell"); }
    ZTCellConfigurationItem cellConfiguration() const override { return m_configuration; }
    // Stored as given, preferredWidth included; the width is worked out again only by
    // setShortcut() or setSubMenu().
    void setCellConfiguration(const ZTCellConfigurationItem& c) override { m_configuration = c; }
    QString rowViewIdentifier() const override { return QStringLiteral("ZTContextMenuRow"); }
    ui::TableRowView* makeRowView() const override;
    double rowHeight() const override { return m_rowHeight; }
    bool isSelectable() const override { return m_selectable; }
    void setSelectable(bool on) override { m_selectable = on; }
    std::function<void()> action() const override { return m_action; }
    void setAction(std::function<void()> action) override { m_action = std::move(action); }
    std::function<void()> alternativeAction() const override { return m_alternativeAction; }
    void setAlternativeAction(std::function<void()> action) override { m_alternativeAction = std::move(action); }
    QString representedObject() const override { return m_represented; }
    void setRepresentedObject(const QString& value) override { m_represented = value; }
    bool isHidden() const override { return m_hidden; }
    void setHidden(bool hidden) override { m_hidden = hidden; }
    bool isSubMenuEnabled() const override { return m_subMenuEnabled; }
    // Separate from setSubMenu() and off at first: the presenter opens a sub-menu only when this
    // is on and subMenu() is not null.
    void setSubMenuEnabled(bool on) override { m_subMenuEnabled = on; }
    std::optional<ZTContextMenuShortcutConfig> shortcut() const override { return m_shortcut; }
    void setShortcut(std::optional<ZTContextMenuShortcutConfig> shortcut) override;
    std::shared_ptr<ZTContextMenuPresenter> subMenu() const override { return m_subMenu; }
    void setSubMenu(std::shared_ptr<ZTContextMenuPresenter> subMenu) override;

private:
    void updatePreferredWidth();

    ZTCellConfigurationItem m_configuration;
    double m_rowHeight = 26;
    bool m_selectable = true;
    // May be empty; the presenter tests it before the call.
    std::function<void()> m_action;
    std::function<void()> m_alternativeAction;
    QString m_represented;
    bool m_hidden = false;
    bool m_subMenuEnabled = false;
    std::optional<ZTContextMenuShortcutConfig> m_shortcut;
    // Ownership is shared: a presenter that has this sub-menu on show holds it as well.
    std::shared_ptr<ZTContextMenuPresenter> m_subMenu;
};

} // namespace windows
