#include "preferences/window/PreferencesWindow.h"

#include <QKeyEvent>

using namespace windows;

namespace preferences {

PreferencesWindow::PreferencesWindow(const ui::Rect& contentRect)
    : WindowWithCustomControlsCanBecomeKeyAndMainWindow(contentRect, ui::WindowStyleMaskBorderless)
{
    setControlsTop(18.0);
    // A window of its own for the desktop: in the task list and the window switcher.
    setWindowRole(ui::WindowRole::Document);
}

void PreferencesWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_keyHandler && m_keyHandler(ui::Event::fromQt(event, this))) {
        event->accept();
        return;
    }
    WindowWithCustomControlsCanBecomeKeyAndMainWindow::keyPressEvent(event);
}

} // namespace preferences
