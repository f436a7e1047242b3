#pragma once

#include <algorithm>
#include <memory>

#include "controls/ViewExtensions.h"
#include "platform/ui/TrackingArea.h"

// Hover tracking shared by views of different bases: knows whether the pointer is over the view
// (while its window is key) and redraws on every change of that. It draws nothing of its own.
template <class ViewBase>
class HoverTrackingView : public ViewBase {
public:
    using ViewBase::ViewBase;

    bool isHovered() const { return isHovered_; }
    // Redraws on every assignment, also of the same value.
    void setHovered(bool hovered)
    {
        isHovered_ = hovered;
        this->setNeedsDisplay();
    }
    const std::shared_ptr<ui::TrackingArea>& hoverTrackingArea() const { return hoverTrackingArea_; }

    void updateTrackingAreas() override
    {
        ViewBase::updateTrackingAreas();
        if (!hoverTrackingArea_)
            hoverTrackingArea_ = std::make_shared<ui::TrackingArea>(
                ui::Rect(), ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow
                                | ui::TrackingArea::InVisibleRect,
                this);
        const auto& areas = this->trackingAreas();
        if (std::find(areas.begin(), areas.end(), hoverTrackingArea_) == areas.end())
            this->addTrackingArea(hoverTrackingArea_);
        setHovered(ViewExtensions::isMouseOverView(this));
    }
    void mouseEntered(const ui::Event& event) override
    {
        ViewBase::mouseEntered(event);
        setHovered(true);
    }
    void mouseExited(const ui::Event& event) override
    {
        ViewBase::mouseExited(event);
        setHovered(false);
    }

private:
    bool isHovered_ = false;
    std::shared_ptr<ui::TrackingArea> hoverTrackingArea_;
};
