/*
 * Sets out how a host or a parent menu fills, styles, shows and closes a menu without knowing the
 * class behind it. A sub-menu is driven through the same interface, so an item can hold one and
 * menus can nest. The implementation hands look and items to the menu window when it is shown, so
 * set them before that.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/Geometry.h"
#include "windows/menus/ZTContextMenuDisplayItem.h"

namespace ui {
class Event;
class View;
class Window;
} // namespace ui

namespace windows {

class ZTContextMenuItemValidation;

// A custom context menu as its host (or a parent menu, for a sub-menu) drives it.
class ZTContextMenuPresenter {
public:
    virtual ~ZTContextMenuPresenter() = default;

    virtual ZTContextMenuItemValidation* delegate() const = 0;
    // May be null; the items are then shown without being validated.
    virtual void setDelegate(ZTContextMenuItemValidation* delegate) = 0;
    virtual ui::Color backgroundColor() const = 0;
    virtual void setBackgroundColor(const ui::Color& color) = 0;
    virtual ui::Color borderColor() const = 0;
    virtual void setBorderColor(const ui::Color& color) = 0;
    virtual double borderWidth() const = 0;
    virtual void setBorderWidth(double width) = 0;
    virtual double cornerRadius() const = 0;
    virtual void setCornerRadius(double radius) = 0;
    virtual double menuTopInset() const = 0;
    virtual void setMenuTopInset(double inset) = 0;
    virtual double menuBottomInset() const = 0;
    virtual void setMenuBottomInset(double inset) = 0;
    virtual double minWindowSize() const = 0;
    // A width. A parent menu also takes its own value as the width of a sub-menu that has no
    // window yet.
    virtual void setMinWindowSize(double width) = 0;
    virtual std::optional<double> maxWindowWidth() const = 0;
    virtual void setMaxWindowWidth(std::optional<double> width) = 0;
    // Screen coordinates: clicks there neither close the menu nor are blocked.
    virtual ui::Rect ignoreArea() const = 0;
    virtual void setIgnoreArea(const ui::Rect& area) = 0;

    // The window that holds ownerView(), or null without an owner.
    virtual ui::Window* parentWindow() const = 0;
    virtual ui::View* ownerView() const = 0;
    virtual bool isVisible() const = 0;
    // Null while no menu window is loaded, so test it before use.
    virtual ui::Window* window() const = 0;

    virtual void configure(const std::vector<ZTContextMenuDisplayItemPtr>& items) = 0;
    virtual void addItem(const ZTContextMenuDisplayItemPtr& item) = 0;
    virtual void removeAllItems() = 0;
    // The menu's top-left corner at the point (screen coordinates, y up).
    virtual void showMenu(ui::Point point, ui::View* ownerView, bool pinRightSide, bool pinBottom) = 0;
    virtual void showMenuWithCenter(ui::Point point, ui::View* ownerView, bool pinBottom) = 0;
    // Does nothing when no menu is open.
    virtual void close() = 0;
    // True when the pointer is on no row or its row's sub-menu is on show; false when there is no
    // open menu, the event belongs to another window or no sub-menu could be shown for the row.
    virtual bool handleSubmenu(const ui::Event& event) = 0;
};

} // namespace windows
