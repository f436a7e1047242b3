/*
 * Builds a fixed list of vertical offsets and runs it as an endless keyframe animation on the
 * view's layer. The occlusion manager is created on first use and told the window each time the
 * view moves to one. It is handed a callback that looks up the layer when called, not a layer
 * pointer.
 */
#include "diskaccess/views/ZTJumpingDraggableLogoView.h"

#include "controls/fx/ZTAnimatableViewOcclusionManager.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layers/KeyframeAnimation.h"
#include "platform/ui/layers/Layer.h"

#include <QPointer>

#include <limits>

using namespace controls;

namespace diskaccess {

ZTJumpingDraggableLogoView::ZTJumpingDraggableLogoView(const ui::Rect& frame) : ZTDraggableLogoView(frame) {}

// Defaulted here because destroying the unique_ptr needs the manager's complete type, which the
// header only forward-declares.
ZTJumpingDraggableLogoView::~ZTJumpingDraggableLogoView() = default;

ZTAnimatableViewOcclusionManager& ZTJumpingDraggableLogoView::occlusionManager()
{
    if (!m_occlusionManager) {
        QPointer<ZTJumpingDraggableLogoView> weak = this;
        m_occlusionManager = std::make_unique<ZTAnimatableViewOcclusionManager>(
            [weak]() -> ui::Layer* { return weak ? weak->layer() : nullptr; });
    }
    return *m_occlusionManager;
}

void ZTJumpingDraggableLogoView::viewDidMoveToWindow()
{
    ZTDraggableLogoView::viewDidMoveToWindow();
    occlusionManager().viewDidMoveToWindow(window());
}

QList<double> ZTJumpingDraggableLogoView::bounceKeyframes()
{
    QList<double> values;
    const struct {
        double k;
        int count;
    } hops[] = {{1.5, 60}, {0.75, 30}, {0.375, 15}, {0.1666, 7}};
    for (const auto& hop : hops) {
        // Each hop starts at 0 and is back at about 0 when i reaches count. With k = 1.5 the top
        // is 45 - 22.5 = 22.5 at i = 30; with k = 0.75 it is 5.625 at i = 15.
        for (int i = 0; i < hop.count; ++i)
            values << i * hop.k + i * i * -0.025;
    }
    for (int i = 0; i < 60; ++i)
        values << 0.0;
    return values;
}

void ZTJumpingDraggableLogoView::startJumping()
{
    ui::KeyframeAnimation bounce;
    bounce.setKeyPath(kBounceKey);
    QVariantList values;
    for (double v : bounceKeyframes())
        values << v;
    bounce.setValues(values);
    bounce.setDuration(kBounceDuration);
    bounce.setRepeatCount(std::numeric_limits<double>::infinity());
    // Asked for before layer() is read, as a view may have no layer until then.
    setWantsLayer(true);
    if (ui::Layer* layer = this->layer())
        layer->addAnimation(bounce, kBounceKey);
    m_isAnimating = true;
}

} // namespace diskaccess
