#pragma once

#include "controls/views/ZTTextView.h"

namespace ZTCommonCocoaControls {

// The shared windows' text view without font smoothing. Unlike the controls library's
// NSUnsmoothableTextView, which draws nothing outside a drawing, it always draws: with smoothing
// off inside a drawing context, unchanged without one.
class AlwaysDrawnUnsmoothableTextView : public ZTTextView {
    Q_OBJECT
public:
    explicit AlwaysDrawnUnsmoothableTextView(const ui::Rect& frame = ui::Rect()) : ZTTextView(frame) {}

    // Without a drawing context it draws as usual, with smoothing unchanged.
    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace ZTCommonCocoaControls
