/*
 * Swaps a button's picture as the pointer enters and leaves. The image setters and the mouse
 * events change the state first and then call showImage, which picks the picture from the hover
 * flag. That flag follows the enter and exit events of a tracking area over the bounds, and is
 * worked out again shortly after a press.
 */
#include "controls/windows/CustomControlButton.h"

#include <QPointer>

#include "controls/views/ViewExtensions.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/ui/app/Window.h"

namespace controls {

CustomControlButton::CustomControlButton(const ui::Rect& frame) : ui::Button(frame) {}

void CustomControlButton::showImage()
{
    setImage(m_isHovered ? m_hoveredImage : m_mainImage);
    setNeedsDisplay();
}

void CustomControlButton::setMainImage(const ui::Image& image)
{
    m_mainImage = image;
    showImage();
}

void CustomControlButton::setHoveredImage(const ui::Image& image)
{
    m_hoveredImage = image;
    showImage();
}

void CustomControlButton::updateTrackingAreas()
{
    // The old area covers the old bounds; it goes before the pointer is replaced, as afterwards
    // nothing here could remove it.
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
    m_trackingArea = std::make_shared<ui::TrackingArea>(bounds(),
        ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::MouseMoved | ui::TrackingArea::ActiveInKeyWindow,
        this);
    addTrackingArea(m_trackingArea);
    ui::Button::updateTrackingAreas();
}

void CustomControlButton::mouseEntered(const ui::Event& event)
{
    ui::Button::mouseEntered(event);
    m_isHovered = true;
    showImage();
}

void CustomControlButton::mouseExited(const ui::Event& event)
{
    ui::Button::mouseExited(event);
    m_isHovered = false;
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
        // A miniaturized window counts as not hovered without looking at the pointer, so the
        // button does not come back with its hover picture.
        self->m_isHovered = self->window()->isMiniaturized() ? false : ViewExtensions::isMouseOverView(self);
        self->showImage();
    });
}

} // namespace controls
