#pragma once

#include <functional>
#include <memory>

namespace ui {
class Menu;
class MenuItem;
} // namespace ui

namespace app {

// The menu of the panel's gear button: free up, rescan, settings, about, updates, contact,
// news, the automatic news display, the hidden reset item and quit. Actions that belong to windows not built into the
// shell come in as hooks; an item without a hook stays disabled.
class ShellMenu {
public:
    struct Actions {
        std::function<void()> freeUp;
        std::function<bool()> isPurging;
        std::function<void()> rescan;
        std::function<void()> preferences;
        std::function<void()> about;
        std::function<void()> checkForUpdates;
        std::function<void()> contactUs;
        std::function<void()> news;
        // The automatic news display: its stored choice, read and written.
        std::function<bool()> isNeedShowNewsAutomatically;
        std::function<void(bool)> setNeedShowNewsAutomatically;
        std::function<void()> resetUserDefaults;
        std::function<void()> quit;
    };

    explicit ShellMenu(Actions actions);
    ~ShellMenu();

    ui::Menu& menu() { return *m_menu; }
    // Enabled state of an item as the validation table has it.
    bool validate(ui::MenuItem& item) const;
    ui::MenuItem* freeUpItem() const { return m_freeUp; }
    ui::MenuItem* resetItem() const { return m_reset; }
    ui::MenuItem* showNewsAutomaticallyItem() const { return m_showNews; }
    // The check item's action: stores the opposite choice and shows what was stored.
    void changeNeedShowNewsAutomatically();

private:
    Actions m_actions;
    std::unique_ptr<ui::Menu> m_menu;
    ui::MenuItem* m_freeUp = nullptr;
    ui::MenuItem* m_reset = nullptr;
    ui::MenuItem* m_showNews = nullptr;
    ui::MenuItem* m_resetSeparator = nullptr;
};

} // namespace app
