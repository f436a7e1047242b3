#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/Font.h"
#include "styles/TextStyleData.h"

namespace styles {

// The application's 51 named text styles.
class FigmaTextStyle {
public:
    enum Case : int {
        caption1 = 0,
        fda_body1 = 1,
        fda_body3 = 2,
        fda_body4 = 3,
        fda_largetitle3 = 4,
        fda_subtitle3 = 5,
        fda_title1 = 6,
        help_desk_large_title = 7,
        help_desk_body1 = 8,
        help_desk_caption3 = 9,
        large_title = 10,
        link = 11,
        nano1 = 12,
        note = 13,
        popups_1 = 14,
        popups_2 = 15,
        popups_caption2 = 16,
        popups_link_1 = 17,
        popups_subheadline = 18,
        popups_subtitle4 = 19,
        popups_text01 = 20,
        popups_text02 = 21,
        popups_text2 = 22,
        popups_text3 = 23,
        popups_text4 = 24,
        popups_title0 = 25,
        popups_title1 = 26,
        popups_title2 = 27,
        popups_title3 = 28,
        popups_body2 = 29,
        popups_caption1 = 30,
        popups_caption4 = 31,
        preferences_body104 = 32,
        preferences_body2 = 33,
        text_button1 = 34,
        text_button2 = 35,
        text_button3 = 36,
        text_button4 = 37,
        text_button6 = 38,
        text_button7 = 39,
        text_preferences = 40,
        body1 = 41,
        body2 = 42,
        caption = 43,
        caption2 = 44,
        caption3 = 45,
        caption5 = 46,
        footnote1 = 47,
        title1 = 48,
        title2 = 49,
        title3 = 50,
    };
    static constexpr int caseCount = 51;

    constexpr FigmaTextStyle(Case value) : m_value(value) {}
    // 0…50 give their case; anything else none.
    static std::optional<FigmaTextStyle> fromRawValue(long long raw);
    static const std::array<FigmaTextStyle, caseCount>& allCases();

    constexpr Case value() const { return m_value; }
    constexpr int rawValue() const { return int(m_value); }
    constexpr operator Case() const { return m_value; }

    const TextStyleData& styleParameters() const;
    QString name() const;
    // The amount the style's kern is lowered by so that the sample keeps its design width in
    // the installed system face.
    float interpolation() const;
    ui::Font font() const { return styleParameters().font(); }

    // The given kern unchanged, else the style's kern (0 when none) minus the given
    // interpolation, else minus the style's.
    float effectiveKern(
        std::optional<float> kern = std::nullopt, std::optional<float> interpolation = std::nullopt) const;
    // The font, and the table's kern (without the interpolation).
    ui::TextAttributes attributes() const;

    friend constexpr bool operator==(FigmaTextStyle a, FigmaTextStyle b) { return a.m_value == b.m_value; }

private:
    Case m_value;
};

} // namespace styles

template <>
struct std::hash<styles::FigmaTextStyle> {
    std::size_t operator()(styles::FigmaTextStyle s) const noexcept { return std::hash<int>()(s.rawValue()); }
};
