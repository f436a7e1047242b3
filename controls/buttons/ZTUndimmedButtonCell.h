#pragma once

#include "platform/ui/controls/ButtonCell.h"

namespace controls {

// A button cell that draws a disabled button's title exactly as an enabled one (its image is
// still dimmed), without font smoothing.
class ZTUndimmedButtonCell : public ui::ButtonCell {
public:
    ZTUndimmedButtonCell();

    void drawImage(
        ui::GraphicsContext& context, const ui::Image& image, const ui::Rect& frame, ui::Button& button) override;
    // Without a drawing under way nothing is drawn and the result is the zero rectangle.
    ui::Rect drawTitle(ui::GraphicsContext& context, const ui::AttributedString& title, const ui::Rect& frame,
        ui::Button& button) override;
};

} // namespace controls
