#pragma once

#include "controls/buttons/CustomButtonAttributedStringGenerator.h"

namespace controls {

// The default title generator: keeps the attributes it is given and applies them to the whole
// text; the text itself is taken as it is.
class EmptyCustomButtonAttributedStringGenerator : public CustomButtonAttributedStringGenerator {
public:
    EmptyCustomButtonAttributedStringGenerator() = default;

    std::optional<ui::Font> font() const override { return m_font; }
    void setFont(std::optional<ui::Font> font) override { m_font = std::move(font); }
    std::optional<ui::Color> foregroundColor() const override { return m_foregroundColor; }
    void setForegroundColor(std::optional<ui::Color> color) override { m_foregroundColor = std::move(color); }
    std::optional<float> baselineOffset() const override { return m_baselineOffset; }
    void setBaselineOffset(std::optional<float> offset) override { m_baselineOffset = offset; }
    std::optional<float> initialBaseLineOffset() const override { return m_initialBaseLineOffset; }
    void setInitialBaseLineOffset(std::optional<float> offset) override { m_initialBaseLineOffset = offset; }
    std::optional<unsigned> underlineStyle() const override { return m_underlineStyle; }
    void setUnderlineStyle(std::optional<unsigned> style) override { m_underlineStyle = style; }
    std::shared_ptr<ui::ParagraphStyle> paragraphStyle() const override { return m_paragraphStyle; }
    void setParagraphStyle(std::shared_ptr<ui::ParagraphStyle> style) override { m_paragraphStyle = std::move(style); }
    std::optional<float> kern() const override { return m_kern; }
    void setKern(std::optional<float> kern) override { m_kern = kern; }
    std::optional<ui::Shadow> shadow() const override { return m_shadow; }
    void setShadow(std::optional<ui::Shadow> shadow) override { m_shadow = std::move(shadow); }

    // The text with every set attribute over its whole length; nothing set: the plain text.
    ui::AttributedString convertString(const QString& string) const override;
    QString prepareString(const QString& string) const override { return string; }

    // The attributes convertString applies.
    ui::TextAttributes attributes() const;

private:
    std::optional<ui::Font> m_font;
    std::optional<ui::Color> m_foregroundColor;
    std::optional<float> m_baselineOffset;
    std::optional<float> m_initialBaseLineOffset;
    std::optional<unsigned> m_underlineStyle;
    std::shared_ptr<ui::ParagraphStyle> m_paragraphStyle;
    std::optional<float> m_kern;
    std::optional<ui::Shadow> m_shadow;
};

} // namespace controls
