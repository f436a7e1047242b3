#include "controls/views/ZTBluredView.h"

#include "platform/ui/layers/Layer.h"

namespace controls {

ZTBluredView::ZTBluredView(const ui::Rect& frame) : ui::View(frame)
{
    setupLayer();
}

void ZTBluredView::setupLayer()
{
    setWantsLayer(true);
    if (ui::Layer* l = layer()) {
        l->setMasksToBounds(true);
        l->setBackgroundColor(m_color);
    }
    applyBlur();
}

void ZTBluredView::applyBlur()
{
    // No blur of what lies behind a window exists here; the translucent colour stands in.
    setNeedsDisplay();
}

void ZTBluredView::setColor(const ui::Color& color)
{
    m_color = color;
    if (ui::Layer* l = layer())
        l->setBackgroundColor(color);
}

void ZTBluredView::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    applyBlur();
}

} // namespace controls
