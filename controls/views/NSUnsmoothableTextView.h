#pragma once

#include "controls/views/ZTTextView.h"

namespace controls {

// A link-aware text view that draws without font smoothing.
class NSUnsmoothableTextView : public ZTTextView {
    Q_OBJECT
public:
    explicit NSUnsmoothableTextView(const ui::Rect& frame = ui::Rect()) : ZTTextView(frame) {}

    // Without a drawing under way nothing is drawn.
    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace controls
