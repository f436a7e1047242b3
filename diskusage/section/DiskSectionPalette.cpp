/*
 * Answers colour requests for the section's box, rows and popovers from values kept here, without
 * any state that callers could change.
 */
#include "diskusage/section/DiskSectionPalette.h"

#include "styles/DarkValuePalette.h"

using namespace styles;

namespace diskusage {

ui::Color DiskSectionPalette::color(FigmaColor token)
{
    // Built at the first call and reused afterwards, since views and stylers ask for colours
    // often.
    static const DarkValuePalette palette(
        {
            {FigmaColor::bg_02, u"2A2A30FF"},
            {FigmaColor::text_1, u"F2F2F7FF"},
            {FigmaColor::stroke_1, u"FFFFFF1A"},
            {FigmaColor::row_bg_click, u"33333DFF"},
            {FigmaColor::row_stroke_click, u"50508CFF"},
            {FigmaColor::row_separator, u"45455AFF"},
            {FigmaColor::bar_grey, u"48484FFF"},
            {FigmaColor::other_status_number_orange, u"FF9F40FF"},
        },
        DarkValuePalette::Light::lightValueOnly);
    return palette.color(token);
}

ui::Color DiskSectionPalette::popoverBackground()
{
    return ui::Color::dynamic(ui::Color::fromHex(u"3C3C46F2"), ui::Color::fromHex(u"E8E8F0F2"));
}

ui::Color DiskSectionPalette::popoverText()
{
    // The pair follows the same order as in popoverBackground, so white text meets the dark fill
    // and dark text the light one. Swap both pairs or neither.
    return ui::Color::dynamic(ui::Color::fromHex(u"FFFFFFFF"), ui::Color::fromHex(u"1C1C22FF"));
}

} // namespace diskusage
