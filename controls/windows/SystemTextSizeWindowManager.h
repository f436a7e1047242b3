#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

#include "controls/views/ViewHeightConstraintsHeightFlexible.h"
#include "platform/core/ObserverToken.h"
#include "platform/ui/app/Window.h"

namespace controls {

// Watches one window against the visible frame of its screen (twice a second and on resize):
// lowers the window's minimum size to what fits, and loosens registered views while the window
// is taller than the visible frame.
class SystemTextSizeWindowManager : public QObject {
    Q_OBJECT
public:
    explicit SystemTextSizeWindowManager(ui::Window* window, QObject* manager = nullptr);
    ~SystemTextSizeWindowManager() override;

    ui::Window* window() const { return m_window.data(); }
    std::optional<ui::Size> debugVisibleFrameSize() const { return m_debugVisibleFrameSize; }
    void setDebugVisibleFrameSize(std::optional<ui::Size> size) { m_debugVisibleFrameSize = size; }
    ui::Size visibleFrameSize() const { return m_visibleFrameSize; }
    void setVisibleFrameSize(ui::Size size);
    ui::Size minimalWindowSize() const { return m_minimalWindowSize; }
    bool activateFlexibleModeForViewsFlag() const { return m_flexibleFlag; }
    std::vector<std::unique_ptr<ViewHeightConstraintsHeightFlexible>>& viewFlexManagers() { return m_viewFlexManagers; }

    // One look at the screen, as the timer takes it.
    void poll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void windowDidResize();

private:
    void applyMinimumSize(ui::Size previous);
    void makeViewsFlexible();

    std::optional<ui::Size> m_debugVisibleFrameSize;
    QPointer<ui::Window> m_window;
    QTimer m_pollTimer;
    std::vector<std::unique_ptr<ViewHeightConstraintsHeightFlexible>> m_viewFlexManagers;
    ui::Size m_visibleFrameSize;
    ui::Size m_defaultMinimalSize;
    ui::Size m_minimalWindowSize;
    bool m_flexibleFlag = false;
    platform::ObserverToken m_resizeToken;
};

} // namespace controls
