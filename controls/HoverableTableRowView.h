#pragma once

#include <memory>

#include "platform/ui/TableRowView.h"

// A table row view that knows whether the pointer is over it (while its window is key) and redraws on
// every change of that. It draws nothing of its own: subclasses or hosts draw from isHovered().
class HoverableTableRowView : public ui::TableRowView {
    Q_OBJECT
public:
    explicit HoverableTableRowView(const ui::Rect& frame = ui::Rect()) : ui::TableRowView(frame) {}

    bool isHovered() const { return isHovered_; }
    // Redraws on every assignment, also of the same value.
    void setHovered(bool hovered);
    const std::shared_ptr<ui::TrackingArea>& hoverTrackingArea() const { return hoverTrackingArea_; }

    void updateTrackingAreas() override;
    void mouseEntered(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;

private:
    bool isHovered_ = false;
    std::shared_ptr<ui::TrackingArea> hoverTrackingArea_;
};
