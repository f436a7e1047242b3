/*
 * Keeps the figures of the three shared-window text styles in one constant table and answers the
 * style's queries from it. A style holds only its raw value, which rowOf turns into a table index.
 * Raw numbers from outside enter through fromRawValue, which rejects those without a row.
 */
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaTextStyle.h"

namespace styles {

namespace {

using ZTCocoaPackage::FigmaFontWeight;

// The rows of kRows are filled by position, so a change in the order of these fields must be made
// in each row too.
struct Row {
    const char* name;
    FigmaFontWeight weight;
    double size;
    float kern;
    double lineHeight;
    double boilerplateWidth;
    // Calibrated with kern_calibration against Inter (the installed system face).
    float systemFontInterpolation;
    float installedFontInterpolation;
};

// Raw values 7, 8, 9.
constexpr std::array<Row, 3> kRows{{
    {"popups_privacy_policy_buttons_body3", FigmaFontWeight::semibold, 14, 0.0f, 16, 1070, 0.0094f, 0.0f},
    {"popups_privacy_policy_title3", FigmaFontWeight::semibold, 24, 0.0f, 32, 1835, -0.3044f, 0.0f},
    {"popups_privacy_policy_subtitle2", FigmaFontWeight::medium, 14, -0.23f, 20, 1017, 0.0762f, -0.0106f},
}};

// Needs a raw value from 7 to 9 and does not check it: 8 gives index 1, the title row. The rows
// must therefore stay in raw value order.
const Row& rowOf(long long raw)
{
    return kRows[std::size_t(raw - 7)];
}

} // namespace

std::optional<ZTCommonCocoaControlsFigmaTextStyle> ZTCommonCocoaControlsFigmaTextStyle::fromRawValue(long long raw)
{
    // These bounds must match the number of rows in kRows and its first raw value.
    if (raw < 7 || raw > 9)
        return std::nullopt;
    return ZTCommonCocoaControlsFigmaTextStyle(Case(raw));
}

const std::array<ZTCommonCocoaControlsFigmaTextStyle, 3>& ZTCommonCocoaControlsFigmaTextStyle::allCases()
{
    static const std::array<ZTCommonCocoaControlsFigmaTextStyle, 3> cases{
        ZTCommonCocoaControlsFigmaTextStyle(popups_privacy_policy_buttons_body3),
        ZTCommonCocoaControlsFigmaTextStyle(popups_privacy_policy_title3),
        ZTCommonCocoaControlsFigmaTextStyle(popups_privacy_policy_subtitle2)};
    return cases;
}

ZTCocoaPackage::TextStyleData ZTCommonCocoaControlsFigmaTextStyle::textStyleData() const
{
    const Row& r = rowOf(m_value);
    // Also filled by position, but here the boilerplate width comes before the line height, the
    // reverse of Row. Both are doubles, so swapping them would still compile.
    return ZTCocoaPackage::TextStyleData{QStringLiteral("SF Pro Text"), r.weight, r.size, r.kern, r.boilerplateWidth,
        ZTCocoaPackage::TextStyleData::TextCase::original, r.lineHeight};
}

float ZTCommonCocoaControlsFigmaTextStyle::systemFontInterpolation() const
{
    return rowOf(m_value).systemFontInterpolation;
}
float ZTCommonCocoaControlsFigmaTextStyle::installedFontInterpolation() const
{
    return rowOf(m_value).installedFontInterpolation;
}
QString ZTCommonCocoaControlsFigmaTextStyle::name() const
{
    return QString::fromLatin1(rowOf(m_value).name);
}

} // namespace styles
