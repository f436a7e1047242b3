#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/drawing/Appearance.h"

namespace ui {

class ColorCatalog;

// An sRGB colour with alpha, components 0…1. A dynamic colour carries a provider and resolves per
// appearance when it is read (components, toQColor) or drawn.
class Color {
public:
    using Provider = std::function<Color(const Appearance&)>;

    // Transparent black.
    Color() = default;
    static Color fromRGBA(double red, double green, double blue, double alpha = 1.0);
    static Color fromRGBA8(int red, int green, int blue, int alpha = 255);
    static Color fromWhite(double white, double alpha = 1.0);
    static Color fromQColor(const QColor& color);
    static Color dynamic(Provider provider);
    static Color dynamic(const Color& light, const Color& dark);

    // "RRGGBB" or "RRGGBBAA" (alpha last), "#" optional, case-insensitive. Other text: none.
    static std::optional<Color> parseHex(QStringView hex);
    // As parseHex, with a fallback for text that does not parse.
    static Color fromHex(QStringView hex, const Color& fallback);
    static Color fromHex(QStringView hex);
    // The catalogue's colour of that name, else the colour of fallbackHex (else clear).
    static Color named(const QString& name, const ColorCatalog* catalog, QStringView fallbackHex = {});
    static Color named(
        const QString& name, const std::shared_ptr<const ColorCatalog>& catalog, QStringView fallbackHex = {})
    {
        return named(name, catalog.get(), fallbackHex);
    }

    static Color clear() { return Color(); }
    static Color black() { return fromRGBA(0, 0, 0); }
    static Color white() { return fromRGBA(1, 1, 1); }
    static Color gray() { return fromWhite(0.5); }
    static Color red() { return fromRGBA(1, 0, 0); }
    static Color green() { return fromRGBA(0, 1, 0); }
    static Color blue() { return fromRGBA(0, 0, 1); }
    // Semantic colours, dynamic between light and dark.
    static Color labelColor();
    static Color secondaryLabelColor();
    static Color tertiaryLabelColor();
    static Color quaternaryLabelColor();
    static Color textColor();
    static Color textBackgroundColor();
    static Color windowBackgroundColor();
    static Color controlBackgroundColor();
    static Color controlColor();
    static Color controlTextColor();
    static Color disabledControlTextColor();
    static Color separatorColor();
    static Color gridColor();
    static Color controlAccentColor();
    static Color selectedContentBackgroundColor();
    static Color unemphasizedSelectedContentBackgroundColor();
    static Color linkColor();
    static Color shadowColor();

    bool isDynamic() const { return m_provider != nullptr; }
    // The static colour under an appearance (a static colour is itself).
    Color resolved(const Appearance& appearance) const;
    // Under Appearance::current().
    Color resolved() const { return resolved(Appearance::current()); }

    double redComponent() const { return resolved().m_r; }
    double greenComponent() const { return resolved().m_g; }
    double blueComponent() const { return resolved().m_b; }
    double alphaComponent() const { return resolved().m_a; }

    // The same colour with another alpha (dynamic colours stay dynamic).
    Color withAlphaComponent(double alpha) const;
    // Component-wise mix: fraction 0 gives this colour, 1 gives the other (both resolved now).
    Color blended(double fraction, const Color& other) const;

    QColor toQColor() const;
    QColor toQColor(const Appearance& appearance) const { return resolved(appearance).toQColor(); }
    // "RRGGBBAA" of the resolved colour.
    QString hexString() const;

    // Static colours compare by components (8-bit precision); dynamic ones by provider identity.
    friend bool operator==(const Color& a, const Color& b);

private:
    double m_r = 0, m_g = 0, m_b = 0, m_a = 0;
    std::shared_ptr<const Provider> m_provider;
};

} // namespace ui
