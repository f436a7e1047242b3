#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

#include "controls/windows/SystemTextSizeWindowManager.h"

namespace controls {

// Keeps registered windows usable on screens with less room than their layout needs.
class SystemTextSizeManager : public QObject {
    Q_OBJECT
public:
    static SystemTextSizeManager& shared();
    static void onAppLaunched() { shared(); }

    // Registering a window twice watches it twice.
    void addWindow(ui::Window* window);
    // For a view in a registered window; it is loosened at the next look, not now.
    void addFlexibleView(ui::View* view);

    std::optional<ui::Size> debugVisibleFrameSize() const;
    // Every window is looked at again at once.
    void setDebugVisibleFrameSize(std::optional<ui::Size> size);

    const std::vector<std::unique_ptr<SystemTextSizeWindowManager>>& windowManagers() const { return m_windowManagers; }

private:
    void dropManagersOfGoneWindows();

    std::vector<std::unique_ptr<SystemTextSizeWindowManager>> m_windowManagers;
};

} // namespace controls
