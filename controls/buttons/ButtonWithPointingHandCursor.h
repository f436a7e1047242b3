#pragma once

#include "platform/ui/controls/Button.h"

namespace controls {

// A plain button that shows the pointing-hand cursor over its bounds.
class ButtonWithPointingHandCursor : public ui::Button {
    Q_OBJECT
public:
    explicit ButtonWithPointingHandCursor(const ui::Rect& frame = ui::Rect(0, 0, 80, 24));
    void resetCursorRects() override;
};

} // namespace controls
