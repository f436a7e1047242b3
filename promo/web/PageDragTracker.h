#pragma once

#include "platform/ui/views/Geometry.h"

#include <cmath>

namespace promo {

// Dragging a window by its page: a press that then moves 5 points or more, either way, becomes a
// window move; anything less stays a click for the page.
class PageDragTracker {
public:
    static constexpr double kThreshold = 5.0;

    void mouseDown(ui::Point locationInWindow)
    {
        m_start = locationInWindow;
        m_tracking = true;
    }
    // True once: the drag has gone far enough to move the window.
    bool mouseDragged(ui::Point locationInWindow)
    {
        if (!m_tracking)
            return false;
        if (std::abs(locationInWindow.x - m_start.x) >= kThreshold
            || std::abs(locationInWindow.y - m_start.y) >= kThreshold) {
            m_tracking = false;
            return true;
        }
        return false;
    }
    void mouseUp() { m_tracking = false; }
    bool isTracking() const { return m_tracking; }

private:
    ui::Point m_start;
    bool m_tracking = false;
};

} // namespace promo
