#include "app/panel/PanelArrowView.h"

#include "app/panel/PanelPalette.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/FigmaColor.h"

using namespace styles;

namespace app {

void PanelArrowView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    ui::BezierPath arrow;
    arrow.moveTo(ui::Point(0, 0));
    arrow.lineTo(ui::Point(w / 2 - 1.5, h - 1));
    arrow.curveTo(ui::Point(w / 2 + 1.5, h - 1), ui::Point(w / 2 - 1, h - 0.5), ui::Point(w / 2 + 1, h - 0.5));
    arrow.lineTo(ui::Point(w, 0));
    context->setFillColor(PanelPalette::color(FigmaColor::popup_fill));
    context->fillPath(arrow);
    arrow.setLineWidth(1);
    context->setStrokeColor(PanelPalette::color(FigmaColor::stroke_1));
    context->strokePath(arrow);
}

} // namespace app
