#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

#include "controls/ViewHeightConstraintsHeightFlexible.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/Window.h"

// Watches one window against the visible frame of its screen (twice a second and on resize):
// lowers the window's minimum size to what fits, and loosens registered views while the window
// is taller than the visible frame.
class SystemTextSizeWindowManager : public QObject {
    Q_OBJECT
public:
    explicit SystemTextSizeWindowManager(ui::Window* window, QObject* manager = nullptr);
    ~SystemTextSizeWindowManager() override;

    ui::Window* window() const { return window_.data(); }
    std::optional<ui::Size> debugVisibleFrameSize() const { return debugVisibleFrameSize_; }
    void setDebugVisibleFrameSize(std::optional<ui::Size> size) { debugVisibleFrameSize_ = size; }
    ui::Size visibleFrameSize() const { return visibleFrameSize_; }
    void setVisibleFrameSize(ui::Size size);
    ui::Size minimalWindowSize() const { return minimalWindowSize_; }
    bool activateFlexibleModeForViewsFlag() const { return flexibleFlag_; }
    std::vector<std::unique_ptr<ViewHeightConstraintsHeightFlexible>>& viewFlexManagers() { return viewFlexManagers_; }

    // One look at the screen, as the timer takes it.
    void poll();
    void windowDidResize();

private:
    void applyMinimumSize(ui::Size previous);
    void makeViewsFlexible();

    std::optional<ui::Size> debugVisibleFrameSize_;
    QPointer<ui::Window> window_;
    QTimer pollTimer_;
    std::vector<std::unique_ptr<ViewHeightConstraintsHeightFlexible>> viewFlexManagers_;
    ui::Size visibleFrameSize_;
    ui::Size defaultMinimalSize_;
    ui::Size minimalWindowSize_;
    bool flexibleFlag_ = false;
    platform::ObserverToken resizeToken_;
};
