/*
 * Draws a rounded, bordered window background, using one radius for both the layer and the drawn
 * path so their corners match.
 */
#include "alerts/background/MainBackgroundView.h"

#include "alerts/background/DrawingConstants.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/Layer.h"
#include "styles/FigmaColor.h"

using namespace styles;

namespace alerts {

void MainBackgroundView::awakeFromNib()
{
    // The layer is requested before layer() is used to set its radius.
    setWantsLayer(true);
    layer()->setCornerRadius(mainBackgroundCornerRadius);
}

void MainBackgroundView::drawRect(const ui::Rect& dirtyRect)
{
    ui::View::drawRect(dirtyRect);
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    ui::BezierPath path = ui::BezierPath::roundedRect(bounds(), mainBackgroundCornerRadius, mainBackgroundCornerRadius);
    path.setLineWidth(1);
    context->setFillColor(FigmaColor(FigmaColor::bg_01).color());
    // Filled before stroking: the line is centred on the path, so a later fill would cover its
    // inner half.
    context->fillPath(path);
    context->setStrokeColor(FigmaColor(FigmaColor::stroke).color());
    context->strokePath(path);
}

} // namespace alerts
