#pragma once

namespace ui {
class Window;
}

namespace windows {

// Ends the window as a sheet of its parent; a window that is no sheet is asked to close through
// the "zt_shouldBeClosedNotification" notice instead.
void zt_endSheet(ui::Window* window);

} // namespace windows
