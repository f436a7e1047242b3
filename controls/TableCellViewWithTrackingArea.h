#pragma once

#include <memory>

#include "platform/ui/View.h"

// A table cell view with a switchable tracking area, optional mouse-moved tracking and a hook
// told each change of its hover state, which follows the pointer's real position.
class TableCellViewWithTrackingArea : public ui::View {
    Q_OBJECT
public:
    explicit TableCellViewWithTrackingArea(const ui::Rect& frame = ui::Rect());

    bool isTrackingEnable() const { return isTrackingEnable_; }
    void setTrackingEnable(bool on);
    bool trackMouseMovedEvents() const { return trackMouseMovedEvents_; }
    void setTrackMouseMovedEvents(bool on);
    const std::shared_ptr<ui::TrackingArea>& trackingArea() const { return trackingArea_; }
    bool isHovered() const { return isHovered_; }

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

    bool isTrackingEnable_ = true;
    bool trackMouseMovedEvents_ = false;
    std::shared_ptr<ui::TrackingArea> trackingArea_;
    bool isHovered_ = false;
};
