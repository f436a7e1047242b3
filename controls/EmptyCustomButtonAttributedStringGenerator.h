#pragma once

#include "controls/CustomButtonAttributedStringGenerator.h"

// The default title generator: keeps the attributes it is given and applies them to the whole
// text; the text itself is taken as it is.
class EmptyCustomButtonAttributedStringGenerator : public CustomButtonAttributedStringGenerator {
public:
    EmptyCustomButtonAttributedStringGenerator() = default;

    std::optional<ui::Font> font() const override { return font_; }
    void setFont(std::optional<ui::Font> font) override { font_ = std::move(font); }
    std::optional<ui::Color> foregroundColor() const override { return foregroundColor_; }
    void setForegroundColor(std::optional<ui::Color> color) override { foregroundColor_ = std::move(color); }
    std::optional<float> baselineOffset() const override { return baselineOffset_; }
    void setBaselineOffset(std::optional<float> offset) override { baselineOffset_ = offset; }
    std::optional<float> initialBaseLineOffset() const override { return initialBaseLineOffset_; }
    void setInitialBaseLineOffset(std::optional<float> offset) override { initialBaseLineOffset_ = offset; }
    std::optional<unsigned> underlineStyle() const override { return underlineStyle_; }
    void setUnderlineStyle(std::optional<unsigned> style) override { underlineStyle_ = style; }
    std::shared_ptr<ui::ParagraphStyle> paragraphStyle() const override { return paragraphStyle_; }
    void setParagraphStyle(std::shared_ptr<ui::ParagraphStyle> style) override { paragraphStyle_ = std::move(style); }
    std::optional<float> kern() const override { return kern_; }
    void setKern(std::optional<float> kern) override { kern_ = kern; }
    std::optional<ui::Shadow> shadow() const override { return shadow_; }
    void setShadow(std::optional<ui::Shadow> shadow) override { shadow_ = std::move(shadow); }

    // The text with every set attribute over its whole length; nothing set: the plain text.
    ui::AttributedString convertString(const QString& string) const override;
    QString prepareString(const QString& string) const override { return string; }

    // The attributes convertString applies.
    ui::TextAttributes attributes() const;

private:
    std::optional<ui::Font> font_;
    std::optional<ui::Color> foregroundColor_;
    std::optional<float> baselineOffset_;
    std::optional<float> initialBaseLineOffset_;
    std::optional<unsigned> underlineStyle_;
    std::shared_ptr<ui::ParagraphStyle> paragraphStyle_;
    std::optional<float> kern_;
    std::optional<ui::Shadow> shadow_;
};
