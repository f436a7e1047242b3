#include "controls/NSUnsmoothableTextFieldCell.h"

#include "controls/UnsmoothableDrawing.h"
#include "platform/ui/GraphicsContext.h"

NSUnsmoothableTextFieldCell::NSUnsmoothableTextFieldCell()
{
    setShouldSmoothFonts(false);
}

void NSUnsmoothableTextFieldCell::drawInteriorWithFrame(ui::GraphicsContext& context, const ui::Rect& frame,
                                                        ui::TextField& field)
{
    if (!ui::GraphicsContext::current())
        return;
    drawWithDisabledFontSmoothing(context, [&] { ui::TextFieldCell::drawInteriorWithFrame(context, frame, field); });
}
