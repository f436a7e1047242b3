#pragma once

#include "controls/views/ColoredView.h"

namespace controls {

// A coloured view that is no accessibility element.
class ColoredViewNotAccessibility : public ColoredView {
    Q_OBJECT
public:
    explicit ColoredViewNotAccessibility(const ui::Rect& frame = ui::Rect()) : ColoredView(frame) {}

    bool isAccessibilityElement() const override { return false; }
};

} // namespace controls
