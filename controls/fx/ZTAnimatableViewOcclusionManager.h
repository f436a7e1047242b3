#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "platform/core/ObserverToken.h"

namespace ui {
class Layer;
class Window;
} // namespace ui

namespace controls {

// Stops the clock of an animated layer while its window cannot be seen and starts it again, in
// phase, when the window shows; endless animations then cost nothing while nobody sees them.
class ZTAnimatableViewOcclusionManager : public QObject {
    Q_OBJECT
public:
    using LayerProvider = std::function<ui::Layer*()>;

    explicit ZTAnimatableViewOcclusionManager(LayerProvider layerProvider);
    ZTAnimatableViewOcclusionManager() = delete;
    ~ZTAnimatableViewOcclusionManager() override;

    // Follows the new window's visibility (none: stops following and leaves the layer as it is).
    void viewDidMoveToWindow(ui::Window* window);
    void updateCurrentState();

    ui::Window* observedWindow() const { return m_observedWindow.data(); }
    bool isObserving() const { return m_occlusionObserver.isValid(); }

    // While on, every update keeps the layer stopped; managers follow at their next update.
    static bool disableAllRepeatedAnimations();
    static void setDisableAllRepeatedAnimations(bool disable);

private:
    void removeObserver();

    LayerProvider m_layerProvider;
    platform::ObserverToken m_occlusionObserver;
    QPointer<ui::Window> m_observedWindow;
};

} // namespace controls
