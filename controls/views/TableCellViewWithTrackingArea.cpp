/*
 * Derives hover from the pointer's position rather than from the kind of event: enter, exit and
 * move events all end in applyHoverRule, which asks isMouseOverView and calls hoverStateDidChange
 * only on a difference. Changing an option, reusing the cell or a tracking update goes through
 * updateTrackingArea, which applies the same rule while tracking is on.
 */
#include "controls/views/TableCellViewWithTrackingArea.h"

#include "controls/views/ViewExtensions.h"

namespace controls {

TableCellViewWithTrackingArea::TableCellViewWithTrackingArea(const ui::Rect& frame) : ui::View(frame)
{
    // During construction virtual calls stop at this class, so a subclass's updateTrackingArea or
    // hoverStateDidChange override does not run here.
    updateTrackingAreas();
}

void TableCellViewWithTrackingArea::setTrackingEnable(bool on)
{
    m_isTrackingEnable = on;
    updateTrackingAreas();
}

void TableCellViewWithTrackingArea::setTrackMouseMovedEvents(bool on)
{
    m_trackMouseMovedEvents = on;
    updateTrackingAreas();
}

void TableCellViewWithTrackingArea::updateTrackingArea()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
    if (!m_isTrackingEnable)
        return;
    unsigned options = ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow;
    if (m_trackMouseMovedEvents)
        options |= ui::TrackingArea::MouseMoved;
    m_trackingArea = std::make_shared<ui::TrackingArea>(bounds(), options, this);
    addTrackingArea(m_trackingArea);
    applyHoverRule();
}

void TableCellViewWithTrackingArea::applyHoverRule()
{
    const bool hovered = ViewExtensions::isMouseOverView(this);
    const bool old = m_isHovered;
    // Stored before the hook runs, so isHovered() called from the hook already gives the new
    // state.
    m_isHovered = hovered;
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

} // namespace controls
