#include "diskusage/section/DiskSectionPalette.h"

#include <optional>

namespace {

std::optional<ui::Color> darkValue(FigmaColor token)
{
    switch (token.value()) {
    case FigmaColor::bg_02:
        return ui::Color::fromHex(u"2A2A30FF");
    case FigmaColor::text_1:
        return ui::Color::fromHex(u"F2F2F7FF");
    case FigmaColor::stroke_1:
        return ui::Color::fromHex(u"FFFFFF1A");
    case FigmaColor::row_bg_click:
        return ui::Color::fromHex(u"33333DFF");
    case FigmaColor::row_stroke_click:
        return ui::Color::fromHex(u"50508CFF");
    case FigmaColor::row_separator:
        return ui::Color::fromHex(u"45455AFF");
    case FigmaColor::bar_grey:
        return ui::Color::fromHex(u"48484FFF");
    case FigmaColor::other_status_number_orange:
        return ui::Color::fromHex(u"FF9F40FF");
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

ui::Color DiskSectionPalette::color(FigmaColor token)
{
    const ui::Color light = FigmaColor(token).color().resolved(ui::Appearance::aqua());
    const std::optional<ui::Color> dark = darkValue(token);
    return dark ? ui::Color::dynamic(light, *dark) : light;
}

ui::Color DiskSectionPalette::popoverBackground()
{
    return ui::Color::dynamic(ui::Color::fromHex(u"3C3C46F2"), ui::Color::fromHex(u"E8E8F0F2"));
}

ui::Color DiskSectionPalette::popoverText()
{
    return ui::Color::dynamic(ui::Color::fromHex(u"FFFFFFFF"), ui::Color::fromHex(u"1C1C22FF"));
}
