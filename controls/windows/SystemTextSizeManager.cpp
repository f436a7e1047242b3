/*
 * Keeps one SystemTextSizeWindowManager per registration and passes flexible views and the debug
 * size on to them. Managers whose window is gone are dropped when a window is added or the debug
 * size is set.
 */
#include "controls/windows/SystemTextSizeManager.h"

#include <algorithm>

namespace controls {

SystemTextSizeManager& SystemTextSizeManager::shared()
{
    static SystemTextSizeManager* manager = new SystemTextSizeManager();
    return *manager;
}

void SystemTextSizeManager::dropManagersOfGoneWindows()
{
    // Their timers would otherwise tick for nothing for the rest of the process.
    std::erase_if(m_windowManagers, [](const auto& m) { return !m->window(); });
}

void SystemTextSizeManager::addWindow(ui::Window* window)
{
    if (!window)
        return;
    dropManagersOfGoneWindows();
    m_windowManagers.push_back(std::make_unique<SystemTextSizeWindowManager>(window));
}

void SystemTextSizeManager::addFlexibleView(ui::View* view)
{
    if (!view || !view->window())
        return;
    // The first manager of the view's window takes the view, even if the window is registered
    // twice; with no match the view is ignored.
    for (auto& m : m_windowManagers) {
        if (m->window() == view->window()) {
            m->viewFlexManagers().push_back(std::make_unique<ViewHeightConstraintsHeightFlexible>(view));
            return;
        }
    }
}

std::optional<ui::Size> SystemTextSizeManager::debugVisibleFrameSize() const
{
    if (m_windowManagers.empty())
        return std::nullopt;
    return m_windowManagers.front()->debugVisibleFrameSize();
}

void SystemTextSizeManager::setDebugVisibleFrameSize(std::optional<ui::Size> size)
{
    dropManagersOfGoneWindows();
    for (auto& m : m_windowManagers) {
        m->setDebugVisibleFrameSize(size);
        // Applies the new size now instead of at the next timer tick.
        m->poll();
    }
}

} // namespace controls
