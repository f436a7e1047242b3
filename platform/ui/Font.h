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

    double pointSize() const { return size_; }
    FontWeight weight() const { return weight_; }
    QString familyName() const;
    bool isSystemFont() const { return system_; }
    bool isMonospacedDigit() const { return monospacedDigits_; }
    bool isItalic() const { return font_.italic(); }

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

    const QFont& qfont() const { return font_; }
    friend bool operator==(const Font& a, const Font& b)
    {
        return a.font_ == b.font_ && a.size_ == b.size_ && a.weight_ == b.weight_ && a.system_ == b.system_;
    }

private:
    struct Raw {};
    explicit Font(Raw) {}
    static Font make(const QString& family, double size, FontWeight weight, bool system);

    QFont font_;
    double size_ = 13.0;
    FontWeight weight_ = FontWeight::Regular;
    bool system_ = true;
    bool monospacedDigits_ = false;
};

} // namespace ui
