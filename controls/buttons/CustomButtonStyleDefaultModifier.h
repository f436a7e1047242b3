/*
 * Describes one style change as a value that can be stored, copied and shared before it is
 * applied. A static factory pairs a case with a payload of the matching type, and the private
 * constructor leaves the pairing to those factories. Later apply() reads the payload back by that
 * type. For keeping a change per button state, shared() turns the value into the pointer form.
 */
#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "controls/buttons/ButtonPaintStyle.h"
#include "controls/buttons/CustomButtonStyleModifier.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/drawing/Shadow.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"

namespace controls {

// One style field written with one value (textMargin writes the head and then the tail
// indent). The paint, radius and width cases clear the style's drawer caches as its setters do.
class CustomButtonStyleDefaultModifier : public CustomButtonStyleModifier {
public:
    // Each value needs a factory below and a branch in apply() that agree on the payload type; the
    // compiler does not check that they do.
    enum class Case {
        Font,
        Kern,
        BaseLineOffset,
        InitialBaseLineOffset,
        LineBreakMode,
        TextColor,
        AlternateTextColor,
        AlphaValueForDisabledState,
        TextMargin,
        CustomHeadIndent,
        CustomTailIndent,
        TighteningFactorForTruncation,
        CustomImage,
        CustomAlternateImage,
        BgFill,
        Border,
        AltBgFill,
        AltBorder,
        BgCornerRadius,
        BorderWidth,
        Shadow,
        AlternateShadow,
        UnderlineStyle,
    };

    static CustomButtonStyleDefaultModifier font(const ui::Font& font) { return {Case::Font, font}; }
    // The parameter type picks the variant alternative: kern(1) converts to float at the call and
    // is stored as float, which is what apply() reads. With a double parameter this would still
    // compile, but apply() would throw.
    static CustomButtonStyleDefaultModifier kern(float kern) { return {Case::Kern, kern}; }
    static CustomButtonStyleDefaultModifier baseLineOffset(float offset) { return {Case::BaseLineOffset, offset}; }
    static CustomButtonStyleDefaultModifier initialBaseLineOffset(float offset)
    {
        return {Case::InitialBaseLineOffset, offset};
    }
    static CustomButtonStyleDefaultModifier lineBreakMode(ui::LineBreakMode mode)
    {
        return {Case::LineBreakMode, mode};
    }
    static CustomButtonStyleDefaultModifier textColor(const ui::Color& color) { return {Case::TextColor, color}; }
    static CustomButtonStyleDefaultModifier alternateTextColor(const ui::Color& color)
    {
        return {Case::AlternateTextColor, color};
    }
    // Stored as a double, unlike kern and the offsets, because apply() reads this case as a
    // double. The range is not checked here.
    static CustomButtonStyleDefaultModifier alphaValueForDisabledState(double alpha)
    {
        return {Case::AlphaValueForDisabledState, alpha};
    }
    // Both values travel in one pair, so a single modifier sets the two indents; customHeadIndent
    // and customTailIndent each call one setter and leave the other indent alone.
    static CustomButtonStyleDefaultModifier textMargin(double head, double tail)
    {
        return {Case::TextMargin, std::pair{head, tail}};
    }
    static CustomButtonStyleDefaultModifier customHeadIndent(double indent) { return {Case::CustomHeadIndent, indent}; }
    static CustomButtonStyleDefaultModifier customTailIndent(double indent) { return {Case::CustomTailIndent, indent}; }
    static CustomButtonStyleDefaultModifier tighteningFactorForTruncation(float factor)
    {
        return {Case::TighteningFactorForTruncation, factor};
    }
    // std::nullopt is a value here: the modifier still runs and hands the setter an empty
    // optional. To leave the image alone, leave the modifier out.
    static CustomButtonStyleDefaultModifier customImage(std::optional<ui::Image> image)
    {
        return {Case::CustomImage, std::move(image)};
    }
    static CustomButtonStyleDefaultModifier customAlternateImage(std::optional<ui::Image> image)
    {
        return {Case::CustomAlternateImage, std::move(image)};
    }
    // An empty paint is stored as well, so a state without a fill can overwrite the one a previous
    // state set.
    static CustomButtonStyleDefaultModifier bgFill(std::optional<ButtonPaintStyle> paint)
    {
        return {Case::BgFill, std::move(paint)};
    }
    static CustomButtonStyleDefaultModifier border(std::optional<ButtonPaintStyle> paint)
    {
        return {Case::Border, std::move(paint)};
    }
    static CustomButtonStyleDefaultModifier altBgFill(std::optional<ButtonPaintStyle> paint)
    {
        return {Case::AltBgFill, std::move(paint)};
    }
    static CustomButtonStyleDefaultModifier altBorder(std::optional<ButtonPaintStyle> paint)
    {
        return {Case::AltBorder, std::move(paint)};
    }
    static CustomButtonStyleDefaultModifier bgCornerRadius(double radius) { return {Case::BgCornerRadius, radius}; }
    static CustomButtonStyleDefaultModifier borderWidth(double width) { return {Case::BorderWidth, width}; }
    static CustomButtonStyleDefaultModifier shadow(const ui::Shadow& shadow) { return {Case::Shadow, shadow}; }
    static CustomButtonStyleDefaultModifier alternateShadow(const ui::Shadow& shadow)
    {
        return {Case::AlternateShadow, shadow};
    }
    static CustomButtonStyleDefaultModifier underlineStyle(unsigned style) { return {Case::UnderlineStyle, style}; }

    Case kind() const { return m_case; }
    void apply(CustomButtonStyle& style) const override;
    // Copies this object to the heap, so the pointer outlives a temporary returned by a factory.
    // The pointee is const, so several states can hold the same one.
    CustomButtonStyleModifierPtr shared() const { return std::make_shared<CustomButtonStyleDefaultModifier>(*this); }

private:
    using Payload = std::variant<ui::Font, float, double, std::pair<double, double>, ui::LineBreakMode, ui::Color,
        std::optional<ui::Image>, std::optional<ButtonPaintStyle>, ui::Shadow, unsigned>;
    // Not explicit, which lets the factories return a braced case and value; the value converts to
    // Payload on the way in.
    CustomButtonStyleDefaultModifier(Case c, Payload payload) : m_case(c), m_payload(std::move(payload)) {}

    Case m_case;
    // The alternative held must match m_case; apply() relies on that and does not test it first.
    Payload m_payload;
};

} // namespace controls
