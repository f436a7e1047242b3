/*
 * Paints the field's text in two colours by handing drawMasked() a routine that lays out and draws
 * the text in one given colour.
 */
#include "controls/fx/ZTMaskedTextField.h"

#include <algorithm>

#include "platform/ui/controls/TextFieldCell.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/AttributedString.h"

namespace controls {

ZTMaskedTextField::ZTMaskedTextField(const ui::Rect& frame) : ZTMaskedViewBase(frame) {}

void ZTMaskedTextField::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context) {
        ui::TextField::drawRect(dirtyRect);
        return;
    }
    const ui::AttributedString value = attributedStringValue();
    if (value.isEmpty())
        return;
    // Worked out once for both passes, so they share one title rectangle.
    const ui::Rect r = cell()->titleRectForBounds(bounds(), *this);
    auto drawIn = [&](const ui::Color& color) {
        // Each pass recolours its own copy; the field's value keeps its colours.
        ui::MutableAttributedString copy(value);
        copy.setForegroundColor(color);
        copy.draw(*context, ui::TextFieldCell::textRectInTitleRect(*context, copy, r, maximumNumberOfLines()));
    };
    drawMasked(*context, drawIn);
}

} // namespace controls
