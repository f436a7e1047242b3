#pragma once

#include "controls/views/ZTTextView.h"

namespace ZTCommonCocoaControls {

// The shared windows' own text view without font smoothing (the controls library has one of the
// same name and job).
class NSUnsmoothableTextView : public ZTTextView {
    Q_OBJECT
public:
    explicit NSUnsmoothableTextView(const ui::Rect& frame = ui::Rect()) : ZTTextView(frame) {}

    // Without a drawing context it draws as usual, with smoothing unchanged.
    void drawRect(const ui::Rect& dirtyRect) override;
};

} // namespace ZTCommonCocoaControls
