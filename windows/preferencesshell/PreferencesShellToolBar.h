#pragma once

#include <any>
#include <optional>

namespace ui {
class View;
}

namespace windows {

class PreferencesShellToolBar;
class PreferencesTabViewController;

// Told when the toolbar's selection changes.
class PreferencesShellToolBarDelegate {
public:
    virtual ~PreferencesShellToolBarDelegate() = default;
    virtual void toolBarDidSelectItemAt(PreferencesShellToolBar& toolBar, std::optional<int> index) = 0;
};

// The icon-over-title toolbar as the common preferences shell uses it. The preferences module's
// toolbar controller is handed in through an adapter of this kind, since it lives above this
// module.
class PreferencesShellToolBar {
public:
    struct Tab {
        // Not owned.
        PreferencesTabViewController* tabVC = nullptr;
        // A view that may also adopt PreferencesViewProtocol; not owned.
        ui::View* tabView = nullptr;
    };

    virtual ~PreferencesShellToolBar() = default;
    virtual ui::View* view() = 0;
    virtual void setDelegate(PreferencesShellToolBarDelegate* delegate) = 0; // weak
    virtual int itemCount() const = 0;
    virtual Tab tab(int index) const = 0;
    virtual std::optional<int> selectedIndex() const = 0;
    // A different value tells the delegate first, then restyles the items.
    virtual void setSelectedIndex(std::optional<int> index) = 0;
    // The toolbar's own item look (the preferences module's state configurator).
    virtual void setItemConfigurator(const std::any& configurator) = 0;
};

} // namespace windows
