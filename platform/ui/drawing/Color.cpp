/*
 * Implements colours that are either four fixed components or a provider function evaluated for an
 * appearance. Components are clamped to 0…1 as they enter, so later arithmetic can rely on that
 * range. Reading, blending and converting first call resolved(), which turns a dynamic colour into
 * a fixed one. The semantic colours are light and dark pairs built on this mechanism, each held in
 * a function-local static.
 */
#include "platform/ui/drawing/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/core/HexDigit.h"
#include "platform/ui/drawing/ColorCatalog.h"

namespace ui {

namespace {

double clamp01(double v)
{
    // Infinity and NaN both become 0, so positive infinity does not end up as 1.
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

// Semantic colours are made once, so each compares equal to itself.
Color lightDark(Color light, Color dark)
{
    return Color::dynamic(light, dark);
}

} // namespace

Color Color::fromRGBA(double red, double green, double blue, double alpha)
{
    Color c;
    c.m_r = clamp01(red);
    c.m_g = clamp01(green);
    c.m_b = clamp01(blue);
    c.m_a = clamp01(alpha);
    return c;
}

Color Color::fromRGBA8(int red, int green, int blue, int alpha)
{
    // Values outside 0 to 255 are limited by fromRGBA: 300 becomes about 1.18 and then 1.
    return fromRGBA(red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0);
}

Color Color::fromWhite(double white, double alpha)
{
    return fromRGBA(white, white, white, alpha);
}

Color Color::fromQColor(const QColor& color)
{
    if (!color.isValid())
        return Color();
    // Converted first because a QColor may be held in another model, such as HSV.
    QColor rgb = color.toRgb();
    return fromRGBA(rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF());
}

Color Color::dynamic(Provider provider)
{
    if (!provider)
        return Color();
    Color c;
    // Copies of the colour share this one provider object, which is what makes them compare equal.
    c.m_provider = std::make_shared<const Provider>(std::move(provider));
    // The provider runs once right here, so it must be callable already at construction. Naming
    // the light appearance explicitly avoids asking for the current one, so no AppearanceMonitor
    // is needed to build a colour.
    Color light = c.resolved(Appearance::aqua());
    c.m_r = light.m_r;
    c.m_g = light.m_g;
    c.m_b = light.m_b;
    c.m_a = light.m_a;
    return c;
}

Color Color::dynamic(const Color& light, const Color& dark)
{
    // Both colours are captured by value and resolved under the requested appearance, so either
    // may itself be dynamic.
    return dynamic([light, dark](const Appearance& a) { return a.isDark() ? dark.resolved(a) : light.resolved(a); });
}

std::optional<Color> Color::parseHex(QStringView hex)
{
    hex = hex.trimmed();
    if (hex.startsWith(QLatin1Char('#')))
        hex = hex.mid(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 255 and is overwritten only by an eight-digit text. "#007AFF" gives 0, 122,
    // 255 and 255, where 7A is 7 * 16 + 10.
    int bytes[4] = {0, 0, 0, 255};
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        // Reading i + 1 stays in range because the length is known to be 6 or 8.
        int hi = platform::HexDigit::value(hex[i]), lo = platform::HexDigit::value(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return fromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::fromHex(QStringView hex, const Color& fallback)
{
    if (auto c = parseHex(hex))
        return *c;
    return fallback;
}

Color Color::fromHex(QStringView hex)
{
    return fromHex(hex, Color());
}

Color Color::named(const QString& name, const ColorCatalog* catalog, QStringView fallbackHex)
{
    // A null catalogue is allowed and leads straight to the fallback text.
    if (catalog) {
        if (auto c = catalog->color(name))
            return *c;
    }
    return fromHex(fallbackHex, Color());
}

Color Color::labelColor()
{
    // The static fixes the provider, not the shade: light or dark is still chosen each time the
    // colour is resolved.
    static const Color c = lightDark(fromWhite(0, 0.85), fromWhite(1, 0.85));
    return c;
}
Color Color::secondaryLabelColor()
{
    static const Color c = lightDark(fromWhite(0, 0.5), fromWhite(1, 0.55));
    return c;
}
Color Color::tertiaryLabelColor()
{
    static const Color c = lightDark(fromWhite(0, 0.26), fromWhite(1, 0.25));
    return c;
}
Color Color::quaternaryLabelColor()
{
    static const Color c = lightDark(fromWhite(0, 0.1), fromWhite(1, 0.1));
    return c;
}
Color Color::textColor()
{
    static const Color c = lightDark(black(), white());
    return c;
}
Color Color::textBackgroundColor()
{
    static const Color c = lightDark(white(), fromRGBA8(0x1E, 0x1E, 0x1E));
    return c;
}
Color Color::windowBackgroundColor()
{
    static const Color c = lightDark(fromRGBA8(0xEC, 0xEC, 0xEC), fromRGBA8(0x32, 0x32, 0x32));
    return c;
}
Color Color::controlBackgroundColor()
{
    static const Color c = lightDark(white(), fromRGBA8(0x1E, 0x1E, 0x1E));
    return c;
}
Color Color::controlColor()
{
    // In dark mode this is a translucent white, so the result depends on what lies beneath it,
    // unlike the opaque white of light mode.
    static const Color c = lightDark(white(), fromWhite(1, 0.25));
    return c;
}
Color Color::controlTextColor()
{
    static const Color c = lightDark(fromWhite(0, 0.85), fromWhite(1, 0.85));
    return c;
}
Color Color::disabledControlTextColor()
{
    static const Color c = lightDark(fromWhite(0, 0.25), fromWhite(1, 0.25));
    return c;
}
Color Color::separatorColor()
{
    static const Color c = lightDark(fromWhite(0, 0.1), fromWhite(1, 0.1));
    return c;
}
Color Color::gridColor()
{
    static const Color c = lightDark(fromRGBA8(0xE6, 0xE6, 0xE6), fromWhite(1, 0.1));
    return c;
}
Color Color::controlAccentColor()
{
    static const Color c = lightDark(fromRGBA8(0x00, 0x7A, 0xFF), fromRGBA8(0x0A, 0x84, 0xFF));
    return c;
}
Color Color::selectedContentBackgroundColor()
{
    static const Color c = lightDark(fromRGBA8(0x00, 0x64, 0xE1), fromRGBA8(0x00, 0x59, 0xD1));
    return c;
}
Color Color::unemphasizedSelectedContentBackgroundColor()
{
    static const Color c = lightDark(fromRGBA8(0xDC, 0xDC, 0xDC), fromRGBA8(0x46, 0x46, 0x46));
    return c;
}
Color Color::linkColor()
{
    static const Color c = lightDark(fromRGBA8(0x00, 0x68, 0xDA), fromRGBA8(0x41, 0x9C, 0xFF));
    return c;
}
Color Color::shadowColor()
{
    // Black in both appearances. It needs no static because fixed colours compare by their
    // components.
    return black();
}

Color Color::resolved(const Appearance& appearance) const
{
    if (!m_provider)
        return *this;
    Color c = (*m_provider)(appearance);
    // The result must be fixed, so any provider on the returned colour is dropped. Providers
    // should therefore return resolved colours, as dynamic(light, dark) does.
    c.m_provider.reset();
    return c;
}

Color Color::withAlphaComponent(double alpha) const
{
    if (m_provider) {
        // The lambda may outlive this object, so it holds a copy. The alpha replaces the old one
        // instead of multiplying it: labelColor() at 0.5 has alpha 0.5. Each call creates a new
        // provider, so two such results do not compare equal.
        auto base = *this;
        return dynamic([base, alpha](const Appearance& a) { return base.resolved(a).withAlphaComponent(alpha); });
    }
    Color c = *this;
    c.m_a = clamp01(alpha);
    return c;
}

Color Color::blended(double fraction, const Color& other) const
{
    double f = clamp01(fraction);
    // The mix is a fixed colour that does not follow later appearance changes. With red 0.2 and
    // 0.6, a fraction of 0.25 gives 0.3.
    Color a = resolved(), b = other.resolved();
    return fromRGBA(a.m_r + (b.m_r - a.m_r) * f, a.m_g + (b.m_g - a.m_g) * f, a.m_b + (b.m_b - a.m_b) * f,
        a.m_a + (b.m_a - a.m_a) * f);
}

QColor Color::toQColor() const
{
    // Resolving once takes all four components from the same appearance.
    Color c = resolved();
    return QColor::fromRgbF(float(c.m_r), float(c.m_g), float(c.m_b), float(c.m_a));
}

QString Color::hexString() const
{
    Color c = resolved();
    // Rounds to the nearest byte and pads to two digits: white with alpha 0.85 gives 216.75, then
    // 217, and so "FFFFFFD9".
    auto byte = [](double v) { return QStringLiteral("%1").arg(int(std::lround(v * 255)), 2, 16, QLatin1Char('0')); };
    return (byte(c.m_r) + byte(c.m_g) + byte(c.m_b) + byte(c.m_a)).toUpper();
}

bool operator==(const Color& a, const Color& b)
{
    // A dynamic colour never equals a fixed one, even with matching components, since one of the
    // two pointers is null.
    if (a.m_provider || b.m_provider)
        return a.m_provider == b.m_provider;
    // Rounding to bytes hides tiny differences: 0.5 and 0.501 both give 128.
    auto same = [](double x, double y) { return std::lround(x * 255) == std::lround(y * 255); };
    return same(a.m_r, b.m_r) && same(a.m_g, b.m_g) && same(a.m_b, b.m_b) && same(a.m_a, b.m_a);
}

} // namespace ui
