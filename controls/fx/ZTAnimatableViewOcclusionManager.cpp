/*
 * Freezes a layer's time while its window can't be seen and lets it go on from the same point
 * later. Moving to a window sets up an observer for that window's occlusion notices, and each
 * notice leads to updateCurrentState. The layer's speed doubles as the state: 0 means paused, so
 * repeated calls with the same outcome change nothing.
 */
#include "controls/fx/ZTAnimatableViewOcclusionManager.h"

#include "controls/fx/WindowOcclusion.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/AnimationClock.h"
#include "platform/ui/layers/Layer.h"

namespace controls {

namespace {
bool g_disableAllRepeatedAnimations = false;
}

ZTAnimatableViewOcclusionManager::ZTAnimatableViewOcclusionManager(LayerProvider layerProvider)
    : m_layerProvider(std::move(layerProvider))
{
}

ZTAnimatableViewOcclusionManager::~ZTAnimatableViewOcclusionManager()
{
    removeObserver();
}

bool ZTAnimatableViewOcclusionManager::disableAllRepeatedAnimations()
{
    return g_disableAllRepeatedAnimations;
}

void ZTAnimatableViewOcclusionManager::setDisableAllRepeatedAnimations(bool disable)
{
    // Only the flag changes here; a manager acts on it at its next updateCurrentState.
    g_disableAllRepeatedAnimations = disable;
}

void ZTAnimatableViewOcclusionManager::removeObserver()
{
    if (!m_occlusionObserver.isValid())
        return;
    platform::NotificationCenter::defaultCenter().removeObserver(m_occlusionObserver);
    m_occlusionObserver = platform::ObserverToken();
}

void ZTAnimatableViewOcclusionManager::viewDidMoveToWindow(ui::Window* window)
{
    // The old observer goes first, so notices from the previous window no longer reach this
    // manager.
    removeObserver();
    m_observedWindow = window;
    if (!window)
        return;
    WindowOcclusion::track(window);
    QPointer<ZTAnimatableViewOcclusionManager> weak(this);
    m_occlusionObserver = platform::NotificationCenter::defaultCenter().addObserver(
        ui::WindowDidChangeOcclusionStateNotification, window, [weak](const platform::Notification&) {
            if (weak)
                weak->updateCurrentState();
        });
    // The window may already be hidden or visible, so the state is set without waiting for a
    // notice.
    updateCurrentState();
}

void ZTAnimatableViewOcclusionManager::updateCurrentState()
{
    ui::Layer* layer = m_layerProvider ? m_layerProvider() : nullptr;
    if (!layer)
        return;
    const bool run
        = !g_disableAllRepeatedAnimations && m_observedWindow && WindowOcclusion::isVisible(m_observedWindow);
    if (run) {
        if (layer->speed() != 0)
            return;
        // The paused time is read before the reset, and the reset comes before convertTime, whose
        // result depends on the layer's own timing. Paused at 12 and resumed at 20, the layer
        // begins at 8 and so continues from 12.
        const double paused = layer->timeOffset();
        layer->setSpeed(1);
        layer->setTimeOffset(0);
        layer->setBeginTime(0);
        layer->setBeginTime(layer->convertTime(ui::currentMediaTime(), nullptr) - paused);
        ui::AnimationClock::shared().wake();
    } else {
        if (layer->speed() == 0)
            return;
        // The time is taken while the layer still runs; at speed 0 the time offset alone holds it
        // at that moment.
        const double now = layer->convertTime(ui::currentMediaTime(), nullptr);
        layer->setSpeed(0);
        layer->setTimeOffset(now);
    }
}

} // namespace controls
