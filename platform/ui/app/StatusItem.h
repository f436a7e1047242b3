#pragma once

#include "platform/ui/app/Menu.h"
#include "platform/ui/app/StatusItemButton.h"
#include "platform/ui/views/Geometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QTimer;
class QWidget;

namespace ui {

constexpr double VariableStatusItemLength = -1;
constexpr double SquareStatusItemLength = -2;

// An item in the desktop's tray over QSystemTrayIcon. The tray shows a square icon, so the
// button's image and title, or the custom view, are drawn into it, the figure fitted to the
// square; the full text goes to the tooltip. The icon is pushed only when its picture changed.
// Left click sends the action; right click opens the menu where one is set, else sends the
// secondary action.
class StatusItem : public QObject {
    Q_OBJECT
public:
    explicit StatusItem(double length = VariableStatusItemLength, QObject* parent = nullptr);
    ~StatusItem() override;

    // A tray host is there to show the item.
    static bool isAvailable();

    double length() const { return m_length; }
    void setLength(double length)
    {
        m_length = length;
        setNeedsDisplay();
    }

    StatusItemButton* button() const { return m_button; }

    // A view drawn into the icon in place of the button's face. Not owned. Call setNeedsDisplay
    // after changing what it draws.
    void setView(QWidget* view);
    QWidget* view() const { return m_view; }

    // Shown on right click. Not owned.
    void setMenu(Menu* menu);
    Menu* menu() const { return m_menu; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Re-renders (coalesced on the next event-loop turn) and pushes a changed picture.
    void setNeedsDisplay();
    // Renders now; true when a new picture went to the tray.
    bool refresh();
    // Renders and shows now, and sends the request to the display server at once: the tray
    // host docks the icon while the rest of the program is still being built.
    void showNow();
    // Runs `block` once on the main loop after the icon's picture was first painted inside the
    // tray that embeds it (XEmbed): what is not needed for the icon can wait until then. At once
    // (on the loop's next pass) where nothing is to be waited for: no tray host, a host that
    // draws the icon itself, the item hidden; and after `timeoutSeconds` at the latest.
    void whenFirstDrawn(std::function<void()> block, double timeoutSeconds = kFirstDrawnTimeoutSeconds);
    bool hasBeenDrawn() const { return m_drawn; }
    static constexpr double kFirstDrawnTimeoutSeconds = 0.5;
    // Hands the button's tip (or its title) to the tray when it changed.
    void pushToolTip();
    // The last picture pushed, at 64 px.
    QImage currentImage() const { return m_lastImage; }
    int pushCount() const { return m_pushCount; }
    // How many times a changed tip went to the tray.
    int toolTipPushCount() const { return m_toolTipPushCount; }
    // The look of the hint shown when the pointer rests on the icon in a tray that embeds it (a
    // status-notifier host draws the tip itself). None: Qt's own tooltip.
    struct HintLook {
        QFont font;
        QColor background;
        QColor text;
        QColor border;
    };
    void setHintLook(std::optional<HintLook> look);
    // The hint now on screen, if any (tests).
    QWidget* hintWindow() const;
    // What a screen reader hears for the item: the tip on one line. Given to the widget the tray
    // embeds (a status-notifier host reads the tip itself).
    QString accessibleName() const;

    // Where the item is on screen, y up: the tray's geometry when known, else the position the
    // host gave with the last click (a status-notifier host's activation), else the pointer
    // position at the last click, else the top-right corner of the screen. Never waits.
    Rect frame() const;
    // The screen position (Qt's global coordinates) a status-notifier host handed over with the
    // last click, when it gave one.
    std::optional<QPoint> lastActivationPoint() const { return m_lastActivationPoint; }

    // The colour behind the icon in its tray: sampled around the icon's slot where the tray
    // embeds it (XEmbed), else the foreground the tray asks for tells its shade; none where
    // the host draws the icon itself (a status-notifier host) or before the icon is placed.
    std::optional<QColor> trayBackground() const { return m_trayBackground; }
    // Samples again now (also done by itself after the icon is placed and when it moves).
    void sampleTrayBackground();

    // For tests: acts as the tray's click would.
    void simulateClick(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon* trayIcon() const { return m_tray; }

    static constexpr int kIconPixels = 64;

Q_SIGNALS:
    void trayBackgroundChanged();

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    QImage render() const;
    // The widget the X11 tray embeds, when Qt drew the icon into one.
    QWidget* embeddedWidget() const;
    void drawnOnce();
    void nameEmbeddedWidget();
    // Watches the embedded widget for the pointer resting on it.
    void watchEmbeddedWidget();
    void showHint(const QPoint& at);
    void hideHint();

    double m_length;
    StatusItemButton* m_button;
    QPointer<QWidget> m_view;
    QPointer<Menu> m_menu;
    QSystemTrayIcon* m_tray;
    QMenu* m_qmenu = nullptr;
    bool m_visible = true;
    bool m_refreshQueued = false;
    QImage m_lastImage;
    QString m_lastToolTip;
    int m_pushCount = 0;
    int m_toolTipPushCount = 0;
    std::optional<HintLook> m_hintLook;
    QPointer<QWidget> m_hintWatched;
    QPointer<QObject> m_hintFilter; // owned by the watched widget
    std::unique_ptr<QWidget> m_hint;
    std::optional<QPoint> m_lastClickPos;
    std::optional<QPoint> m_lastActivationPoint;
    quint64 m_activationsSeen = 0;
    std::optional<QColor> m_trayBackground;
    QRect m_sampledGeometry;
    QTimer* m_sampleTimer = nullptr;
    int m_sampleStep = 0;
    bool m_drawn = false;
    std::vector<std::function<void()>> m_whenDrawn;
    QPointer<QObject> m_paintWatch;
    static constexpr int kGeometryCheckMilliseconds = 5000;
};

} // namespace ui
