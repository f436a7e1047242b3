#include "controls/HoverableTableRowView.h"

#include <algorithm>

#include "controls/ViewExtensions.h"

void HoverableTableRowView::setHovered(bool hovered)
{
    isHovered_ = hovered;
    setNeedsDisplay();
}

void HoverableTableRowView::updateTrackingAreas()
{
    ui::TableRowView::updateTrackingAreas();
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

void HoverableTableRowView::mouseEntered(const ui::Event& event)
{
    ui::TableRowView::mouseEntered(event);
    setHovered(true);
}

void HoverableTableRowView::mouseExited(const ui::Event& event)
{
    ui::TableRowView::mouseExited(event);
    setHovered(false);
}
