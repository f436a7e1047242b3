#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "windows/menus/ZTCellConfigurationItem.h"
#include "windows/menus/ZTContextMenuShortcutConfig.h"

namespace ui {
class TableRowView;
class View;
} // namespace ui

namespace windows {

class ZTContextMenuPresenter;

// One item of a custom context menu. Items are shared, so the presenter, the menu window and
// the host see the same object. Hidden items get no row and take part in nothing.
class ZTContextMenuDisplayItem {
public:
    virtual ~ZTContextMenuDisplayItem() = default;

    // The identifier the table makes the row's cell under, and its factory (none: nothing is
    // registered for the item).
    virtual QString cellIdentifier() const = 0;
    virtual std::function<ui::View*()> cellFactory() const = 0;
    // Marks a factory as registered, once per menu window.
    virtual QString cellNibName() const = 0;
    virtual ZTCellConfigurationItem cellConfiguration() const = 0;
    virtual void setCellConfiguration(const ZTCellConfigurationItem& configuration) = 0;
    virtual QString rowViewIdentifier() const = 0;
    virtual ui::TableRowView* makeRowView() const = 0;
    virtual double rowHeight() const = 0;
    virtual bool isSelectable() const = 0;
    virtual void setSelectable(bool on) = 0;
    virtual std::function<void()> action() const = 0;
    virtual void setAction(std::function<void()> action) = 0;
    virtual std::function<void()> alternativeAction() const = 0;
    virtual void setAlternativeAction(std::function<void()> action) = 0;
    // The host's own value.
    virtual QString representedObject() const = 0;
    virtual void setRepresentedObject(const QString& value) = 0;
    virtual bool isHidden() const = 0;
    virtual void setHidden(bool hidden) = 0;
    virtual bool isSubMenuEnabled() const = 0;
    virtual void setSubMenuEnabled(bool on) = 0;
    virtual std::optional<ZTContextMenuShortcutConfig> shortcut() const = 0;
    virtual void setShortcut(std::optional<ZTContextMenuShortcutConfig> shortcut) = 0;
    virtual std::shared_ptr<ZTContextMenuPresenter> subMenu() const = 0;
    virtual void setSubMenu(std::shared_ptr<ZTContextMenuPresenter> subMenu) = 0;
};

using ZTContextMenuDisplayItemPtr = std::shared_ptr<ZTContextMenuDisplayItem>;

} // namespace windows
