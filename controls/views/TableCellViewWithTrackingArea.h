#pragma once

#include <memory>

#include "platform/ui/views/View.h"

namespace controls {

// A table cell view with a switchable tracking area, optional mouse-moved tracking and a hook
// told each change of its hover state, which follows the pointer's real position.
class TableCellViewWithTrackingArea : public ui::View {
    Q_OBJECT
public:
    explicit TableCellViewWithTrackingArea(const ui::Rect& frame = ui::Rect());

    bool isTrackingEnable() const { return m_isTrackingEnable; }
    void setTrackingEnable(bool on);
    bool trackMouseMovedEvents() const { return m_trackMouseMovedEvents; }
    void setTrackMouseMovedEvents(bool on);
    const std::shared_ptr<ui::TrackingArea>& trackingArea() const { return m_trackingArea; }
    bool isHovered() const { return m_isHovered; }

    // Replaces the tracking area (none while tracking is off) and applies the hover rule.
    virtual void updateTrackingArea();
    // Told each change of the hover state; empty here.
    virtual void hoverStateDidChange(bool hovered) {}

    // A reused cell recomputes its hover state at once.
    virtual void prepareForReuse();
    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseMoved(const ui::Event& event) override;

private:
    void applyHoverRule();

    bool m_isTrackingEnable = true;
    bool m_trackMouseMovedEvents = false;
    std::shared_ptr<ui::TrackingArea> m_trackingArea;
    bool m_isHovered = false;
};

} // namespace controls
