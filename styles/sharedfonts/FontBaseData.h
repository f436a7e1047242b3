#pragma once

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <functional>

namespace styles {

namespace ZTCocoaPackage {

// The key an installed face is remembered under.
struct FontBaseData {
    QString familyName;
    // The face's weight on the system's −1…1 scale.
    double thikness = 0;
    bool isItalic = false;

    friend bool operator==(const FontBaseData& a, const FontBaseData& b)
    {
        return a.familyName == b.familyName && a.thikness == b.thikness && a.isItalic == b.isItalic;
    }
};

} // namespace ZTCocoaPackage

} // namespace styles

template <>
struct std::hash<styles::ZTCocoaPackage::FontBaseData> {
    std::size_t operator()(const styles::ZTCocoaPackage::FontBaseData& key) const noexcept
    {
        std::size_t h = qHash(key.familyName);
        // −0 and +0 hash alike, as they compare equal.
        const double w = key.thikness == 0 ? 0.0 : key.thikness;
        h ^= std::hash<double>()(w) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<bool>()(key.isItalic) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};
