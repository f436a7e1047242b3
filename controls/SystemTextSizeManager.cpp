/*
 * Keeps a process-wide list of window managers and hands views and a debug frame size on to them.
 * A window has to be added before its views, because a view finds its manager through the window
 * it sits in at the time of the call; a view with no match is ignored.
 */
#include "controls/SystemTextSizeManager.h"

#include <algorithm>

SystemTextSizeManager& SystemTextSizeManager::shared()
{
    // Allocated once and not deleted, so no manager, timer or observer is torn down by static
    // destruction at exit.
    static SystemTextSizeManager* manager = new SystemTextSizeManager();
    return *manager;
}

void SystemTextSizeManager::dropManagersOfGoneWindows()
{
    // Their timers would otherwise tick for nothing for the rest of the process.
    std::erase_if(windowManagers_, [](const auto& m) { return !m->window(); });
}

void SystemTextSizeManager::addWindow(ui::Window* window)
{
    if (!window)
        return;
    dropManagersOfGoneWindows();
    windowManagers_.push_back(std::make_unique<SystemTextSizeWindowManager>(window));
}

void SystemTextSizeManager::addFlexibleView(ui::View* view)
{
    if (!view || !view->window())
        return;
    for (auto& m : windowManagers_) {
        if (m->window() == view->window()) {
            m->viewFlexManagers().push_back(std::make_unique<ViewHeightConstraintsHeightFlexible>(view));
            return;
        }
    }
}

std::optional<ui::Size> SystemTextSizeManager::debugVisibleFrameSize() const
{
    if (windowManagers_.empty())
        return std::nullopt;
    return windowManagers_.front()->debugVisibleFrameSize();
}

void SystemTextSizeManager::setDebugVisibleFrameSize(std::optional<ui::Size> size)
{
    dropManagersOfGoneWindows();
    for (auto& m : windowManagers_) {
        m->setDebugVisibleFrameSize(size);
        // Applies the new size at once instead of at the next timer tick.
        m->poll();
    }
}
