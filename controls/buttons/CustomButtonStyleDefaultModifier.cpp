/*
 * Carries out one stored change on a CustomButtonStyle. The case picks the setter and the payload
 * variant supplies the value, so apply() depends on the header's factories having paired the two
 * correctly. The modifier itself is not changed, so one instance can be applied to many styles,
 * and again at each state change.
 */
#include "controls/buttons/CustomButtonStyleDefaultModifier.h"

#include "controls/buttons/CustomButtonStyle.h"

namespace controls {

void CustomButtonStyleDefaultModifier::apply(CustomButtonStyle& style) const
{
    // Each reader names one exact variant alternative, with no conversion between float and
    // double: d() on a payload that holds a float throws std::bad_variant_access. A new case must
    // read the very type its factory stores.
    auto f = [this] { return std::get<float>(m_payload); };
    auto d = [this] { return std::get<double>(m_payload); };
    auto paint = [this] { return std::get<std::optional<ButtonPaintStyle>>(m_payload); };
    auto image = [this] { return std::get<std::optional<ui::Image>>(m_payload); };
    // There is no default branch, so a case added to the enum without a branch here changes
    // nothing when applied.
    switch (m_case) {
    case Case::Font:
        style.setFont(std::get<ui::Font>(m_payload));
        break;
    case Case::Kern:
        style.setKern(f());
        break;
    case Case::BaseLineOffset:
        style.setFontBaselineOffset(f());
        break;
    case Case::InitialBaseLineOffset:
        style.setInitialBaseLineOffset(f());
        break;
    case Case::LineBreakMode:
        style.setLineBreakMode(std::get<ui::LineBreakMode>(m_payload));
        break;
    case Case::TextColor:
        style.setTextColor(std::get<ui::Color>(m_payload));
        break;
    case Case::AlternateTextColor:
        style.setAlternateTextColor(std::get<ui::Color>(m_payload));
        break;
    case Case::AlphaValueForDisabledState:
        style.setAlphaValueForDisabledState(d());
        break;
    case Case::TextMargin: {
        // These are the setters CustomHeadIndent and CustomTailIndent use, so the last modifier
        // applied decides: textMargin(8, 4) followed by customTailIndent(0) sends head 8 and a
        // final tail of 0.
        const auto [head, tail] = std::get<std::pair<double, double>>(m_payload);
        style.setHeadIndent(head);
        style.setTailIndent(tail);
        break;
    }
    case Case::CustomHeadIndent:
        style.setHeadIndent(d());
        break;
    case Case::CustomTailIndent:
        style.setTailIndent(d());
        break;
    case Case::TighteningFactorForTruncation:
        style.setTighteningFactorForTruncation(f());
        break;
    case Case::CustomImage:
        // An empty optional goes to the setter too; it does not mean that the field is skipped.
        style.setImage(image());
        break;
    case Case::CustomAlternateImage:
        style.setAlternateImage(image());
        break;
    case Case::BgFill:
        style.setBgFill(paint());
        break;
    case Case::Border:
        style.setBgBorder(paint());
        break;
    case Case::AltBgFill:
        style.setAltBgFill(paint());
        break;
    case Case::AltBorder:
        style.setAltBgBorder(paint());
        break;
    case Case::BgCornerRadius:
        style.setBgCornerRadius(d());
        break;
    case Case::BorderWidth:
        style.setBorderWidth(d());
        break;
    case Case::Shadow:
        style.setShadow(std::get<ui::Shadow>(m_payload));
        break;
    case Case::AlternateShadow:
        style.setAlternateShadow(std::get<ui::Shadow>(m_payload));
        break;
    case Case::UnderlineStyle:
        style.setUnderlineStyle(std::get<unsigned>(m_payload));
        break;
    }
}

} // namespace controls
