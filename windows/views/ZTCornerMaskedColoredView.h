#pragma once

#include "controls/views/ColoredView.h"
#include "platform/ui/drawing/BezierPath.h"

namespace windows {

// A filled view whose corner radius applies only to the chosen corners (by their extremes:
// CornerMinXMinY … CornerMaxXMaxY), as a layer's masked corners do.
class ZTCornerMaskedColoredView : public controls::ColoredView {
    Q_OBJECT
public:
    using controls::ColoredView::ColoredView;

    unsigned maskedCorners() const { return m_corners; }
    void setMaskedCorners(unsigned corners)
    {
        m_corners = corners;
        setNeedsDisplay();
    }

    void drawRect(const ui::Rect& dirtyRect) override;

private:
    unsigned m_corners = ui::AllCorners;
};

} // namespace windows
