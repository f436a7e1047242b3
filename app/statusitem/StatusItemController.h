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
    // The tray's look; by default read from the desktop's palette.
    void setDarkTray(bool dark);
    bool isDarkTray() const { return m_darkTray; }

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
    ui::MenuItem* m_freeItem = nullptr;
    bool m_darkTray = false;
    QImage m_lastIcon;
    QString m_lastKey;
    // Pictures drawn before, by key: a figure that moves between two values draws each once.
    std::map<QString, QImage> m_pictures;
    QString m_toolTip;
    int m_pushes = 0;
};

} // namespace app
