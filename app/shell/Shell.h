#pragma once

#include <QObject>
#include <QPoint>

#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/panel/PanelPlacement.h"
#include "app/panel/PanelWindowDelegate.h"
#include "platform/ui/app/WindowDelegate.h"
#include "preferences/settings/PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier.h"

namespace platform::dispatch {
class Queue;
}

namespace memory {
class MemoryStatisticsSource;
}

namespace preferences {
class PanelWindowDefaults;
class ShellDefaults;
class PreferencesModel;
} // namespace preferences

namespace app {

class FreeUpNotifier;
class PurgeEngine;
class PanelWindow;
class PurgeController;
class StatusItemController;
class AutostartWC;
class ShellMenu;
class ProcessListSource;

// What the application starts with: the purge controller and its loop, the status item and
// the panel, wired together. The application delegate owns one and calls start().
class Shell : public QObject,
              public preferences::PreferencesModelShouldCleanupMemoryIfLargeAppQuitsNotifier,
              public PanelWindowDelegate,
              public ui::WindowDelegate {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> openPreferences; // none yet: logged
        std::function<void()> showRateDialog;
        std::function<void()> quit; // default: the application quits
        // Windows of other parts; an item without one stays disabled.
        std::function<void()> about;
        std::function<void()> checkForUpdates;
        std::function<void()> contactUs;
        std::function<void()> news;
        // The shared news window, where there is one.
        std::function<bool()> isNewsWindowVisible;
        std::function<void()> hideNewsWindow;
        // Asked 3 s after start; the news manager decides whether the news show.
        std::function<void()> showNewsAutomatically;
        // The hidden reset item; default: every stored setting of the application goes.
        std::function<void()> resetUserDefaults;
        // Where the delayed start-up steps run; default: the main queue.
        platform::dispatch::Queue* queue = nullptr;
        // Where notices go; default: the desktop's notification service.
        std::shared_ptr<FreeUpNotifier> notifier;
        // Whether the desktop has a tray to show the icon in; default: a status-notifier host or
        // an XEmbed tray.
        std::function<bool()> trayHostPresent;
        // What the desktop's panels keep along the screens' edges; default: their struts.
        std::function<std::vector<QRect>()> desktopPanels;
        // The pointer now, when it can be trusted (X11); default: the cursor off Wayland.
        std::function<std::optional<QPoint>()> pointer;
        // Where the figures come from and what frees memory; the system's when null.
        std::shared_ptr<memory::MemoryStatisticsSource> statistics;
        std::shared_ptr<PurgeEngine> engine;
    };

    Shell();
    explicit Shell(Hooks hooks, QObject* parent = nullptr);
    ~Shell() override;

    // Starts the memory loop and, when the panel was left detached, shows it. Once.
    void start();
    // The status item's click and the requests to show the panel.
    void statusItemAction();
    void showMainWindowAndMakeActive();

    PurgeController& purgeController() { return *m_controller; }
    StatusItemController& statusItem() { return *m_statusItem; }
    // Built on first use: the status item's first picture does not wait for it.
    PanelWindow& panel();
    bool hasPanel() const { return m_panel != nullptr; }
    AutostartWC* autostartPrompt() const { return m_autostart.get(); }
    ShellMenu& menu() { return *m_menu; }

    static QString ShowMainWindowAndMakeActiveNotificationName()
    {
        return QStringLiteral("ShowMainWindowAndMakeActive");
    }
    // Posts the request on the in-process centre.
    static void ShowMainWindowAndMakeActive();

    void preferencesModelShouldCleanupMemoryIfLargeAppQuitsValueChanged(preferences::PreferencesModel& model) override;
    void panelWindowWantsToOpenPreferences(PanelWindow& panel) override;
    // Sheets on the panel open below its header.
    ui::Rect willPositionSheet(ui::Window& window, ui::Window& sheet, const ui::Rect& defaultRect) override;

    static constexpr double kNewsDelaySeconds = 3.0;
    // A desktop without a tray is told so this long after start, once.
    static constexpr double kTrayWaitSeconds = 5.0;
    // A window the tray's menu opens takes the focus; the activation that brings is the window's,
    // not a request for the panel, for this long.
    static constexpr double kOwnActivationSeconds = 2.0;
    static QString noTrayNoticeTitle();
    static QString noTrayNoticeText();
    bool toldNoTray() const { return m_toldNoTray; }
    static constexpr double kSheetOffset = 40.0;

private:
    void showAutostartPrompt(qint64 freedBytes);
    void checkTrayHost();
    void openPreferencesFromTray();
    // Where the status item is now: its tray geometry, the last click, the screens.
    PanelPlacement placement() const;

    Hooks m_hooks;
    std::unique_ptr<preferences::ShellDefaults> m_shellDefaults;
    std::unique_ptr<preferences::PanelWindowDefaults> m_panelDefaults;
    std::shared_ptr<FreeUpNotifier> m_notifier;
    std::unique_ptr<PurgeController> m_controller;
    std::unique_ptr<StatusItemController> m_statusItem;
    std::unique_ptr<PanelWindow> m_panel;
    std::unique_ptr<AutostartWC> m_autostart;
    std::unique_ptr<ShellMenu> m_menu;
    // The click that opened the panel (none when a request or the menu opened it).
    std::optional<QPoint> m_lastClick;
    // The last position a click on the item gave.
    std::optional<QPoint> m_lastActivation;
    // The pointer when the tray menu's item fired, and when the menu opened.
    std::optional<QPoint> m_menuPointer;
    std::optional<QPoint> m_menuOpenPointer;
    bool m_ownActivation = false;
    bool m_toldNoTray = false;
    bool m_started = false;
};

} // namespace app
