#pragma once

#include <memory>
#include <optional>

#include "controls/buttons/ButtonBackgroundDrawer.h"
#include "controls/buttons/ButtonPaintStyle.h"
#include "platform/ui/controls/ButtonCell.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/drawing/Image.h"
#include "platform/ui/drawing/Shadow.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/ParagraphStyle.h"

namespace controls {

class CustomButtonAttributedStringGenerator;

// The whole look of one styled button: title attributes, paragraph settings, images, disabled
// alpha, cell background style and the paints of a normal and an alternate (pressed)
// background. Each button owns one; modifiers change it, then the button pushes it into its
// two title generators and refreshes. The two background drawers are cached until one of the
// six background fields changes.
class CustomButtonStyle {
public:
    CustomButtonStyle();
    CustomButtonStyle(const CustomButtonStyle&) = delete;
    CustomButtonStyle& operator=(const CustomButtonStyle&) = delete;

    const std::optional<ui::Font>& font() const { return m_font; }
    void setFont(std::optional<ui::Font> font) { m_font = std::move(font); }
    const ui::Color& textColor() const { return m_textColor; }
    void setTextColor(const ui::Color& color) { m_textColor = color; }
    const std::optional<ui::Color>& alternateTextColor() const { return m_alternateTextColor; }
    void setAlternateTextColor(std::optional<ui::Color> color) { m_alternateTextColor = std::move(color); }
    float fontBaselineOffset() const { return m_fontBaselineOffset; }
    void setFontBaselineOffset(float offset) { m_fontBaselineOffset = offset; }
    float initialBaseLineOffset() const { return m_initialBaseLineOffset; }
    void setInitialBaseLineOffset(float offset) { m_initialBaseLineOffset = offset; }
    // Extra width added to the button's intrinsic width.
    double horizontalContentSizeIncrease() const { return m_horizontalContentSizeIncrease; }
    void setHorizontalContentSizeIncrease(double increase) { m_horizontalContentSizeIncrease = increase; }
    // Lower bound of the button's intrinsic width.
    std::optional<double> minContentWidth() const { return m_minContentWidth; }
    void setMinContentWidth(std::optional<double> width) { m_minContentWidth = width; }
    double headIndent() const { return m_headIndent; }
    void setHeadIndent(double indent) { m_headIndent = indent; }
    // Inset from the trailing edge, as a positive number.
    double tailIndent() const { return m_tailIndent; }
    void setTailIndent(double indent) { m_tailIndent = indent; }
    ui::TextAlignment alignment() const { return m_alignment; }
    void setAlignment(ui::TextAlignment alignment) { m_alignment = alignment; }
    ui::LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(ui::LineBreakMode mode) { m_lineBreakMode = mode; }
    bool allowsDefaultTighteningForTruncation() const { return m_allowsDefaultTightening; }
    void setAllowsDefaultTighteningForTruncation(bool on) { m_allowsDefaultTightening = on; }
    // Kept for callers; the text engine has no tightening before truncation.
    float tighteningFactorForTruncation() const { return m_tighteningFactor; }
    void setTighteningFactorForTruncation(float factor) { m_tighteningFactor = factor; }
    double alphaValueForDisabledState() const { return m_alphaValueForDisabledState; }
    void setAlphaValueForDisabledState(double alpha) { m_alphaValueForDisabledState = alpha; }
    const std::optional<ui::Image>& image() const { return m_image; }
    void setImage(std::optional<ui::Image> image) { m_image = std::move(image); }
    const std::optional<ui::Image>& alternateImage() const { return m_alternateImage; }
    void setAlternateImage(std::optional<ui::Image> image) { m_alternateImage = std::move(image); }
    ui::BackgroundStyle backgroundStyle() const { return m_backgroundStyle; }
    void setBackgroundStyle(ui::BackgroundStyle style) { m_backgroundStyle = style; }
    unsigned underlineStyle() const { return m_underlineStyle; }
    void setUnderlineStyle(unsigned style) { m_underlineStyle = style; }
    // None leaves the generators' kerning as it was at the next push.
    std::optional<float> kern() const { return m_kern; }
    void setKern(std::optional<float> kern) { m_kern = kern; }
    const std::optional<ui::Shadow>& shadow() const { return m_shadow; }
    void setShadow(std::optional<ui::Shadow> shadow) { m_shadow = std::move(shadow); }
    const std::optional<ui::Shadow>& alternateShadow() const { return m_alternateShadow; }
    void setAlternateShadow(std::optional<ui::Shadow> shadow) { m_alternateShadow = std::move(shadow); }

