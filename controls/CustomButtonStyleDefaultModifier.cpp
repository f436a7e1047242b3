#include "controls/CustomButtonStyleDefaultModifier.h"

#include "controls/CustomButtonStyle.h"

void CustomButtonStyleDefaultModifier::apply(CustomButtonStyle& style) const
{
    auto f = [this] { return std::get<float>(payload_); };
    auto d = [this] { return std::get<double>(payload_); };
    auto paint = [this] { return std::get<std::optional<ButtonPaintStyle>>(payload_); };
    auto image = [this] { return std::get<std::optional<ui::Image>>(payload_); };
    switch (case_) {
    case Case::Font: style.setFont(std::get<ui::Font>(payload_)); break;
    case Case::Kern: style.setKern(f()); break;
    case Case::BaseLineOffset: style.setFontBaselineOffset(f()); break;
    case Case::InitialBaseLineOffset: style.setInitialBaseLineOffset(f()); break;
    case Case::LineBreakMode: style.setLineBreakMode(std::get<ui::LineBreakMode>(payload_)); break;
    case Case::TextColor: style.setTextColor(std::get<ui::Color>(payload_)); break;
    case Case::AlternateTextColor: style.setAlternateTextColor(std::get<ui::Color>(payload_)); break;
    case Case::AlphaValueForDisabledState: style.setAlphaValueForDisabledState(d()); break;
    case Case::TextMargin: {
        const auto [head, tail] = std::get<std::pair<double, double>>(payload_);
        style.setHeadIndent(head);
        style.setTailIndent(tail);
        break;
    }
    case Case::CustomHeadIndent: style.setHeadIndent(d()); break;
    case Case::CustomTailIndent: style.setTailIndent(d()); break;
    case Case::TighteningFactorForTruncation: style.setTighteningFactorForTruncation(f()); break;
    case Case::CustomImage: style.setImage(image()); break;
    case Case::CustomAlternateImage: style.setAlternateImage(image()); break;
    case Case::BgFill: style.setBgFill(paint()); break;
    case Case::Border: style.setBgBorder(paint()); break;
    case Case::AltBgFill: style.setAltBgFill(paint()); break;
    case Case::AltBorder: style.setAltBgBorder(paint()); break;
    case Case::BgCornerRadius: style.setBgCornerRadius(d()); break;
    case Case::BorderWidth: style.setBorderWidth(d()); break;
    case Case::Shadow: style.setShadow(std::get<ui::Shadow>(payload_)); break;
    case Case::AlternateShadow: style.setAlternateShadow(std::get<ui::Shadow>(payload_)); break;
    case Case::UnderlineStyle: style.setUnderlineStyle(std::get<unsigned>(payload_)); break;
    }
}
