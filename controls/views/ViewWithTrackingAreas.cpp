/*
 * Replaces the tracking area instead of adjusting it: the old one is removed before another is
 * made from the current bounds and options. Both setAreaOptions and updateTrackingAreas go through
 * this step.
 */
#include "controls/views/ViewWithTrackingAreas.h"

namespace controls {

ViewWithTrackingAreas::ViewWithTrackingAreas(const ui::Rect& frame) : ui::View(frame) {}

void ViewWithTrackingAreas::setAreaOptions(unsigned options)
{
    m_areaOptions = options;
    rebuildTrackingArea();
}

void ViewWithTrackingAreas::rebuildTrackingArea()
{
    if (m_trackingArea)
        removeTrackingArea(m_trackingArea);
    m_trackingArea = std::make_shared<ui::TrackingArea>(bounds(), m_areaOptions, this);
    addTrackingArea(m_trackingArea);
}

void ViewWithTrackingAreas::updateTrackingAreas()
{
    rebuildTrackingArea();
    ui::View::updateTrackingAreas();
}

} // namespace controls
