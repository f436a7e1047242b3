/*
 * Keeps the panel's locked and detailed flags and its top-left corner in user defaults, and puts a
 * window back at that corner. Saving turns a frame into a corner; restoring reads the corner,
 * subtracts the window's present height and corrects the result against the main screen. Each save
 * synchronizes the store at once.
 */
#include "preferences/state/PanelWindowDefaults.h"

#include "platform/core/NumberBridge.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/app/Screen.h"
#include "platform/ui/app/Window.h"

namespace preferences {

namespace {
const QString kLock = QStringLiteral("main_window:state:lock");
const QString kDetailed = QStringLiteral("main_window:state:detailed");
const QString kX = QStringLiteral("main_window:state:x");
const QString kY = QStringLiteral("main_window:state:y");

bool readBool(const platform::UserDefaults& d, const QString& key)
{
    const QVariant stored = d.object(key);
    // An absent flag reads as true, so a panel with nothing stored is both locked and detailed.
    return stored.isValid() ? platform::NumberBridge::lenientBool(stored) : true;
}
} // namespace

PanelWindowDefaults::PanelWindowDefaults(platform::UserDefaults* defaults)
    : m_defaults(defaults ? defaults : &platform::UserDefaults::standard())
{
}

void PanelWindowDefaults::saveWindowLockedState(bool locked)
{
    m_defaults->setObject(QVariant(locked), kLock);
    m_defaults->synchronize();
}

bool PanelWindowDefaults::isWindowLocked() const
{
    return readBool(*m_defaults, kLock);
}

void PanelWindowDefaults::saveWindowDetailedState(bool detailed)
{
    m_defaults->setObject(QVariant(detailed), kDetailed);
    m_defaults->synchronize();
}

bool PanelWindowDefaults::isWindowDetailed() const
{
    return readBool(*m_defaults, kDetailed);
}

void PanelWindowDefaults::saveWindowFramePosition(const ui::Window* window)
{
    if (!window)
        return;
    const ui::Rect frame = window->frame();
    // With y pointing up, the top edge is the origin plus the height.
    saveTopLeft({frame.x(), frame.y() + frame.height()});
}

void PanelWindowDefaults::saveTopLeft(ui::Point topLeft)
{
    // Kept as 32-bit floats, as earlier versions stored them.
    m_defaults->setObject(QVariant(double(float(topLeft.x))), kX);
    m_defaults->setObject(QVariant(double(float(topLeft.y))), kY);
    m_defaults->synchronize();
}

std::optional<ui::Point> PanelWindowDefaults::storedTopLeft() const
{
    const auto x = platform::NumberBridge::exactDouble(m_defaults->object(kX));
    const auto y = platform::NumberBridge::exactDouble(m_defaults->object(kY));
    // A corner with one coordinate missing or unreadable counts as none, so the window is never
    // moved on half a position.
    if (!x || !y)
        return std::nullopt;
    return ui::Point{double(float(*x)), *y};
}

// The top edge is what stays fixed: a stored y of 800 gives origin 500 at height 300, but 600 at
// height 200. On a screen from 0 to 1440, a window 400 wide at x 1500 moves to 1040, one at -500
// moves to 0, and one at 1300 stays because part of it still shows. Without a screen nothing is
// corrected.
ui::Point PanelWindowDefaults::restoredOrigin(ui::Point topLeft, ui::Size size, std::optional<ui::Rect> screen)
{
    double x = double(float(topLeft.x));
    double y = double(float(topLeft.y - size.height));
    if (screen) {
        const ui::Rect s = *screen;
        if (x > s.x() + s.width())
            x = s.x() + s.width() - size.width;
        if (s.x() > x + size.width)
            x = s.x();
        if (y > s.y() + s.height())
            y = s.y() + s.height() - size.height;
        if (s.y() > y + size.height)
            y = s.y();
    }
    return {x, y};
}

void PanelWindowDefaults::restoreWindowFramePosition(ui::Window* window) const
{
    if (!window)
        return;
    const auto topLeft = storedTopLeft();
    if (!topLeft)
        return;
    std::optional<ui::Rect> screen;
    if (const auto main = ui::Screen::mainScreen())
        screen = main->frame();
    // Only the origin changes; the window keeps its current size, which may differ from the size
    // it had when the corner was saved.
    window->setFrameOrigin(restoredOrigin(*topLeft, window->frame().size, screen));
}

} // namespace preferences
