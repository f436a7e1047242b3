#include "app/prompts/AutostartView.h"

#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "styles/FigmaColor.h"

using namespace styles;

namespace app {

void AutostartView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double mx = bounds().size.width / 2;
    const double my = bounds().size.height - m_arrowHeight; // the popup's top edge
    ui::BezierPath path;
    path.moveTo(ui::Point(mx - 11, my));
    path.curveTo(ui::Point(mx - 8, my + 1.5), ui::Point(mx - 10, my + 0.25), ui::Point(mx - 9, my + 0.5));
    path.lineTo(ui::Point(mx - 1.5, my + 8));
    path.curveTo(ui::Point(mx + 1.5, my + 8), ui::Point(mx - 1, my + 8.5), ui::Point(mx + 1, my + 8.5));
    path.lineTo(ui::Point(mx + 8, my + 1.5));
    path.curveTo(ui::Point(mx + 11, my), ui::Point(mx + 9, my + 0.5), ui::Point(mx + 10, my + 0.25));
    context->setFillColor(FigmaColor(FigmaColor::popup_fill).color());
    context->fillPath(path);
    path.setLineWidth(1);
    context->setStrokeColor(FigmaColor(FigmaColor::stroke_1).color());
    context->strokePath(path);
}

} // namespace app
