#include "app/panel/PanelWindowInfoLabel.h"

#include "app/panel/PanelPalette.h"
#include "styles/TextStyleApplierGenerator.h"

using namespace styles;

namespace app {

PanelWindowInfoLabel::PanelWindowInfoLabel(const ui::Rect& frame) : ClickableTextfield(frame)
{
    awakeFromNib();
}

void PanelWindowInfoLabel::awakeFromNib()
{
    setMainStyle(TextStyleApplierGenerator::applier(FigmaTextStyle::caption, PanelPalette::color(FigmaColor::text_2)));
    setHoveredStyle(
        TextStyleApplierGenerator::applier(FigmaTextStyle::caption, PanelPalette::color(FigmaColor::text_1)));
    setOriginY(frame().origin.y);
}

void PanelWindowInfoLabel::mouseDown(const ui::Event&)
{
    // The panel's answer to this press has no effect; no action is sent.
    ++m_presses;
}

} // namespace app
