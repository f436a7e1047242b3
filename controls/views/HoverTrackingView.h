#pragma once

#include <algorithm>
#include <memory>

#include "controls/views/ViewExtensions.h"
#include "platform/ui/views/TrackingArea.h"

namespace controls {

// Hover tracking shared by views of different bases: knows whether the pointer is over the view
// (while its window is key) and redraws on every change of that. It draws nothing of its own.
template <class ViewBase>
class HoverTrackingView : public ViewBase {
public:
    using ViewBase::ViewBase;

    bool isHovered() const { return m_isHovered; }
    // Redraws on every assignment, also of the same value.
    void setHovered(bool hovered)
    {
        m_isHovered = hovered;
        this->setNeedsDisplay();
    }
    const std::shared_ptr<ui::TrackingArea>& hoverTrackingArea() const { return m_hoverTrackingArea; }

    void updateTrackingAreas() override
    {
        ViewBase::updateTrackingAreas();
        if (!m_hoverTrackingArea)
            m_hoverTrackingArea = std::make_shared<ui::TrackingArea>(ui::Rect(),
                ui::TrackingArea::MouseEnteredAndExited | ui::TrackingArea::ActiveInKeyWindow
                    | ui::TrackingArea::InVisibleRect,
                this);
        const auto& areas = this->trackingAreas();
        if (std::find(areas.begin(), areas.end(), m_hoverTrackingArea) == areas.end())
            this->addTrackingArea(m_hoverTrackingArea);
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
    bool m_isHovered = false;
    std::shared_ptr<ui::TrackingArea> m_hoverTrackingArea;
};

} // namespace controls
