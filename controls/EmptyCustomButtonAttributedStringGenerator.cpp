#include "controls/EmptyCustomButtonAttributedStringGenerator.h"

ui::TextAttributes EmptyCustomButtonAttributedStringGenerator::attributes() const
{
    ui::TextAttributes a;
    if (font_)
        a.font = *font_;
    if (foregroundColor_)
        a.foregroundColor = *foregroundColor_;
    if (baselineOffset_ || initialBaseLineOffset_)
        a.baselineOffset = double(baselineOffset_.value_or(0.0f) + initialBaseLineOffset_.value_or(0.0f));
    if (underlineStyle_)
        a.underlineStyle = *underlineStyle_;
    // A snapshot: a later push must not change titles already built.
    if (paragraphStyle_)
        a.paragraphStyle = std::make_shared<const ui::ParagraphStyle>(*paragraphStyle_);
    if (kern_)
        a.kern = double(*kern_);
    if (shadow_)
        a.shadow = *shadow_;
    return a;
}

ui::AttributedString EmptyCustomButtonAttributedStringGenerator::convertString(const QString& string) const
{
    return ui::AttributedString(string, attributes());
}
