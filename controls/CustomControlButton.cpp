#include "controls/CustomControlButton.h"

#include <QPointer>

#include "controls/ViewExtensions.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/Window.h"

CustomControlButton::CustomControlButton(const ui::Rect& frame) : ui::Button(frame) {}

void CustomControlButton::showImage()
{
    setImage(isHovered_ ? hoveredImage_ : mainImage_);
    setNeedsDisplay();
}

void CustomControlButton::setMainImage(const ui::Image& image)
{
    mainImage_ = image;
    showImage();
}

void CustomControlButton::setHoveredImage(const ui::Image& image)
{
    hoveredImage_ = image;
    showImage();
}

void CustomControlButton::updateTrackingAreas()
{
    if (trackingArea_)
        removeTrackingArea(trackingArea_);
    trackingArea_ = std::make_shared<ui::TrackingArea>(
        bounds(), ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::MouseMoved | ui::TrackingArea::ActiveInKeyWindow,
        this);
    addTrackingArea(trackingArea_);
    ui::Button::updateTrackingAreas();
}

void CustomControlButton::mouseEntered(const ui::Event& event)
{
    ui::Button::mouseEntered(event);
    isHovered_ = true;
    showImage();
}

void CustomControlButton::mouseExited(const ui::Event& event)
{
    ui::Button::mouseExited(event);
    isHovered_ = false;
    showImage();
}

void CustomControlButton::mouseDown(const ui::Event& event)
{
    ui::Button::mouseDown(event);
    // The click may have miniaturized or moved the window: look again a moment later.
    QPointer<CustomControlButton> self(this);
    platform::dispatch::main().after(0.1, [self] {
        if (!self || !self->window())
            return;
        self->isHovered_ = self->window()->isMiniaturized() ? false : ViewExtensions::isMouseOverView(self);
        self->showImage();
    });
}
