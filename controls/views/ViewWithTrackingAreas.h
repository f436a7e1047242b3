#pragma once

#include <memory>

#include "platform/ui/views/TrackingArea.h"
#include "platform/ui/views/View.h"

namespace controls {

// A view that keeps exactly one tracking area over its bounds, so it hears the mouse enter and
// leave.
class ViewWithTrackingAreas : public ui::View {
    Q_OBJECT
public:
    explicit ViewWithTrackingAreas(const ui::Rect& frame = ui::Rect());

    const std::shared_ptr<ui::TrackingArea>& trackingArea() const { return m_trackingArea; }
    unsigned areaOptions() const { return m_areaOptions; }
    virtual void setAreaOptions(unsigned options);
    virtual void rebuildTrackingArea();
    void updateTrackingAreas() override;

private:
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    // Entered and exited, active always.
    unsigned m_areaOptions = ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveAlways;
};

} // namespace controls
