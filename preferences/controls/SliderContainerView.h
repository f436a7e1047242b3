#pragma once

#include "platform/ui/views/View.h"

namespace preferences {

// Holds sliders whose knobs may reach beyond it: a point that misses the container still
// reaches a slider under it.
class SliderContainerView : public ui::View {
    Q_OBJECT
public:
    using View::View;

    // point: in the superview's coordinates.
    ui::View* hitTest(ui::Point point) override;
};

} // namespace preferences
