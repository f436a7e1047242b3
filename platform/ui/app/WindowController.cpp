/*
 * Keeps its window in a QPointer, so one destroyed elsewhere reads as null and the next window()
 * call loads again. showWindow() goes through that lazy path, while close() acts only on a window
 * that already exists.
 */
#include "platform/ui/app/WindowController.h"

#include "platform/ui/app/NibRegistry.h"
#include "platform/ui/app/Window.h"

namespace ui {

WindowController::WindowController(Window* window, QObject* parent) : QObject(parent)
{
    if (window)
        setWindow(window);
}

WindowController::WindowController(const QString& windowNibName, QObject* parent)
    : QObject(parent), m_nibName(windowNibName)
{
}

WindowController::~WindowController()
{
    delete m_window.data();
}

Window* WindowController::window()
{
    // The flag keeps a window() call made during loading from starting a second load; such a call
    // gets whatever is set so far, possibly null.
    if (!m_window && !m_loading) {
        m_loading = true;
        windowWillLoad();
        loadWindow();
        m_loading = false;
        if (m_window)
            windowDidLoad();
    }
    return m_window.data();
}

void WindowController::setWindow(Window* window)
{
    if (window == m_window)
        return;
    Window* old = m_window.data();
    m_window = window;
    if (window)
        window->setWindowController(this);
    if (old) {
        old->setWindowController(nullptr);
        delete old;
    }
}

void WindowController::loadWindow()
{
    if (!m_nibName.isEmpty())
        NibRegistry::loadNib(m_nibName, this);
}

void WindowController::showWindow(QObject*)
{
    if (Window* w = window())
        w->makeKeyAndOrderFront();
}

void WindowController::close()
{
    if (m_window)
        m_window->close();
}

} // namespace ui
