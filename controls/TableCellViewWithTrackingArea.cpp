/*
 * Maintains a tracking area built from the cell's bounds and settings, and derives hover from
 * where the pointer is, not from which event arrived. Setting changes and reuse go through
 * updateTrackingAreas, which replaces the area; mouse events only repeat the hover check.
 */
#include "controls/TableCellViewWithTrackingArea.h"

#include "controls/ViewExtensions.h"

TableCellViewWithTrackingArea::TableCellViewWithTrackingArea(const ui::Rect& frame) : ui::View(frame)
{
    // Virtual calls made during construction resolve to this class, so a subclass's
    // updateTrackingArea or hoverStateDidChange does not run here.
    updateTrackingAreas();
}

void TableCellViewWithTrackingArea::setTrackingEnable(bool on)
{
    isTrackingEnable_ = on;
    updateTrackingAreas();
}

void TableCellViewWithTrackingArea::setTrackMouseMovedEvents(bool on)
{
    trackMouseMovedEvents_ = on;
    updateTrackingAreas();
}

void TableCellViewWithTrackingArea::updateTrackingArea()
{
    if (trackingArea_)
        removeTrackingArea(trackingArea_);
    if (!isTrackingEnable_)
        return;
    unsigned options = ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow;
    if (trackMouseMovedEvents_)
        options |= ui::TrackingArea::MouseMoved;
    // The area takes the bounds as they are now, so it has to be rebuilt after the cell changes
    // size.
    trackingArea_ = std::make_shared<ui::TrackingArea>(bounds(), options, this);
    addTrackingArea(trackingArea_);
    applyHoverRule();
}

void TableCellViewWithTrackingArea::applyHoverRule()
{
    const bool hovered = ViewExtensions::isMouseOverView(this);
    const bool old = isHovered_;
    // Stored before the hook runs, so an override that reads isHovered() sees the new value.
    // Repeated events with the same result, such as a run of mouse moves inside the cell, do not
    // reach the hook.
    isHovered_ = hovered;
    if (hovered != old)
        hoverStateDidChange(hovered);
}

void TableCellViewWithTrackingArea::prepareForReuse()
{
    updateTrackingAreas();
}

void TableCellViewWithTrackingArea::updateTrackingAreas()
{
    updateTrackingArea();
    ui::View::updateTrackingAreas();
}

void TableCellViewWithTrackingArea::mouseEntered(const ui::Event& event)
{
    ui::View::mouseEntered(event);
    applyHoverRule();
}

void TableCellViewWithTrackingArea::mouseExited(const ui::Event& event)
{
    ui::View::mouseExited(event);
    applyHoverRule();
}

void TableCellViewWithTrackingArea::mouseMoved(const ui::Event& event)
{
    ui::View::mouseMoved(event);
    applyHoverRule();
}
