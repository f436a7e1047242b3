/*
 * Builds title attributes from the optional fields that were set, leaving the rest at their
 * TextAttributes defaults. convertString() collects them anew each time, so a setter affects only
 * strings converted afterwards.
 */
#include "controls/buttons/EmptyCustomButtonAttributedStringGenerator.h"

namespace controls {

ui::TextAttributes EmptyCustomButtonAttributedStringGenerator::attributes() const
{
    ui::TextAttributes a;
    if (m_font)
        a.font = *m_font;
    if (m_foregroundColor)
        a.foregroundColor = *m_foregroundColor;
    // The two offsets add up, a missing one counting as 0: -1.5 and an initial 2 give 0.5.
    if (m_baselineOffset || m_initialBaseLineOffset)
        a.baselineOffset = double(m_baselineOffset.value_or(0.0f) + m_initialBaseLineOffset.value_or(0.0f));
    if (m_underlineStyle)
        a.underlineStyle = *m_underlineStyle;
    // A snapshot: a later push must not change titles already built.
    if (m_paragraphStyle)
        a.paragraphStyle = std::make_shared<const ui::ParagraphStyle>(*m_paragraphStyle);
    if (m_kern)
        a.kern = double(*m_kern);
    if (m_shadow)
        a.shadow = *m_shadow;
    return a;
}

ui::AttributedString EmptyCustomButtonAttributedStringGenerator::convertString(const QString& string) const
{
    return ui::AttributedString(string, attributes());
}

} // namespace controls
