#pragma once

#include <functional>

#include "controls/views/ColoredView.h"

namespace controls {

// A coloured view whose drawing a closure can replace entirely.
class ZTCustomDrawView : public ColoredView {
    Q_OBJECT
public:
    explicit ZTCustomDrawView(const ui::Rect& frame = ui::Rect()) : ColoredView(frame) {}

    // Called with the bounds; setting it does not redraw.
    std::function<void(const ui::Rect&)> customDrawBody;

    void drawRect(const ui::Rect& dirtyRect) override
    {
        if (customDrawBody) {
            customDrawBody(bounds());
            return;
        }
        ColoredView::drawRect(dirtyRect);
    }
};

} // namespace controls
