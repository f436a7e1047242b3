/*
 * Holds the table of text styles and answers questions about one style by its raw value.
 * styleParameters() reads a list converted once from the table, while name() and interpolation()
 * read the table itself, so both share the same order. effectiveKern() corrects the style's kern
 * by the interpolation, whereas attributes() passes on the table's kern as it is.
 */
#include "styles/FigmaTextStyle.h"

#include <utility>
#include <vector>

namespace styles {

namespace {

// Marks a missing line height. The comparison with it in parameters() is exact, which works
// because -1 has an exact double form.
constexpr double kNone = -1;

struct Row {
    const char* name;
    const char* family;
    FigmaFontWeight weight;
    double size;
    // Zero is a real value here, not a missing one: it reaches attributes() and sets a kern of 0.
    float kern;
    double lineHeight; // kNone: the style has none
    // Copied into the style's data; effectiveKern() does not read it, so a new width alone leaves
    // the kern unchanged.
    double boilerplateWidth;
    // Calibrated with kern_calibration against Inter (the installed system face).
    float interpolation;
};

// Row n belongs to the case with raw value n: caption1 is row 0 and title3 row 50. Moving a row
// without its enum case gives styles each other's font and name. Extra rows do not compile, but
// missing ones leave zeroed entries with a null name at the end.
constexpr std::array<Row, FigmaTextStyle::caseCount> kRows{{
    {"caption1", "SF Pro Display", FigmaFontWeight::regular, 11, 0.0f, kNone, 706, 0.6275f},
    {"fda_body1", "SF Pro Text", FigmaFontWeight::regular, 14, 0.0f, 19, 1025, 0.1656f},
    {"fda_body3", "SF Pro Text", FigmaFontWeight::semibold, 14, -0.15f, 19, 1048, 0.0156f},
    {"fda_body4", "SF Pro Text", FigmaFontWeight::bold, 14, -0.31f, 24, 1050, -0.0819f},
    {"fda_largetitle3", "SF Pro Text", FigmaFontWeight::semibold, 24, 0.07f, 30, 1845, -0.2969f},
    {"fda_subtitle3", "SF Pro Text", FigmaFontWeight::semibold, 15, -0.23f, 20, 1112, 0.0937f},
    {"fda_title1", "SF Pro Text", FigmaFontWeight::regular, 16, -0.31f, 21, 1125, 0.3281f},
    {"help_desk_large_title", "SF Pro Text", FigmaFontWeight::bold, 24, 0.07f, 30, 1889, -0.4688f},
    {"help_desk_body1", "SF Pro Text", FigmaFontWeight::regular, 16, -0.31f, 21, 1125, 0.3281f},
    {"help_desk_caption3", "SF Pro Text", FigmaFontWeight::semibold, 13, -0.08f, 18, 982, -0.0625f},
    {"large_title", "SF Pro Text", FigmaFontWeight::bold, 22, 0.0f, 22, 1722, -0.0994f},
    {"link", "SF Pro Text", FigmaFontWeight::semibold, 13, 0.0f, 16, 994, -0.0606f},
    {"nano1", "SF Mono", FigmaFontWeight::semibold, 13, 0.0f, kNone, 1214, -0.2500f},
    {"note", "SF Pro Text", FigmaFontWeight::medium, 12, 0.0f, 16, 901, -0.0781f},
    {"popups_1", "SF Pro Text", FigmaFontWeight::regular, 17, 0.0f, 22, 1245, 0.4612f},
    {"popups_2", "SF Pro Text", FigmaFontWeight::semibold, 17, 0.0f, 22, 1299, 0.2581f},
    {"popups_caption2", "SF Pro Text", FigmaFontWeight::medium, 14, 0.0f, 16, 1051, 0.0562f},
    {"popups_link_1", "SF Pro Text", FigmaFontWeight::medium, 12, 0.0f, 16, 901, -0.0781f},
    {"popups_subheadline", "SF Pro Text", FigmaFontWeight::bold, 13, -0.08f, 18, 1006, -0.1406f},
    {"popups_subtitle4", "SF Pro Text", FigmaFontWeight::medium, 14, 0.0f, 18, 1051, 0.0562f},
    {"popups_text01", "SF Pro Text", FigmaFontWeight::medium, 13, -0.08f, 22, 964, 0.0156f},
    {"popups_text02", "SF Pro Text", FigmaFontWeight::bold, 13, -0.08f, 22, 1006, -0.1406f},
    {"popups_text2", "SF Pro Text", FigmaFontWeight::medium, 12, -0.08f, 18, 889, -0.0644f},
    {"popups_text3", "SF Pro Text", FigmaFontWeight::bold, 12, 0.0f, 24, 940, -0.2188f},
    {"popups_text4", "SF Pro Text", FigmaFontWeight::medium, 13, -0.08f, 18, 964, 0.0156f},
    {"popups_title0", "SF Pro Display", FigmaFontWeight::bold, 22, -0.26f, 27, 1502, 1.1094f},
    {"popups_title1", "SF Pro Text", FigmaFontWeight::bold, 15, -0.23f, 20, 1140, -0.0313f},
    {"popups_title2", "SF Pro Text", FigmaFontWeight::bold, 16, -0.31f, 21, 1206, 0.0469f},
    {"popups_title3", "SF Pro Text", FigmaFontWeight::semibold, 14, 0.0f, 27, 1070, 0.0094f},
    {"popups_body2", "SF Pro Text", FigmaFontWeight::bold, 14, -0.15f, 19, 1074, -0.0938f},
    {"popups_caption1", "SF Pro Text", FigmaFontWeight::regular, 13, 0.0f, 16, 952, 0.0956f},
    {"popups_caption4", "SF Pro Text", FigmaFontWeight::regular, 11, 0.06f, 13, 815, -0.0469f},
    {"preferences_body104", "SF Pro Text", FigmaFontWeight::bold, 16, -0.31f, 18, 1206, 0.0469f},
    {"preferences_body2", "SF Pro Text", FigmaFontWeight::medium, 14, -0.15f, 19, 1029, 0.0781f},
    {"text_button1", "SF Pro Text", FigmaFontWeight::bold, 13, -0.2f, 16, 988, -0.1513f},
    {"text_button2", "SF Pro Text", FigmaFontWeight::semibold, 14, -0.2f, 24, 1040, 0.0281f},
    {"text_button3", "SF Pro Text", FigmaFontWeight::semibold, 11, 0.0f, 14, 841, -0.1694f},
    {"text_button4", "SF Pro Text", FigmaFontWeight::bold, 13, 0.06f, 13, 1027, -0.1413f},
    {"text_button6", "SF Pro Text", FigmaFontWeight::medium, 13, -0.2f, 16, 946, 0.0050f},
    {"text_button7", "SF Pro Text", FigmaFontWeight::bold, 15, -0.2f, 16, 1145, -0.0325f},
    {"text_preferences", "SF Pro Text", FigmaFontWeight::semibold, 14, 0.06f, 13, 1079, 0.0069f},
    {"body1", "SF Pro Text", FigmaFontWeight::regular, 12, -0.35f, 14, 826, 0.0094f},
    {"body2", "SF Pro Text", FigmaFontWeight::medium, 12, -0.35f, 14, 849, -0.0688f},
    {"caption", "SF Pro Text", FigmaFontWeight::medium, 13, 0.0f, 14, 976, 0.0019f},
    {"caption2", "SF Pro Text", FigmaFontWeight::bold, 11, 0.0f, 14, 861, -0.2475f},
    {"caption3", "SF Pro Text", FigmaFontWeight::semibold, 13, 0.0f, 14, 994, -0.0606f},
    {"caption5", "SF Pro Text", FigmaFontWeight::medium, 11, 0.0f, 14, 826, -0.1381f},
    {"footnote1", "SF Pro Text", FigmaFontWeight::semibold, 12, 0.0f, 14, 917, -0.1250f},
    {"title1", "SF Pro Text", FigmaFontWeight::medium, 22, 0.0f, 20, 1651, 0.1350f},
    {"title2", "SF Pro Text", FigmaFontWeight::semibold, 15, 0.0f, 22, 1147, 0.0737f},
    {"title3", "SF Pro Text", FigmaFontWeight::semibold, 14, 0.0f, 14, 1070, 0.0094f},
}};

const std::vector<TextStyleData>& parameters()
{
    // Converted on the first call and const afterwards, so references into the vector stay valid
    // for later callers.
    static const std::vector<TextStyleData> data = [] {
        std::vector<TextStyleData> v;
        v.reserve(kRows.size());
        for (const Row& r : kRows) {
            std::optional<double> lineHeight;
            // caption1 and nano1 end up with no line height here, rather than one of -1.
            if (r.lineHeight != kNone)
                lineHeight = r.lineHeight;
            // The values are positional, and the width goes before the line height, the reverse of
            // their order in Row.
            v.push_back(
                TextStyleData{QString::fromLatin1(r.family), r.weight, r.size, r.kern, r.boilerplateWidth, lineHeight});
        }
        return v;
    }();
    return data;
}

} // namespace

std::optional<FigmaTextStyle> FigmaTextStyle::fromRawValue(long long raw)
{
    // 50 gives title3, while -1 and 51 give none.
    if (raw < 0 || raw >= caseCount)
        return std::nullopt;
    return FigmaTextStyle(Case(raw));
}

const std::array<FigmaTextStyle, FigmaTextStyle::caseCount>& FigmaTextStyle::allCases()
{
    // The index pack expands to 0 through 50, so the array follows raw value order. The elements
    // have no default constructor, so they are all built in one initialiser instead of being
    // filled in by a loop.
    static const auto cases = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<FigmaTextStyle, caseCount>{FigmaTextStyle(Case(I))...};
    }
    (std::make_index_sequence<caseCount>());
    return cases;
}

