#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "app/panel/PanelPlacement.h"
#include "platform/ui/controls/TextField.h"

namespace ui {
class TextField;
class Window;
class View;
} // namespace ui

namespace controls {
class HoverCustomButton;
}

namespace alerts {
class PopupWindowMainView;
}

namespace preferences {
class PreferencesModel;
class ShellDefaults;
} // namespace preferences

namespace app {

class AutostartWindow;
class AutostartView;

// After a large free-up by hand: the offer to start at login, hanging under the status item.
// "Yes" turns on launch at login and automatic free-up (and says so when launch at login
// failed); "No" never asks again; closing it otherwise changes nothing.
class AutostartWC {
public:
    static constexpr double kWidth = 320;
    static constexpr double kHeight = 196;
    static constexpr double kArrowHeight = 8.5;

    AutostartWC(preferences::ShellDefaults& shellDefaults, preferences::PreferencesModel& preferences,
        QString appName = QStringLiteral("Virelle"));
    ~AutostartWC();

    // Launch at login is off.
    static bool shouldBeShown();

    // The prompt's window (a window with its own controls that can become key and main).
    ui::Window* window() const;
    void setCleanedSize(quint64 bytes);
    std::optional<quint64> cleanedSize() const { return m_cleanedSize; }
    void updateCleanedMemoryLabel();
    // Beside the item on the tray's edge with the arrow at the item's centre, inside the work
    // area; beside the panel instead while the panel is open there, level with the panel's body
    // (openPanel: that body without its arrow, Qt coordinates).
    void placeUnder(const PanelPlacement& placement, std::optional<QRect> openPanel = std::nullopt);
    TrayEdge arrowEdge() const { return m_edge; }
    bool isArrowShown() const { return m_arrowShown; }
    void showWindow();

    void mainButtonPressed();
    void secondaryButtonPressed();
    // Shown when launch at login could not be turned on (default: an alert).
    void setLoginFailureAlert(std::function<void()> alert) { m_failureAlert = std::move(alert); }

    ui::TextField* cleanedMemoryLabel() const { return m_cleanedLabel.data(); }

private:
    void configureUI();

    preferences::ShellDefaults& m_shell;
    preferences::PreferencesModel& m_preferences;
    QString m_appName;
    std::unique_ptr<AutostartWindow> m_window;
    QPointer<AutostartView> m_content;
    QPointer<alerts::PopupWindowMainView> m_background;
    TrayEdge m_edge = TrayEdge::Top;
    bool m_arrowShown = true;
    QPointer<ui::TextField> m_titleLabel;
    QPointer<ui::TextField> m_cleanedLabel;
    QPointer<ui::TextField> m_promptLabel;
    QPointer<controls::HoverCustomButton> m_secondaryButton;
    QPointer<controls::HoverCustomButton> m_mainButton;
    QPointer<ui::TextField> m_hintLabel;
    std::optional<quint64> m_cleanedSize;
    std::function<void()> m_failureAlert;
};

} // namespace app
