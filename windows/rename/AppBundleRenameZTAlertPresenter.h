#pragma once

#include "windows/rename/AppBundleRenameAlertPresenting.h"

namespace windows {

// The offer in the application's own alert, as a sheet on the window.
class AppBundleRenameZTAlertPresenter : public AppBundleRenameAlertPresenting {
public:
    void present(const AppBundleRenameAlertConfiguration& configuration, ui::Window* window,
        std::function<void(const AppBundleRenameAlertResponse&)> completion) override;
};

} // namespace windows
