#include "app/panel/PanelPalette.h"

#include <QHash>

using namespace styles;

namespace app {

namespace {

const QHash<int, QString>& darkValues()
{
    static const QHash<int, QString> values{
        {FigmaColor::text_1, QStringLiteral("F2F2F7FF")},
        {FigmaColor::text_3, QStringLiteral("C8C3CCEB")},
        {FigmaColor::bar_white, QStringLiteral("3A3A40E5")},
        {FigmaColor::bg_02, QStringLiteral("2A2A30FF")},
        {FigmaColor::stroke_1, QStringLiteral("FFFFFF1A")},
        {FigmaColor::stroke_4, QStringLiteral("C9A0C45C")},
        {FigmaColor::other_divider, QStringLiteral("48444CFF")},
        {FigmaColor::other_status_number_orange, QStringLiteral("FF9A3DFF")},
        {FigmaColor::other_ramsize_click, QStringLiteral("7FB2FFD0")},
        {FigmaColor::row_click, QStringLiteral("2F6FC0FF")},
        {FigmaColor::row_unfocus, QStringLiteral("5A4A5A8F")},
        {FigmaColor::switcher_bg2, QStringLiteral("78788052")},
        {FigmaColor::popup_fill, QStringLiteral("1F1F24FF")},
        {FigmaColor::popups_text_1, QStringLiteral("F0F0FAE0")},
    };
    return values;
}

} // namespace

ui::Color PanelPalette::color(FigmaColor token)
{
    const ui::Color light = token.color();
    const auto it = darkValues().constFind(token.rawValue());
    if (it == darkValues().constEnd())
        return light;
    return ui::Color::dynamic(light, ui::Color::fromHex(*it));
}

} // namespace app
