/*
 * Ends a sheet directly through its parent, or else posts a notification with the window as its
 * object, leaving the closing to observers. A null window is ignored.
 */
#include "windows/windowclasses/WindowEndSheet.h"

#include "controls/windows/CustomPresentableWindowSheet.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Window.h"

using namespace controls;

namespace windows {

void zt_endSheet(ui::Window* window)
{
    if (!window)
        return;
    if (ui::Window* parent = window->sheetParent()) {
        parent->endSheet(window);
        return;
    }
    platform::NotificationCenter::defaultCenter().post(ZTShouldBeClosedNotification, window);
}

} // namespace windows
