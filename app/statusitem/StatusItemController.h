#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/controller/PurgeControllerListener.h"
#include "app/statusitem/MenuBarView.h"
#include "platform/ui/app/StatusItem.h"

namespace ui {
class Menu;
class MenuItem;
class StatusItem;
} // namespace ui

namespace preferences {
class PreferencesModel;
}

namespace app {

// The tray side of the purge controller: the status item's picture, tooltip and menu.
// The menu (open the panel, free up, preferences, quit) is there for tray hosts that never
// send a plain click.
class StatusItemController : public QObject, public PurgeControllerListener {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> togglePanel;
        std::function<void()> openPanel;
        std::function<void()> freeUp;
        std::function<void()> preferences;
        std::function<void()> quit;
        std::function<bool()> isPurging;
    };

    // `menuOnTray`: hand the menu to the tray (status-notifier hosts, which may open it on any
    // click); otherwise a right press acts as a press, as the item's own view does. Default: a
    // status-notifier watcher is on the session bus.
    StatusItemController(preferences::PreferencesModel& preferences, Actions actions, QString appDisplayName,
        std::optional<bool> menuOnTray = std::nullopt, QObject* parent = nullptr);
    static bool statusNotifierHostPresent();
    ~StatusItemController() override;

    ui::StatusItem* statusItem() const { return m_item; }
    MenuBarView& view() { return m_view; }
    ui::Menu* menu() const { return m_menu.get(); }
    // The menu's item that opens the panel.
    ui::MenuItem* openPanelItem() const { return m_openItem; }
    // The colour behind the icon, where the tray lets it be seen (the status item samples it).
    // Known, the icon takes the shade that stands out most from it; unknown (a status-notifier
    // host), the icon follows the desktop's colour scheme and carries an outline of the opposite
    // shade, so that it reads on any tray.
    void setTrayBackground(std::optional<QColor> background);
    std::optional<QColor> trayBackground() const { return m_background; }
    // Shorthand: a typical dark or light tray.
    void setDarkTray(bool dark);
    bool isDarkTray() const { return m_darkTray; }
    bool hasHalo() const { return m_halo; }
    bool drawsPureInk() const { return m_pure; }
    // The contrast the icon's own shade keeps with a known background.
    static constexpr double kMinimumContrast = 4.5;

    // Draws the picture and hands it to the tray when it differs from the last one.
    bool pushIcon();
    int iconPushes() const { return m_pushes; }
    QImage lastIcon() const { return m_lastIcon; }
    QString toolTip() const { return m_toolTip; }
    QString memoryInfoTitle() const;

    // PurgeControllerListener
    void memoryFiguresChanged(const memory::MemoryReading& reading, bool stale) override;
    void purgeStarted() override;

    static constexpr int kIconPixels = 64;
    static constexpr size_t kKeptPictures = 16;

private:
    preferences::PreferencesModel& m_preferences;
    Actions m_actions;
    QString m_appName;
    MenuBarView m_view;
    QPointer<ui::StatusItem> m_item;
    std::unique_ptr<ui::Menu> m_menu;
    ui::MenuItem* m_infoItem = nullptr;
    ui::MenuItem* m_openItem = nullptr;
    ui::MenuItem* m_freeItem = nullptr;
    void updateLook();
    void updateHintLook();

    bool m_darkTray = false;
    bool m_halo = true;
    bool m_pure = true;
    std::optional<QColor> m_background;
    QImage m_lastIcon;
    QString m_lastKey;
    // Pictures drawn before, by key: a figure that moves between two values draws each once.
    std::map<QString, QImage> m_pictures;
    QString m_toolTip;
    int m_pushes = 0;
};

} // namespace app
