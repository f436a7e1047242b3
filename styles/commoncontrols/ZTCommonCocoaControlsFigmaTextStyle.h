/*
 * Defines a small value type that wraps one enumerator and, as a FigmaTextStyle, supplies the
 * style's data, name and interpolations. The figures are looked up by value on each query, so
 * copies are cheap and carry no state beyond the enumerator.
 */
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "styles/sharedstyles/FigmaTextStyle.h"

namespace styles {

// The shared windows' text styles (the legal consent window's title, body and buttons).
class ZTCommonCocoaControlsFigmaTextStyle : public ZTFigmaStyles::FigmaTextStyle {
public:
    // The numbers select rows in the style table, so a new case needs a row at the matching place,
    // a wider range in fromRawValue and an entry in allCases.
    enum Case : long long {
        popups_privacy_policy_buttons_body3 = 7,
        popups_privacy_policy_title3 = 8,
        popups_privacy_policy_subtitle2 = 9,
    };

    // Not explicit, so an enumerator can be passed where a style is expected.
    constexpr ZTCommonCocoaControlsFigmaTextStyle(Case value) : m_value(value) {}
    // 7, 8 and 9 give their style; anything else none.
    static std::optional<ZTCommonCocoaControlsFigmaTextStyle> fromRawValue(long long raw);
    static const std::array<ZTCommonCocoaControlsFigmaTextStyle, 3>& allCases();

    constexpr Case value() const { return m_value; }
    constexpr long long rawValue() const { return m_value; }

    ZTCocoaPackage::TextStyleData textStyleData() const override;
    float systemFontInterpolation() const override;
    float installedFontInterpolation() const override;
    QString name() const override;

    friend constexpr bool operator==(
        const ZTCommonCocoaControlsFigmaTextStyle& a, const ZTCommonCocoaControlsFigmaTextStyle& b)
    {
        return a.m_value == b.m_value;
    }

private:
    Case m_value;
};

} // namespace styles

template <>
struct std::hash<styles::ZTCommonCocoaControlsFigmaTextStyle> {
    std::size_t operator()(const styles::ZTCommonCocoaControlsFigmaTextStyle& s) const noexcept
    {
        // Uses the same value as equality, so equal styles hash alike.
        return std::hash<long long>()(s.rawValue());
    }
};