const TextStyleData& FigmaTextStyle::styleParameters() const
{
    // There is no range check: the value must be a listed case, which fromRawValue() ensures for
    // raw numbers.
    return parameters()[std::size_t(rawValue())];
}
QString FigmaTextStyle::name() const
{
    return QString::fromLatin1(kRows[std::size_t(rawValue())].name);
}
float FigmaTextStyle::interpolation() const
{
    return kRows[std::size_t(rawValue())].interpolation;
}

float FigmaTextStyle::effectiveKern(std::optional<float> kern, std::optional<float> interpolation) const
{
    // A given kern wins even over a given interpolation: 0.5 with 0.2 returns 0.5.
    if (kern)
        return *kern;
    const float base = styleParameters().kern.value_or(0.0f);
    // For fda_body3 this is -0.15 - 0.0156 = -0.1656. A negative interpolation widens the text
    // instead: large_title gives 0 + 0.0994. Passing 0 is not the same as passing none; it returns
    // the base kern.
    return base - interpolation.value_or(this->interpolation());
}

ui::TextAttributes FigmaTextStyle::attributes() const
{
    ui::TextAttributes a;
    a.font = font();
    // For fda_body3 this sets -0.15, not the -0.1656 of effectiveKern(), so the two must not be
    // swapped for each other.
    if (auto k = styleParameters().kern)
        a.kern = double(*k);
    return a;
}

} // namespace styles
