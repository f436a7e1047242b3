#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace ui {

// Font weights by their platform names. Values are the platform's weight scale (−1…1).
enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

double fontWeightValue(FontWeight weight);
// The nearest named weight of a value on the −1…1 scale.
FontWeight fontWeightFromValue(double value);
QFont::Weight toQtWeight(FontWeight weight);

// A font whose size is in points, where a point is one logical pixel (QFont::setPixelSize).
// The design faces map to installed stand-ins: "SF Pro Text"/"SF Pro" → Inter,
// "SF Pro Display" → Inter Display, "SF Mono" → JetBrains Mono.
class Font {
public:
    // The system font at 13 points.
    Font();

    static Font systemFont(double size, FontWeight weight = FontWeight::Regular);
    static Font boldSystemFont(double size) { return systemFont(size, FontWeight::Bold); }
    static Font monospacedSystemFont(double size, FontWeight weight = FontWeight::Regular);
    // Digits of equal width (the status figure must not jitter).
    static Font monospacedDigitSystemFont(double size, FontWeight weight = FontWeight::Regular);
    // A family by name (design names mapped as above); none when the family is not installed.
    static std::optional<Font> named(const QString& family, double size, FontWeight weight = FontWeight::Regular);
    // As named, else the system font of that size and weight.
    static Font namedOrSystem(const QString& family, double size, FontWeight weight = FontWeight::Regular);
    static Font fromQFont(const QFont& font);
    static double systemFontSize() { return 13.0; }
    static double smallSystemFontSize() { return 11.0; }
    static double labelFontSize() { return 10.0; }

    // The installed family a requested family name maps to.
    static QString mappedFamily(const QString& family);
    static QString systemFamily();
    static QString systemDisplayFamily();
    static QString monospacedFamily();

    double pointSize() const { return m_size; }
    FontWeight weight() const { return m_weight; }
    QString familyName() const;
    bool isSystemFont() const { return m_system; }
    bool isMonospacedDigit() const { return m_monospacedDigits; }
    bool isItalic() const { return m_font.italic(); }

    Font withSize(double size) const;
    Font withWeight(FontWeight weight) const;
    Font italic() const;

    // Metrics in points. The descender is negative (below the baseline), as the platform's.
    double ascender() const;
    double descender() const;
    double leading() const;
    double capHeight() const;
    double xHeight() const;
    // ascender − descender + leading.
    double lineHeight() const;
    double widthOfString(const QString& text) const;

    const QFont& qfont() const { return m_font; }
    friend bool operator==(const Font& a, const Font& b)
    {
        return a.m_font == b.m_font && a.m_size == b.m_size && a.m_weight == b.m_weight && a.m_system == b.m_system;
    }

private:
    struct Raw {};
    explicit Font(Raw) {}
    static Font make(const QString& family, double size, FontWeight weight, bool system);

    QFont m_font;
    double m_size = 13.0;
    FontWeight m_weight = FontWeight::Regular;
    bool m_system = true;
    bool m_monospacedDigits = false;
};

} // namespace ui
