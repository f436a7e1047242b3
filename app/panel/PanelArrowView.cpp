#include "app/panel/PanelArrowView.h"

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/FigmaColor.h"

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
    context->setFillColor(FigmaColor(FigmaColor::popup_fill).color());
    context->fillPath(arrow);
    arrow.setLineWidth(1);
    context->setStrokeColor(FigmaColor(FigmaColor::stroke_1).color());
    context->strokePath(arrow);
}