    const std::optional<ButtonPaintStyle>& bgFill() const { return m_bgFill; }
    void setBgFill(std::optional<ButtonPaintStyle> paint);
    const std::optional<ButtonPaintStyle>& bgBorder() const { return m_bgBorder; }
    void setBgBorder(std::optional<ButtonPaintStyle> paint);
    const std::optional<ButtonPaintStyle>& altBgFill() const { return m_altBgFill; }
    void setAltBgFill(std::optional<ButtonPaintStyle> paint);
    const std::optional<ButtonPaintStyle>& altBgBorder() const { return m_altBgBorder; }
    void setAltBgBorder(std::optional<ButtonPaintStyle> paint);
    double bgCornerRadius() const { return m_bgCornerRadius; }
    void setBgCornerRadius(double radius);
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);

    // None while neither fill nor border is set; otherwise a copy of the cached drawer.
    std::optional<ButtonBackgroundDrawer> backgroundDrawer() const;
    std::optional<ButtonBackgroundDrawer> alternateBackgroundDrawer() const;
    // Whether a drawer is cached now (tests).
    bool hasCachedDrawer() const { return m_cachedDrawer.has_value(); }
    bool hasAltCachedDrawer() const { return m_altCachedDrawer.has_value(); }

    // The title paragraph style: one object for the style's whole life.
    const std::shared_ptr<ui::ParagraphStyle>& paragraphStyle() const { return m_paragraphStyle; }

    // Rebuilds the paragraph style and pushes the text attributes into the normal and the
    // alternate generator.
    void updateParagraphStyle(
        CustomButtonAttributedStringGenerator& normal, CustomButtonAttributedStringGenerator& alternate);
    // The same push, under the name the layer-based buttons use.
    void updateGenerators(
        CustomButtonAttributedStringGenerator& normal, CustomButtonAttributedStringGenerator& alternate)
    {
        updateParagraphStyle(normal, alternate);
    }

private:
    std::optional<ui::Font> m_font;
    ui::Color m_textColor = ui::Color::black();
    std::optional<ui::Color> m_alternateTextColor;
    float m_fontBaselineOffset = 0;
    float m_initialBaseLineOffset = 0;
    double m_horizontalContentSizeIncrease = 0;
    std::optional<double> m_minContentWidth;
    double m_headIndent = 0;
    double m_tailIndent = 0;
    ui::TextAlignment m_alignment = ui::TextAlignment::Natural;
    ui::LineBreakMode m_lineBreakMode = ui::LineBreakMode::ByClipping;
    bool m_allowsDefaultTightening = false;
    float m_tighteningFactor = 1.0f;
    double m_alphaValueForDisabledState = 0.5;
    std::optional<ui::Image> m_image;
    std::optional<ui::Image> m_alternateImage;
    ui::BackgroundStyle m_backgroundStyle = ui::BackgroundStyle::Normal;
    unsigned m_underlineStyle = 0;
    std::optional<float> m_kern;
    std::optional<ui::Shadow> m_shadow;
    std::optional<ui::Shadow> m_alternateShadow;
    std::optional<ButtonPaintStyle> m_bgFill;
    std::optional<ButtonPaintStyle> m_bgBorder;
    std::optional<ButtonPaintStyle> m_altBgFill;
    std::optional<ButtonPaintStyle> m_altBgBorder;
    double m_bgCornerRadius = 0;
    double m_borderWidth = 1.0;
    mutable std::optional<ButtonBackgroundDrawer> m_cachedDrawer;
    mutable std::optional<ButtonBackgroundDrawer> m_altCachedDrawer;
    std::shared_ptr<ui::ParagraphStyle> m_paragraphStyle;
};

} // namespace controls
