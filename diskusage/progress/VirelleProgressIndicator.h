#pragma once

#include <memory>

#include "platform/ui/layers/BasicAnimation.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/views/View.h"
#include "windows/dialogs/ZTCustomSpinner.h"

class ZTAnimatableViewOcclusionManager;

// A turning image that shows work under way: shown while it turns, hidden when stopped. The turn
// is one repeating layer animation, paused while the window is covered.
class VirelleProgressIndicator : public ui::View, public ZTCustomSpinner {
    Q_OBJECT
public:
    static constexpr double kTurnDuration = 0.6;

    explicit VirelleProgressIndicator(const ui::Rect& frame = ui::Rect(0, 0, 24, 24));
    ~VirelleProgressIndicator() override;

    void startAnimation() override { setAnimate(true); }
    void stopAnimation() override { setAnimate(false); }
    bool animate() const { return m_animate; }
    void setAnimate(bool animate);

    ui::Layer* imageLayer() const { return m_imageLayer.get(); }
    ZTAnimatableViewOcclusionManager& occlusionManager();

    void setFrame(const ui::Rect& frame) override;
    void viewDidMoveToWindow() override;

private:
    void setupImageLayer();
    void placeImageLayer();

    ui::Layer::Ptr m_imageLayer;
    ui::BasicAnimation m_animation;
    std::unique_ptr<ZTAnimatableViewOcclusionManager> m_occlusionManager;
    bool m_animate = false;
};
