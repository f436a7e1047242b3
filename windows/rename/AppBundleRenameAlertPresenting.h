/*
 * Lets the rename offer show its alert on a window without knowing how it is drawn; the user's
 * answer comes back through the completion.
 */
#pragma once

#include "windows/rename/AppBundleRenameAlertConfiguration.h"
#include "windows/rename/AppBundleRenameAlertResponse.h"

#include <functional>

namespace ui {
class Window;
}

namespace windows {

class AppBundleRenameAlertPresenting {
public:
    virtual ~AppBundleRenameAlertPresenting() = default;
    virtual void present(const AppBundleRenameAlertConfiguration& configuration, ui::Window* window,
        std::function<void(const AppBundleRenameAlertResponse&)> completion)
        = 0;
};

} // namespace windows
