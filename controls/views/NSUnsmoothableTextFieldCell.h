#pragma once

#include "platform/ui/controls/TextFieldCell.h"

namespace controls {

// A text-field cell whose interior draws without font smoothing.
class NSUnsmoothableTextFieldCell : public ui::TextFieldCell {
public:
    NSUnsmoothableTextFieldCell();

    // Without a drawing under way nothing is drawn.
    void drawInteriorWithFrame(ui::GraphicsContext& context, const ui::Rect& frame, ui::TextField& field) override;
};

} // namespace controls
