#include "controls/HoverableCellView.h"

#include <algorithm>

#include "controls/ViewExtensions.h"

void HoverableCellView::setHovered(bool hovered)
{
    isHovered_ = hovered;
    setNeedsDisplay();
}

void HoverableCellView::updateTrackingAreas()
{
    ui::View::updateTrackingAreas();
    if (!hoverTrackingArea_)
        hoverTrackingArea_ = std::make_shared<ui::TrackingArea>(
            ui::Rect(), ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow
                            | ui::TrackingArea::InVisibleRect,
            this);
    const auto& areas = trackingAreas();
    if (std::find(areas.begin(), areas.end(), hoverTrackingArea_) == areas.end())
        addTrackingArea(hoverTrackingArea_);
    setHovered(ViewExtensions::isMouseOverView(this));
}

void HoverableCellView::mouseEntered(const ui::Event& event)
{
    ui::View::mouseEntered(event);
    setHovered(true);
}

void HoverableCellView::mouseExited(const ui::Event& event)
{
    ui::View::mouseExited(event);
    setHovered(false);
}
