/*
 * Turns an image by a layer animation. The constructor prepares the animation and the image layer,
 * setAnimate adds or removes the animation and shows or hides the view, and the occlusion manager,
 * made on first use, is given the image layer to work on. The view tells that manager when its
 * window changes, and then starts a running turn afresh.
 */
#include "diskusage/progress/VirelleProgressIndicator.h"

#include <QPointer>

#include <cmath>
#include <limits>

#include "controls/fx/ZTAnimatableViewOcclusionManager.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/drawing/Image.h"
#include "styles/AssetCatalogBundle.h"

using namespace controls;
using namespace styles;

namespace diskusage {

namespace {
const QString kRotationKey = QStringLiteral("rotation");
}

VirelleProgressIndicator::VirelleProgressIndicator(const ui::Rect& frame)
    : ui::View(frame), m_imageLayer(ui::Layer::create()), m_animation(QStringLiteral("transform.rotation.z"))
{
    // A relative change of one full turn, so each repeat ends at the angle where it began and the
    // loop shows no jump.
    m_animation.setByValue(-2 * M_PI);
    m_animation.setRepeatCount(std::numeric_limits<double>::infinity());
    m_animation.setDuration(kTurnDuration);
    setupImageLayer();
}

VirelleProgressIndicator::~VirelleProgressIndicator() = default;

void VirelleProgressIndicator::setupImageLayer()
{
    setWantsLayer(true);
    const ui::Image image
        = ui::Image::named(QStringLiteral("circular_progress_image"), AssetCatalogBundle::bundle().resourcePath());
    // Drawn once, for the size the view has at construction; a later setFrame changes only the
    // layer's geometry.
    m_imageLayer->setContents(image.toQImage(2.0, bounds().size));
    m_imageLayer->setContentsScale(2.0);
    placeImageLayer();
    layer()->addSublayer(m_imageLayer);
}

void VirelleProgressIndicator::placeImageLayer()
{
    const ui::Rect b = bounds();
    m_imageLayer->setBounds(ui::Rect(0, 0, b.size.width, b.size.height));
    // The turn goes round the anchor point, so it must be the centre, and the position below is
    // the centre of the view to match.
    m_imageLayer->setAnchorPoint(ui::Point(0.5, 0.5));
    m_imageLayer->setPosition(ui::Point(b.midX(), b.midY()));
}

void VirelleProgressIndicator::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    placeImageLayer();
}

ZTAnimatableViewOcclusionManager& VirelleProgressIndicator::occlusionManager()
{
    if (!m_occlusionManager) {
        // A weak pointer, so the closure answers null instead of reaching into a view that is
        // gone.
        QPointer<VirelleProgressIndicator> self(this);
        m_occlusionManager = std::make_unique<ZTAnimatableViewOcclusionManager>(
            [self]() -> ui::Layer* { return self ? self->m_imageLayer.get() : nullptr; });
    }
    return *m_occlusionManager;
}

void VirelleProgressIndicator::setAnimate(bool animate)
{
    // Comes before the early return, so stopping an indicator that never ran still hides it.
    setHidden(!animate);
    if (animate == m_animate)
        return;
    m_animate = animate;
    if (animate) {
        m_imageLayer->addAnimation(m_animation, kRotationKey);
        // Follows addAnimation, so that the state is worked out with the animation already on the
        // layer.
        occlusionManager().updateCurrentState();
    } else {
        m_imageLayer->removeAllAnimations();
    }
}

void VirelleProgressIndicator::viewDidMoveToWindow()
{
    ui::View::viewDidMoveToWindow();
    occlusionManager().viewDidMoveToWindow(window());
    // Off and on again, because setAnimate(true) alone would return early with m_animate already
    // true and would not add the animation anew.
    if (m_animate) {
        setAnimate(false);
        setAnimate(true);
    }
}

} // namespace diskusage
