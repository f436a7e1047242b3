/*
 * Paints a rounded popup background in two places: the fill, header band and gradient border are
 * drawn in drawRect, while the solid border and the corner clipping belong to the view's layer.
 * Setters for drawn parts store the value and ask for a redraw; setters for the solid border go
 * through applySolidBorder, which copies the stored colour and width to the layer. The layer is
 * therefore created in the constructor before anything is applied to it.
 */
#include "alerts/background/PopupWindowMainView.h"

#include <cmath>

#include "controls/colors/ColorHelpers.h"
#include "platform/ui/drawing/BezierPath.h"
#include "platform/ui/drawing/Gradient.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/layers/Layer.h"
#include "styles/FigmaColor.h"

using namespace controls;
using namespace styles;

namespace alerts {

PopupWindowMainView::PopupWindowMainView(const ui::Rect& frame)
    : NSViewWindowDraggable(frame),
      m_backgroundColor(FigmaColor(FigmaColor::popup_fill).color()),
      m_solidBorder(FigmaColor(FigmaColor::stroke).color())
{
    // The layer has to exist before the next three steps; masking to its bounds is what cuts the
    // square fill from drawRect to the corner radius.
    setWantsLayer(true);
    layer()->setMasksToBounds(true);
    layer()->setCornerRadius(m_cornerRadius);
    applySolidBorder();
}

void PopupWindowMainView::setHeaderHeight(double height)
{
    m_headerHeight = height;
    setNeedsDisplay();
}

void PopupWindowMainView::setDrawHeader(bool on)
{
    m_drawHeader = on;
    setNeedsDisplay();
}

void PopupWindowMainView::setBackgroundColor(const ui::Color& color)
{
    m_backgroundColor = color;
    setNeedsDisplay();
}

void PopupWindowMainView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    // The radius lives twice: the member shapes the header band, the layer's copy clips the view,
    // so both change together.
    if (layer())
        layer()->setCornerRadius(radius);
    setNeedsDisplay();
}

void PopupWindowMainView::setGradientBorderConfig(std::optional<PopupGradientBorderConfig> config)
{
    m_gradientBorderConfig = std::move(config);
    setNeedsDisplay();
}

void PopupWindowMainView::setSolidBorder(std::optional<ui::Color> color)
{
    m_solidBorder = std::move(color);
    applySolidBorder();
}

void PopupWindowMainView::setBorderWidth(double width)
{
    m_borderWidth = width;
    applySolidBorder();
}

void PopupWindowMainView::applySolidBorder()
{
    if (!layer())
        return;
    // Without a solid colour the border turns clear and the width stays as set, so a colour given
    // later shows at that width.
    layer()->setBorderColor(m_solidBorder ? appropriateAppearanceColor(*m_solidBorder) : ui::Color::clear());
    layer()->setBorderWidth(m_borderWidth);
    setNeedsDisplay();
}

// The layer holds a colour already resolved for one appearance, so it has to be resolved again
// when the appearance changes.
void PopupWindowMainView::viewDidChangeEffectiveAppearance()
{
    NSViewWindowDraggable::viewDidChangeEffectiveAppearance();
    updateBorderColor();
}

void PopupWindowMainView::drawRect(const ui::Rect& dirtyRect)
{
    NSViewWindowDraggable::drawRect(dirtyRect);
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double w = bounds().size.width;
    const double h = bounds().size.height;
    context->fillRect(dirtyRect, m_backgroundColor);

    if (m_drawHeader) {
        // The y axis grows upwards, so the band hangs from the top edge: with a height of 100 and
        // a header of 48 it spans 52 to 100. Its top corners use a radius one less than the
        // view's, 11 for 12.
        const double y0 = h - m_headerHeight;
        const double r = m_cornerRadius - 1;
        ui::BezierPath band;
        band.moveTo(ui::Point(0, y0));
        band.lineTo(ui::Point(0, h - r));
        band.arc(ui::Point(r, h - r), r, 180, 90, true);
        band.lineTo(ui::Point(w - r, h));
        band.arc(ui::Point(w - r, h - r), r, 90, 0, true);
        band.lineTo(ui::Point(w, y0));
        band.closePath();
        band.setLineWidth(0);
        context->setFillColor(FigmaColor(FigmaColor::popups_bg_1).color());
        context->fillPath(band);
    }

    if (m_gradientBorderConfig) {
        const double l = m_gradientBorderConfig->lineWidth;
        auto gradient = ui::Gradient::make(m_gradientBorderConfig->firstColor, m_gradientBorderConfig->secondColor);
        // Leaving here comes before the graphics state is saved, so no save is left without its
        // restore.
        if (!gradient || l <= 0)
            return;
        context->saveGraphicsState();
        // A stroke is centred on its path, so insetting by half the width keeps it inside the
        // view: a width of 2 gives an inset of 1, and the stroke covers 0 to 2.
        const ui::BezierPath outline = ui::BezierPath::roundedRect(ui::Rect(l / 2, l / 2, w - l, h - l), 32, 32);
        context->clipToStrokeOfPath(outline, l);
        // The gradient starts at the top left corner and its radius is the view's diagonal, so the
        // second colour is reached at the bottom right corner: 500 for a 300 by 400 view.
        gradient->drawRadial(*context, ui::Point(0, h), 0, ui::Point(0, h), std::sqrt(w * w + h * h),
            ui::GradientDrawsBeforeStartingLocation);
        context->restoreGraphicsState();
    }
}

} // namespace alerts
