/*
 * Fits one window to the visible frame of its screen. poll reads the screen and passes its size to
 * setVisibleFrameSize, which resets the views and recomputes the minimum size; applyMinimumSize
 * then resizes the window when that minimum has changed. Views are loosened afterwards if the
 * window is still too tall.
 */
#include "controls/windows/SystemTextSizeWindowManager.h"

#include <QEvent>

#include <algorithm>

#include "platform/core/NotificationCenter.h"

namespace controls {

SystemTextSizeWindowManager::SystemTextSizeWindowManager(ui::Window* window, QObject* manager)
    : QObject(manager), m_window(window)
{
    if (window) {
        // The minimum at registration is the upper limit for all later ones, and is what comes
        // back when there is room again.
        m_defaultMinimalSize = m_minimalWindowSize = window->minSize();
        m_resizeToken = platform::NotificationCenter::defaultCenter().addObserver(this, ui::WindowDidResizeNotification,
            window, [this](const platform::Notification&) { windowDidResize(); });
    }
    m_pollTimer.setInterval(500);
    connect(&m_pollTimer, &QTimer::timeout, this, &SystemTextSizeWindowManager::poll);
    // Polled only while the window is on screen: a closed window costs nothing.
    if (window) {
        window->installEventFilter(this);
        // A window already on screen sent its Show event before the filter was installed, so the
        // timer is started here.
        if (window->isVisible())
            m_pollTimer.start();
    }
}

bool SystemTextSizeWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.data()) {
        if (event->type() == QEvent::Show) {
            // Looks at once, without waiting half a second for the first tick.
            poll();
            m_pollTimer.start();
        } else if (event->type() == QEvent::Hide) {
            m_pollTimer.stop();
        }
    }
    return QObject::eventFilter(watched, event);
}

SystemTextSizeWindowManager::~SystemTextSizeWindowManager()
{
    m_pollTimer.stop();
    if (m_resizeToken.isValid())
        platform::NotificationCenter::defaultCenter().removeObserver(m_resizeToken);
}

void SystemTextSizeWindowManager::makeViewsFlexible()
{
    m_flexibleFlag = true;
    // Runs again on every poll while the window is too tall, which is how a view added later gets
    // loosened.
    for (auto& v : m_viewFlexManagers)
        v->makeFlexible();
}

void SystemTextSizeWindowManager::poll()
{
    if (!m_window)
        return;
    const auto screen = m_window->screen();
    if (!screen)
        return;
    // Must precede the height check, which compares with the size stored here.
    setVisibleFrameSize(m_debugVisibleFrameSize.value_or(screen->visibleFrame().size));
    if (m_window->frame().height() > m_visibleFrameSize.height)
        makeViewsFlexible();
}

void SystemTextSizeWindowManager::windowDidResize()
{
    if (m_window && m_window->frame().height() > m_visibleFrameSize.height)
        makeViewsFlexible();
}

void SystemTextSizeWindowManager::setVisibleFrameSize(ui::Size size)
{
    // Ends most polls early, and keeps loosened views from being fixed again at every tick.
    if (size == m_visibleFrameSize)
        return;
    m_visibleFrameSize = size;
    m_flexibleFlag = false;
    for (auto& v : m_viewFlexManagers)
        v->makeFixed();
    const ui::Size previous = m_minimalWindowSize;
    // A default of 900 x 700 on a visible frame of 1280 x 640 gives 900 x 640; a later 1280 x 800
    // gives 900 x 700 again.
    m_minimalWindowSize = ui::Size(
        std::min(size.width, m_defaultMinimalSize.width), std::min(size.height, m_defaultMinimalSize.height));
    applyMinimumSize(previous);
}

void SystemTextSizeWindowManager::applyMinimumSize(ui::Size previous)
{
    // With the same minimum the frame is left alone, so a size chosen by the user survives.
    if (m_minimalWindowSize == previous || !m_window)
        return;
    // Qt grows a window to a new minimum at once (downwards); judge by the frame before that.
    ui::Rect f = m_window->frame();
    m_window->setMinSize(m_minimalWindowSize);
    ui::Window* parent = m_window->sheetParent() ? m_window->sheetParent() : m_window->parentWindow();
    // Centred over the parent's content, in screen coordinates.
    std::optional<ui::Point> parentCentred;
    if (parent && parent->contentView()) {
        const ui::Rect c = parent->convertRectToScreen(parent->contentView()->frame());
        // A content centre at x 600 and a minimum width of 900 put the left edge at 150.
        parentCentred = ui::Point(c.midX() - m_minimalWindowSize.width / 2, c.midY() - m_minimalWindowSize.height / 2);
    }
    // One side below the minimum sets both sides to it: 1000 x 600 with a minimum of 900 x 700
    // becomes 900 x 700.
    if (m_minimalWindowSize.width > f.width() || m_minimalWindowSize.height > f.height())
        m_window->setFrame(ui::Rect(parentCentred.value_or(f.origin), m_minimalWindowSize), true);
    f = m_window->frame();
    // Likewise, one side above the minimum shrinks the window to exactly that size, placed over
    // the parent or else at the origin of the visible frame.
    if (f.width() > m_minimalWindowSize.width || f.height() > m_minimalWindowSize.height) {
        ui::Point origin;
        if (parentCentred)
            origin = *parentCentred;
        else if (auto screen = m_window->screen())
            origin = screen->visibleFrame().origin;
        m_window->setFrame(ui::Rect(origin, m_minimalWindowSize), true);
    }
}

} // namespace controls
