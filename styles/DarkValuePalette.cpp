/*
 * Joins a token's catalogue colour with the dark value listed for it into one dynamic colour; an
 * unlisted token gets the light part alone.
 */
#include "styles/DarkValuePalette.h"

namespace styles {

DarkValuePalette::DarkValuePalette(
    std::initializer_list<std::pair<FigmaColor::Case, QStringView>> darkValues, Light light)
    : m_light(light)
{
    // A token listed twice keeps the later value, since insert replaces.
    for (const auto& [token, hex] : darkValues)
        m_dark.insert(int(token), ui::Color::fromHex(hex));
}

ui::Color DarkValuePalette::color(FigmaColor token) const
{
    const ui::Color catalogued = token.color();
    const ui::Color light = m_light == Light::lightValueOnly ? catalogued.resolved(ui::Appearance::aqua()) : catalogued;
    const auto dark = m_dark.constFind(token.rawValue());
    return dark == m_dark.constEnd() ? light : ui::Color::dynamic(light, *dark);
}

} // namespace styles
