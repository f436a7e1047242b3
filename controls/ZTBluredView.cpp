#include "controls/ZTBluredView.h"

#include "platform/ui/Layer.h"

ZTBluredView::ZTBluredView(const ui::Rect& frame) : ui::View(frame)
{
    setupLayer();
}

void ZTBluredView::setupLayer()
{
    setWantsLayer(true);
    if (ui::Layer* l = layer()) {
        l->setMasksToBounds(true);
        l->setBackgroundColor(color_);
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
    color_ = color;
    if (ui::Layer* l = layer())
        l->setBackgroundColor(color);
}

void ZTBluredView::setBlurRadius(double radius)
{
    blurRadius_ = radius;
    applyBlur();
}
