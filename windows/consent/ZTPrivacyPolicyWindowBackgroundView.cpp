/*
 * Paints the consent window's background in layers: fill, picture, then outline. Setting the
 * appearance only stores it and asks for a redraw, and the colours are looked up while drawing.
 * The picture's place comes from a static function of the bounds, so it can be worked out without
 * a view.
 */
#include "windows/consent/ZTPrivacyPolicyWindowBackgroundView.h"

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/drawing/Image.h"
#include "styles/commoncontrols/CommonFigmaColor.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsBundle.h"

#include <algorithm>

using namespace styles;

namespace windows {

ZTPrivacyPolicyWindowBackgroundView::ZTPrivacyPolicyWindowBackgroundView(const ui::Rect& frame) : View(frame) {}

void ZTPrivacyPolicyWindowBackgroundView::setZtAppearance(ZTCommonCocoaControlsFigmaAppearance appearance)
{
    m_appearance = appearance;
    setNeedsDisplay();
}

// For bounds of 720 by 400 the inset leaves 719 by 399, so the picture gets x 266.5, y 0.5, width
// 719 - 266 = 453 and height 399. A width of 267 or less gives an empty rectangle.
ui::Rect ZTPrivacyPolicyWindowBackgroundView::imageRect(const ui::Rect& bounds)
{
    const ui::Rect r = bounds.insetBy(0.5, 0.5);
    const double width = std::max(0.0, r.width() - kImageLeftOffset);
    if (width <= 0)
        return ui::Rect();
    return ui::Rect(r.minX() + kImageLeftOffset, r.minY(), width, r.height());
}

void ZTPrivacyPolicyWindowBackgroundView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    // Half a point of inset keeps the outline, 1 point wide and centred on the path, inside the
    // bounds.
    const ui::Rect inset = bounds().insetBy(0.5, 0.5);
    ui::BezierPath path = ui::BezierPath::roundedRect(inset, 24, 24);
    path.setLineWidth(1);
    context->saveGraphicsState();
    context->setFillColor(
        CommonFigmaColor(ZTCommonCocoaControls_FigmaColor::var_popups_privacy_policy_bg, m_appearance).color());
    context->fillPath(path);
    // The clip holds the picture within the rounded corners.
    context->clipToPath(path);
    const auto& bundle = ZTCommonCocoaControlsBundle::module();
    // Without the bundle the image stays empty, and only the fill and outline are drawn.
    const ui::Image image = bundle
        ? ui::Image::named(QStringLiteral("privacy_policy_background_light"), bundle->resourcePath())
        : ui::Image();
    const ui::Rect target = imageRect(bounds());
    if (!image.isEmpty() && !target.isEmpty()) {
        context->saveGraphicsState();
        // The soft light pass blends with the fill beneath, so it has to come before the 0.85 pass
        // that covers most of it.
        context->drawImage(image, target, 1.0, ui::CompositingOperation::SoftLight);
        context->drawImage(image, target, 0.85);
        context->restoreGraphicsState();
    }
    // Lifts the clip before the outline is stroked; otherwise the outer half of the line would be
    // cut away.
    context->restoreGraphicsState();
    context->setStrokeColor(
        CommonFigmaColor(ZTCommonCocoaControls_FigmaColor::var_popups_privacy_policy_stroke, m_appearance).color());
    context->strokePath(path);
}

} // namespace windows
