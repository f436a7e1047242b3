#pragma once

#include <memory>
#include <optional>

#include "controls/ButtonBackgroundDrawer.h"
#include "controls/ButtonPaintStyle.h"
#include "platform/ui/ButtonCell.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParagraphStyle.h"
#include "platform/ui/Shadow.h"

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

    const std::optional<ui::Font>& font() const { return font_; }
    void setFont(std::optional<ui::Font> font) { font_ = std::move(font); }
    const ui::Color& textColor() const { return textColor_; }
    void setTextColor(const ui::Color& color) { textColor_ = color; }
    const std::optional<ui::Color>& alternateTextColor() const { return alternateTextColor_; }
    void setAlternateTextColor(std::optional<ui::Color> color) { alternateTextColor_ = std::move(color); }
    float fontBaselineOffset() const { return fontBaselineOffset_; }
    void setFontBaselineOffset(float offset) { fontBaselineOffset_ = offset; }
    float initialBaseLineOffset() const { return initialBaseLineOffset_; }
    void setInitialBaseLineOffset(float offset) { initialBaseLineOffset_ = offset; }
    // Extra width added to the button's intrinsic width.
    double horizontalContentSizeIncrease() const { return horizontalContentSizeIncrease_; }
    void setHorizontalContentSizeIncrease(double increase) { horizontalContentSizeIncrease_ = increase; }
    // Lower bound of the button's intrinsic width.
    std::optional<double> minContentWidth() const { return minContentWidth_; }
    void setMinContentWidth(std::optional<double> width) { minContentWidth_ = width; }
    double headIndent() const { return headIndent_; }
    void setHeadIndent(double indent) { headIndent_ = indent; }
    // Inset from the trailing edge, as a positive number.
    double tailIndent() const { return tailIndent_; }
    void setTailIndent(double indent) { tailIndent_ = indent; }
    ui::TextAlignment alignment() const { return alignment_; }
    void setAlignment(ui::TextAlignment alignment) { alignment_ = alignment; }
    ui::LineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(ui::LineBreakMode mode) { lineBreakMode_ = mode; }
    bool allowsDefaultTighteningForTruncation() const { return allowsDefaultTightening_; }
    void setAllowsDefaultTighteningForTruncation(bool on) { allowsDefaultTightening_ = on; }
    // Kept for callers; the text engine has no tightening before truncation.
    float tighteningFactorForTruncation() const { return tighteningFactor_; }
    void setTighteningFactorForTruncation(float factor) { tighteningFactor_ = factor; }
    double alphaValueForDisabledState() const { return alphaValueForDisabledState_; }
    void setAlphaValueForDisabledState(double alpha) { alphaValueForDisabledState_ = alpha; }
    const std::optional<ui::Image>& image() const { return image_; }
    void setImage(std::optional<ui::Image> image) { image_ = std::move(image); }
    const std::optional<ui::Image>& alternateImage() const { return alternateImage_; }
    void setAlternateImage(std::optional<ui::Image> image) { alternateImage_ = std::move(image); }
    ui::BackgroundStyle backgroundStyle() const { return backgroundStyle_; }
    void setBackgroundStyle(ui::BackgroundStyle style) { backgroundStyle_ = style; }
    unsigned underlineStyle() const { return underlineStyle_; }
    void setUnderlineStyle(unsigned style) { underlineStyle_ = style; }
    // None leaves the generators' kerning as it was at the next push.
    std::optional<float> kern() const { return kern_; }
    void setKern(std::optional<float> kern) { kern_ = kern; }
    const std::optional<ui::Shadow>& shadow() const { return shadow_; }
    void setShadow(std::optional<ui::Shadow> shadow) { shadow_ = std::move(shadow); }
    const std::optional<ui::Shadow>& alternateShadow() const { return alternateShadow_; }
    void setAlternateShadow(std::optional<ui::Shadow> shadow) { alternateShadow_ = std::move(shadow); }

    const std::optional<ButtonPaintStyle>& bgFill() const { return bgFill_; }
    void setBgFill(std::optional<ButtonPaintStyle> paint);
    const std::optional<ButtonPaintStyle>& bgBorder() const { return bgBorder_; }
    void setBgBorder(std::optional<ButtonPaintStyle> paint);
    const std::optional<ButtonPaintStyle>& altBgFill() const { return altBgFill_; }
    void setAltBgFill(std::optional<ButtonPaintStyle> paint);
    const std::optional<ButtonPaintStyle>& altBgBorder() const { return altBgBorder_; }
    void setAltBgBorder(std::optional<ButtonPaintStyle> paint);
    double bgCornerRadius() const { return bgCornerRadius_; }
    void setBgCornerRadius(double radius);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);

    // None while neither fill nor border is set; otherwise a copy of the cached drawer.
    std::optional<ButtonBackgroundDrawer> backgroundDrawer() const;
    std::optional<ButtonBackgroundDrawer> alternateBackgroundDrawer() const;
    // Whether a drawer is cached now (tests).
    bool hasCachedDrawer() const { return cachedDrawer_.has_value(); }
    bool hasAltCachedDrawer() const { return altCachedDrawer_.has_value(); }

    // The title paragraph style: one object for the style's whole life.
    const std::shared_ptr<ui::ParagraphStyle>& paragraphStyle() const { return paragraphStyle_; }

    // Rebuilds the paragraph style and pushes the text attributes into the normal and the
    // alternate generator.
    void updateParagraphStyle(CustomButtonAttributedStringGenerator& normal,
                              CustomButtonAttributedStringGenerator& alternate);
    // The same push, under the name the layer-based buttons use.
    void updateGenerators(CustomButtonAttributedStringGenerator& normal, CustomButtonAttributedStringGenerator& alternate)
    {
        updateParagraphStyle(normal, alternate);
    }

private:
    std::optional<ui::Font> font_;
    ui::Color textColor_ = ui::Color::black();
    std::optional<ui::Color> alternateTextColor_;
    float fontBaselineOffset_ = 0;
    float initialBaseLineOffset_ = 0;
    double horizontalContentSizeIncrease_ = 0;
    std::optional<double> minContentWidth_;
    double headIndent_ = 0;
    double tailIndent_ = 0;
    ui::TextAlignment alignment_ = ui::TextAlignment::Natural;
    ui::LineBreakMode lineBreakMode_ = ui::LineBreakMode::ByClipping;
    bool allowsDefaultTightening_ = false;
    float tighteningFactor_ = 1.0f;
    double alphaValueForDisabledState_ = 0.5;
    std::optional<ui::Image> image_;
    std::optional<ui::Image> alternateImage_;
    ui::BackgroundStyle backgroundStyle_ = ui::BackgroundStyle::Normal;
    unsigned underlineStyle_ = 0;
    std::optional<float> kern_;
    std::optional<ui::Shadow> shadow_;
    std::optional<ui::Shadow> alternateShadow_;
    std::optional<ButtonPaintStyle> bgFill_;
    std::optional<ButtonPaintStyle> bgBorder_;
    std::optional<ButtonPaintStyle> altBgFill_;
    std::optional<ButtonPaintStyle> altBgBorder_;
    double bgCornerRadius_ = 0;
    double borderWidth_ = 1.0;
    mutable std::optional<ButtonBackgroundDrawer> cachedDrawer_;
    mutable std::optional<ButtonBackgroundDrawer> altCachedDrawer_;
    std::shared_ptr<ui::ParagraphStyle> paragraphStyle_;
};
