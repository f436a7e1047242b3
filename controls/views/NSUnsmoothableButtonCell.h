#pragma once

#include "platform/ui/controls/ButtonCell.h"

namespace controls {

// A button cell whose title draws without font smoothing; the image draws as the base's does.
class NSUnsmoothableButtonCell : public ui::ButtonCell {
public:
    NSUnsmoothableButtonCell();

    // Without a drawing under way nothing is drawn and the result is the zero rectangle.
    ui::Rect drawTitle(ui::GraphicsContext& context, const ui::AttributedString& title, const ui::Rect& frame,
        ui::Button& button) override;
    void drawImage(
        ui::GraphicsContext& context, const ui::Image& image, const ui::Rect& frame, ui::Button& button) override;
};

} // namespace controls
